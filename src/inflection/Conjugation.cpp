// The conjugate action of the conjugation screen and the person selection.
#include "core/InflectedForm.h"
#include "inflection/InflectTexts.h"
#include "inflection/VerbParadigm.h"
#include "inflection/VerbTexts.h"
#include "storage/Database.h"

namespace kelvara {

namespace {

// The person list of a stored person code; nothing for a code outside 0..5.
std::optional<int> personList(const QVariant& code) {
    // A null person code yields no person, so the row that carries it is skipped.
    if (code.isNull()) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = code.toLongLong(&ok);
    // The code indexes m_conjugated, so a value that is not a number or is outside
    // 0..kPersonCount-1 is dropped rather than used as an index.
    if (!ok || value < 0 || value >= kPersonCount) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

void VerbParadigm::clearConjugation() {
    for (FormList& list : m_conjugated) {
        list.clear();
    }
    // The caption goes back to its bare text and no person stays selected, since the earlier
    // selection would point into lists being refilled.
    m_conjugatedCaption = texts::kVerbConjugated;
    m_selPerson = -1;
}

Messages VerbParadigm::conjugate() {
    // The finite list and row chosen now are read first; they become m_conjFinite and m_conjRow
    // only after a conjugation succeeds.
    const int conjFinite = m_selFinite;
    const int row = m_finite[conjFinite].selected;
    const QString text =
        row >= 0 && row < m_finiteDetail[conjFinite].size() ? m_finiteDetail[conjFinite][row] : QString();
    const VerbFormRecord record = parseVerbFormRecord(text);

    if (!record.isRegular()) {
        // A failed look-up leaves the previous conjugation and its position, so that what is saved
        // is always what is shown.
        if (!conjugateIrregular(record, conjFinite)) {
            return {Message::refusal(texts::kIrregularNotReady, texts::kSorry)};
        }
        // Position and names are set only after the irregular look-up found rows, so a refusal
        // leaves them matching what is still shown.
        m_conjFinite = conjFinite;
        m_conjRow = row;
        setNames(record, conjFinite);
        // The caption names voice, then tense, then the irregular suffix, separated by a comma and
        // space after the voice.
        m_conjugatedCaption = texts::kVerbConjugated + m_voiceName + QStringLiteral(", ") + m_tenseName +
                              texts::kIrregularSuffix;
        return {};
    }

    m_conjFinite = conjFinite;
    m_conjRow = row;
    // The regular path has no refusal: an inflection code with no table rows simply leaves every
    // person list empty.
    conjugateRegular(record);
    setNames(record, conjFinite);
    m_conjugatedCaption = texts::kVerbConjugated + m_voiceName + QStringLiteral(", ") + m_tenseName;
    return {};
}

void VerbParadigm::conjugateRegular(const VerbFormRecord& record) {
    clearConjugation();
    const Database ancillary = m_files.ancillary();
    // Ordered by person code, then sequence, so each person list receives its endings in sequence
    // order.
    const Rows rows = ancillary.query(QStringLiteral("select PersonCode, InflectSeq, Inflection from "
                                                     " verbInflection where VerbInflectInfo = ?"
                                                     " order by PersonCode, InflectSeq"),
                                      {record.inflectInfo});
    for (int r = 0; r < rows.count(); ++r) {
        const std::optional<int> person = personList(rows[r][0]);
        if (!person) {
            continue;
        }
        // A null ending is passed on as an empty string.
        const QString ending = rows[r][2].isNull() ? QString() : rows[r][2].toString();
        m_conjugated[*person].rows.append(formWithEnding(record.funcStem, ending));
    }
}

bool VerbParadigm::conjugateIrregular(const VerbFormRecord& record, int conjFinite) {
    const Database ancillary = m_files.ancillary();
    Rows rows;
    // A record that names its own Pali form is looked up by that form and its definition;
    // otherwise rows are found by the base verb, its definition and the finite list index stored
    // as InsertTense.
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
                            {m_baseWord, m_baseDefn, conjFinite});
    }
    // Returning before clearConjugation is what lets a failed look-up keep the earlier conjugation
    // in place.
    if (rows.isEmpty()) {
        return false;
    }
    clearConjugation();
    for (int r = 0; r < rows.count(); ++r) {
        const QVariant form = rows[r][0];
        const std::optional<int> person = personList(rows[r][1]);
        // "<" marks a person without a form.
        if (form.isNull() || form.toString().startsWith(u'<') || !person) {
            continue;
        }
        m_conjugated[*person].rows.append(form.toString());
    }
    return true;
}

void VerbParadigm::setNames(const VerbFormRecord& record, int conjFinite) {
    // With no inflection code the names come from the finite list's position instead of the
    // record's grammar.
    if (record.inflectInfo.isEmpty()) {
        // An irregular head form has no code of its own: its list names its voice and tense.
        m_voiceName = texts::kVoiceNames[voiceOfFinite(conjFinite)];
        m_tenseName = texts::kTenseNames[tenseOfFinite(conjFinite)];
        return;
    }
    grammarNames(record.grammar, m_voiceName, m_tenseName);
}

void VerbParadigm::selectPerson(int list, int row) {
    // An out-of-range list or row changes nothing, which selectPlace relies on to detect a place
    // the conjugation lacks.
    if (list < 0 || list >= kPersonCount || row < 0 || row >= m_conjugated[list].rows.size()) {
        return;
    }
    m_selPerson = list;
    for (int other = 0; other < kPersonCount; ++other) {
        // Only the chosen list keeps a row; every other person list is set to -1, so at most one
        // person form is selected.
        m_conjugated[other].selected = other == list ? row : -1;
    }
}

QString VerbParadigm::selectedPersonForm() const {
    if (m_selPerson < 0) {
        return QString();
    }
    const FormList& list = m_conjugated[m_selPerson];
    // A stale selection past the list's end yields an empty form instead of an out-of-range read.
    return list.selected >= 0 && list.selected < list.rows.size() ? list.rows[list.selected] : QString();
}

// Gathers every form the paradigm holds: finite lists, then participles, then indeterminate forms,
// then the conjugated persons.
QStringList VerbParadigm::allForms() const {
    QStringList forms;
    for (const FormList& list : m_finite) {
        forms += list.rows;
    }
    for (const QStringList& list : m_participles) {
        forms += list;
    }
    forms += m_indeterminate;
    for (const FormList& list : m_conjugated) {
        forms += list.rows;
    }
    return forms;
}

} // namespace kelvara
