// The Conjugate action of the conjugation screen and the person selection.
#include "core/InflectedForm.h"
#include "storage/Database.h"
#include "inflection/InflectTexts.h"
#include "inflection/VerbParadigm.h"
#include "inflection/VerbTexts.h"

namespace kelvara {

namespace {

// The person list of a stored person code; nothing for a code outside 0..5.
std::optional<int> personList(const QVariant& code) {
    if (code.isNull()) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = code.toLongLong(&ok);
    if (!ok || value < 0 || value >= kPersonCount) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

void VerbParadigm::ClearConjugation() {
    for (FormList& list : lstConjugated) {
        list.clear();
    }
    lblVerbConjugated = texts::kVerbConjugated;
    intSelPerson = -1;
}

Messages VerbParadigm::Conjugate() {
    const qint16 conjFinite = intSelFinite;
    const int row = lstFinite[conjFinite].selected;
    const qint16 conjRow = static_cast<qint16>(row);
    const QString text =
        row >= 0 && row < lstFiniteDetail[conjFinite].size() ? lstFiniteDetail[conjFinite][row] : QString();
    const VerbFormRecord record = ParseVerbFormRecord(text);

    if (!record.isRegular()) {
        // A failed look-up leaves the previous conjugation and its position, so that what is saved
        // is always what is shown.
        if (!ConjugateIrregular(record, conjFinite)) {
            return {Message::refusal(texts::kIrregularNotReady, texts::kSorry)};
        }
        intConjFinite = conjFinite;
        intConjRow = conjRow;
        setNames(record, conjFinite);
        lblVerbConjugated = texts::kVerbConjugated + strVoiceName + QStringLiteral(", ") + strTenseName +
                            texts::kIrregularSuffix;
        return {};
    }

    intConjFinite = conjFinite;
    intConjRow = conjRow;
    conjugateRegular(record);
    setNames(record, conjFinite);
    lblVerbConjugated = texts::kVerbConjugated + strVoiceName + QStringLiteral(", ") + strTenseName;
    return {};
}

void VerbParadigm::conjugateRegular(const VerbFormRecord& record) {
    ClearConjugation();
    const Database ancillary(kAncillaryFile);
    const Rows rows = ancillary.query(QStringLiteral("select PersonCode, InflectSeq, Inflection from "
                                                     " verbInflection where VerbInflectInfo = ?"
                                                     " order by PersonCode, InflectSeq"),
                                      {record.inflectInfo});
    for (int r = 0; r < rows.count(); ++r) {
        const std::optional<int> person = personList(rows[r][0]);
        if (!person) {
            continue;
        }
        const QString ending = rows[r][2].isNull() ? QString() : rows[r][2].toString();
        lstConjugated[*person].rows.append(formWithEnding(record.funcStem, ending));
    }
}

bool VerbParadigm::ConjugateIrregular(const VerbFormRecord& record, qint16 conjFinite) {
    const Database ancillary(kAncillaryFile);
    Rows rows;
    if (!record.pali.isEmpty()) {
        rows =
            ancillary.query(QStringLiteral("select InflectedForm, PersCode, PersSeq from IrregularVerb where"
                                           " CurrentVerbForm = ?"
                                           " and CurrentVerbFormDefn = ?"
                                           " order by PersCode, PersSeq"),
                            {record.pali, record.defn});
    } else {
        rows =
            ancillary.query(QStringLiteral("select InflectedForm, PersCode, PersSeq from IrregularVerb where"
                                           " BaseVerb = ?"
                                           " and BaseVerbDefn = ?"
                                           " and InsertTense = ?"
                                           " order by PersCode, PersSeq"),
                            {strBaseWord, intBaseDefn, conjFinite});
    }
    if (rows.isEmpty()) {
        return false;
    }
    ClearConjugation();
    for (int r = 0; r < rows.count(); ++r) {
        const QVariant form = rows[r][0];
        const std::optional<int> person = personList(rows[r][1]);
        // "<" marks a person without a form.
        if (form.isNull() || form.toString().startsWith(u'<') || !person) {
            continue;
        }
        lstConjugated[*person].rows.append(form.toString());
    }
    return true;
}

void VerbParadigm::setNames(const VerbFormRecord& record, qint16 conjFinite) {
    if (record.inflectInfo.isEmpty()) {
        // An irregular head form has no code of its own: its list names its voice and tense.
        strVoiceName = texts::kVoiceNames[voiceOfFinite(conjFinite)];
        strTenseName = texts::kTenseNames[tenseOfFinite(conjFinite)];
        return;
    }
    GrammarNames(record.grammar, strVoiceName, strTenseName);
}

void VerbParadigm::selectPerson(int list, int row) {
    if (list < 0 || list >= kPersonCount || row < 0 || row >= lstConjugated[list].rows.size()) {
        return;
    }
    intSelPerson = static_cast<qint16>(list);
    for (int other = 0; other < kPersonCount; ++other) {
        lstConjugated[other].selected = other == list ? row : -1;
    }
}

QString VerbParadigm::selectedPersonForm() const {
    if (intSelPerson < 0) {
        return QString();
    }
    const FormList& list = lstConjugated[intSelPerson];
    return list.selected >= 0 && list.selected < list.rows.size() ? list.rows[list.selected] : QString();
}

QStringList VerbParadigm::allForms() const {
    QStringList forms;
    for (const FormList& list : lstFinite) {
        forms += list.rows;
    }
    for (const QStringList& list : lstParticiple) {
        forms += list;
    }
    forms += lstIndeterminate;
    for (const FormList& list : lstConjugated) {
        forms += list.rows;
    }
    return forms;
}

} // namespace kelvara
