/*
 * Builds the conjugation screen's lists for the base verb of a selected entry. loadVerbParadigm
 * sorts the dictionary's P and V rows into the finite, participle and indeterminate lists, each
 * form with a record beside it. It then adds irregular head forms and derives head forms for empty
 * tenses from present stems and the verbInflection endings. orderByCount reorders every finite and
 * participle list commonest first, and open selects and conjugates the entry's own form at its new
 * row. Each form list and its record list must keep the same length and order, because they are
 * paired by index.
 */
#include "inflection/VerbParadigm.h"

#include "inflection/VerbTexts.h"
#include "storage/Database.h"

namespace kelvara {

namespace {

// Regular flag written into derived forms' records, so that isRegular holds for them.
const QString kRegular = QStringLiteral("Y");

// How a head form of a tense the dictionary lacks is derived: the list it is taken from, whether
// the source form's class must equal the ending's class, and the infix put between stem and ending.
enum class Infix { None, Iss, Ess, Eyy, OptativeActive };

struct DerivedTarget {
    int source;
    bool classMustMatch;
    Infix infix;
};

// The derived lists by target; every other list holds only dictionary and irregular forms.
std::optional<DerivedTarget> derivedTarget(int target) {
    // Targets are finite list indices (voice × 6 + tense). For example, 9 is voice 1, tense 3,
    // built from list 6 (that voice's tense 0) with "iss". Targets 1, 4 and 12 take their stems
    // from list 0.
    switch (target) {
    case 1:
        return DerivedTarget{0, true, Infix::None};
    case 4:
        return DerivedTarget{0, false, Infix::OptativeActive};
    case 7:
    case 8:
        return DerivedTarget{6, false, Infix::None};
    case 9:
        return DerivedTarget{6, false, Infix::Iss};
    case 10:
        return DerivedTarget{6, false, Infix::Eyy};
    case 12:
        return DerivedTarget{0, true, Infix::None}; // the Reflective Present comes from the Active
    case 13:
    case 16:
        return DerivedTarget{12, true, Infix::None};
    case 19:
    case 20:
        return DerivedTarget{18, false, Infix::None};
    case 21:
        return DerivedTarget{18, false, Infix::Ess};
    case 22:
        return DerivedTarget{18, false, Infix::Eyy};
    case 25:
    case 26:
        return DerivedTarget{24, false, Infix::None};
    case 27:
        return DerivedTarget{24, false, Infix::Iss};
    case 28:
        return DerivedTarget{24, false, Infix::Eyy};
    default:
        return std::nullopt;
    }
}

QString infixText(Infix infix, const QString& sourceClass) {
    switch (infix) {
    case Infix::None:
        return QString();
    case Infix::Iss:
        return QStringLiteral("iss");
    case Infix::Ess:
        return QStringLiteral("ess");
    case Infix::Eyy:
        return QStringLiteral("eyy");
    case Infix::OptativeActive:
        // Only this infix depends on the source form's class: class a_à gets its own infix, and
        // every other class gets eyy.
        return sourceClass == QStringLiteral("a_\u00E0") ? QStringLiteral("\u00E0yeyy")
                                                         : QStringLiteral("eyy");
    }
    return QString();
}

QString textOf(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

// The row of the entry's own form in the list of its voice and tense, in the order of loading: the
// last row with its Pali there, else the first row. Nothing for a code marked undetermined or
// missing, one naming no list, or an empty list.
std::optional<std::pair<int, int>> ownFormRow(const DictionaryEntry& selected,
                                              const std::array<FormList, kFiniteListCount>& finite,
                                              Messages& messages) {
    const QVariant& info = selected[DictionaryEntry::InflectInfo];
    // Forms with no code or an undetermined code sit in the indeterminate list, not in a finite
    // one, so there is no row to select.
    if (info.isNull() || info.toString() == QLatin1StringView("Indeterm") ||
        info.toString() == QLatin1StringView("indeterm")) {
        return std::nullopt;
    }
    const GrammarCode code = parseInflectInfo(info.toString());
    const qint16 voice = voiceIndex(code.voice, messages);
    const qint16 tense = tenseIndex(code.tense, messages);
    // A negative index means the code names no voice or tense the lookups know.
    if (voice < 0 || tense < 0) {
        return std::nullopt;
    }
    const int list = finiteList(voice, tense);
    const QStringList& rows = finite[list].rows;
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    // The last row with the same Pali is chosen; when none matches, row 0 is used, so a non-empty
    // list always gets a selection.
    const qsizetype own = rows.lastIndexOf(textOf(selected[DictionaryEntry::Pali]));
    return std::pair{list, own < 0 ? 0 : static_cast<int>(own)};
}

// A row that stands for the entry of its record, as a whole; for no entry when the record has none.
QVector<RowReading> recordReadings(const QStringList& records) {
    QVector<RowReading> readings;
    readings.reserve(records.size());
    for (const QString& text : records) {
        const VerbFormRecord record = parseVerbFormRecord(text);
        // Records with empty Pali (derived and irregular head forms) stand for no entry, so those
        // rows get no share.
        readings.append(record.pali.isEmpty() ? RowReading{} : wholeEntryReading(record.pali, record.defn));
    }
    return readings;
}

QStringList reordered(const QStringList& rows, const QVector<int>& order) {
    QStringList shown;
    shown.reserve(rows.size());
    for (const int row : order) {
        // order holds loading-order indices in display order: order {2, 0, 1} on rows {a, b, c}
        // gives {c, a, b}.
        shown.append(rows[row]);
    }
    return shown;
}

} // namespace

const QStringList& derivationInfixes() {
    // Built once, on the first call. contains drops repeats, so the result is iss, ess, eyy, then
    // the a_à infix: eyy from Eyy and from OptativeActive for other classes appears only once.
    static const QStringList infixes = [] {
        QStringList texts;
        for (const Infix infix : {Infix::Iss, Infix::Ess, Infix::Eyy, Infix::OptativeActive}) {
            for (const QString& sourceClass : {QString(), QStringLiteral("a_\u00E0")}) {
                const QString text = infixText(infix, sourceClass);
                if (!texts.contains(text)) {
                    texts.append(text);
                }
            }
        }
        return texts;
    }();
    return infixes;
}

Messages VerbParadigm::open(const DictionaryEntry& selected) {
    Messages messages;
    m_selected = selected;
    m_baseWord = textOf(selected[DictionaryEntry::BaseWord]);
    m_baseDefn = toInt16OrZero(selected[DictionaryEntry::BaseDefn], QStringLiteral("BaseDefn"));
    loadVerbParadigm(messages);

    // The entry's own form is found in the order of loading, then followed to where the order by
    // count put it.
    const std::optional<std::pair<int, int>> own = ownFormRow(selected, m_finite, messages);
    // Ordering runs before the early return, so the lists are shown commonest first even when no
    // own form is found.
    const std::array<QVector<int>, kFiniteListCount> moved = orderByCount();
    if (!own) {
        return messages;
    }
    const auto [list, row] = *own;
    // Example: if the own form was loading row 0 and moved[list] is {2, 0, 1}, shown row 2 is
    // selected. An empty moved list means no ordering took place, so the loading row is kept.
    selectFinite(list, moved[list].isEmpty() ? row : moved[list][row]);
    messages += conjugate();
    return messages;
}

void VerbParadigm::selectFinite(int list, int row) {
    // Out-of-range calls return before any state changes.
    if (list < 0 || list >= kFiniteListCount || row < 0 || row >= m_finite[list].rows.size()) {
        return;
    }
    m_selFinite = list;
    for (int other = 0; other < kFiniteListCount; ++other) {
        // Clearing every other list leaves at most one finite selection across all the finite
        // lists.
        m_finite[other].selected = other == list ? row : -1;
    }
}

void VerbParadigm::loadVerbParadigm(Messages& messages) {
    {
        const Database dictionary = m_files.dictionary();
        const Rows rows = dictionary.query(
            QStringLiteral(
                "select Pali, Defn, InflectGroup, InflectInfo, FuncStem, Regular from PaliDictionary "
                "where BaseWord = ? and BaseDefn = ? and InflectGroup in ('P','V')"),
            {m_baseWord, m_baseDefn});
        for (int r = 0; r < rows.count(); ++r) {
            const QVector<QVariant>& row = rows[r];
            placeDictionaryForm(textOf(row[0]), toInt16(row[1], QStringLiteral("Defn")), textOf(row[2]),
                                row[3], textOf(row[4]), textOf(row[5]), messages);
        }
    }
    // Irregular forms go in first. Because deriveFiniteForms leaves any non-empty list alone,
    // derivation only fills tenses that neither the dictionary nor the irregular table supplied.
    loadIrregularHeadForms();
    deriveRegularForms();
    for (FormList& list : m_finite) {
        list.selected = -1;
    }
    m_selPerson = -1;
}

void VerbParadigm::placeDictionaryForm(const QString& pali, qint16 defn, const QString& group,
                                       const QVariant& info, const QString& funcStem, const QString& regular,
                                       Messages& messages) {
    const QString code = textOf(info);
    const QString record = formatVerbFormRecord(pali, defn, code, funcStem, regular);
    // Uncoded or undetermined forms go only to the indeterminate list, with their record.
    if (info.isNull() || code == QLatin1StringView("Indeterm") || code == QLatin1StringView("indeterm")) {
        m_indeterminate.append(pali);
        m_indeterminateDetail.append(record);
        return;
    }
    const GrammarCode grammar = parseInflectInfo(code);
    const qint16 voice = voiceIndex(grammar.voice, messages);
    // Group V places a form by voice and tense; group P reads the tense field as a participle
    // type. A form whose indices are not found is placed nowhere.
    if (group == QLatin1StringView("V")) {
        const qint16 tense = tenseIndex(grammar.tense, messages);
        if (voice >= 0 && tense >= 0) {
            addFinite(finiteList(voice, tense), pali, record);
        }
    } else if (group == QLatin1StringView("P")) {
        const std::optional<int> type = participleTypeIndex(grammar.tense, messages);
        if (voice >= 0 && type) {
            m_participles[participleList(voice, *type)].append(pali);
            m_participleDetail[participleList(voice, *type)].append(record);
        }
    }
}

void VerbParadigm::addFinite(int list, const QString& form, const QString& record) {
    // Form and record are appended together, so row r of rows and row r of m_finiteDetail describe
    // the same form.
    m_finite[list].rows.append(form);
    m_finiteDetail[list].append(record);
}

void VerbParadigm::loadIrregularHeadForms() {
    const Database ancillary = m_files.ancillary();
    // Only PersCode 0 rows are read; ordering by InsertTense and PersSeq keeps each list's
    // irregular forms in sequence.
    const Rows rows =
        ancillary.query(QStringLiteral("select InsertTense, PersSeq, InflectedForm from IrregularVerb"
                                       " where PersCode = 0"
                                       "   and InsertTense >= 0"
                                       "   and BaseVerb = ?"
                                       "   and BaseVerbDefn = ?"
                                       " order by InsertTense, PersSeq"),
                        {m_baseWord, m_baseDefn});
    // Every irregular head form shares this record: no Pali, no Defn and Regular "N". isRegular is
    // therefore false, derivation never uses these forms as a source, and they stand for no entry.
    const QString record =
        formatVerbFormRecord(QString(), std::nullopt, QString(), QString(), QStringLiteral("N"));
    for (int r = 0; r < rows.count(); ++r) {
        const QVector<QVariant>& row = rows[r];
        // A list number past the last list has no list; a missing form has nothing to show.
        if (row[0].isNull() || row[2].isNull()) {
            continue;
        }
        const qint32 list = toInt32(row[0], QStringLiteral("InsertTense"));
        if (list < 0 || list >= kFiniteListCount) {
            continue;
        }
        addFinite(list, row[2].toString(), record);
    }
}

void VerbParadigm::deriveRegularForms() {
    const Database ancillary = m_files.ancillary();
    // TenseCode 0 rows build participles, and TenseCodes that derivedTarget knows build finite
    // head forms; all other rows are ignored.
    const Rows rows = ancillary.query(
        QStringLiteral("select VerbInflectInfo, TenseCode, InflectSeq, Inflection from verbInflection "
                       " where PersonCode = 0 "
                       " order by TenseCode, VerbInflectInfo, InflectSeq"));
    for (int r = 0; r < rows.count(); ++r) {
        const QVector<QVariant>& row = rows[r];
        if (row[1].isNull()) {
            continue;
        }
        const qint32 target = toInt32(row[1], QStringLiteral("TenseCode"));
        if (target == 0) {
            derivePresentParticiples(textOf(row[0]), textOf(row[3]));
        } else if (derivedTarget(target)) {
            deriveFiniteForms(textOf(row[0]), target, textOf(row[3]));
        }
    }
}

void VerbParadigm::deriveFiniteForms(const QString& verbInflectInfo, int target, const QString& ending) {
    // A list with rows is left alone, whether those rows came from the dictionary, the irregular
    // table or an earlier ending row for the same target.
    if (!m_finite[target].isEmpty()) {
        return;
    }
    // deriveRegularForms calls this only for targets that derivedTarget knows, so the optional
    // holds a value here.
    const DerivedTarget how = *derivedTarget(target);
    const QString rowClass = parseInflectInfo(verbInflectInfo).classCode;
    const QStringList sources = m_finiteDetail[how.source];
    for (const QString& text : sources) {
        const VerbFormRecord source = parseVerbFormRecord(text);
        // Only regular forms supply stems. When classMustMatch is set, the form's class code must
        // also equal the class of the ending row.
        if (!source.isRegular() || (how.classMustMatch && source.grammar.classCode != rowClass)) {
            continue;
        }
        // The new form is FuncStem + infix + ending. Its record has no Pali, carries the ending
        // row's code and the combined stem, and is marked regular.
        const QString stem = source.funcStem + infixText(how.infix, source.grammar.classCode);
        addFinite(target, stem + ending,
                  formatVerbFormRecord(QString(), std::nullopt, verbInflectInfo, stem, kRegular));
    }
}

void VerbParadigm::derivePresentParticiples(const QString& verbInflectInfo, const QString& ending) {
    // List 1 (voice 0, type 1); it is filled only when it is still empty.
    const int list = participleList(0, 1);
    if (!m_participles[list].isEmpty()) {
        return;
    }
    const QString rowClass = parseInflectInfo(verbInflectInfo).classCode;
    // The ending's first character gives the linking vowel, with à written as a; for example, an
    // ending starting with à gives stem + "anta".
    QString vowel = ending.left(1);
    if (vowel == QStringLiteral("\u00E0")) {
        vowel = QStringLiteral("a");
    }
    // Each regular list-0 form of the ending row's class adds one participle, together with a
    // record that keeps its FuncStem.
    for (const QString& text : m_finiteDetail[0]) {
        const VerbFormRecord source = parseVerbFormRecord(text);
        if (source.isRegular() && source.grammar.classCode == rowClass) {
            m_participles[list].append(source.funcStem + vowel + QStringLiteral("nta"));
            m_participleDetail[list].append(
                formatVerbFormRecord(QString(), std::nullopt, verbInflectInfo, source.funcStem, kRegular));
        }
    }
}

std::array<QVector<int>, kFiniteListCount> VerbParadigm::orderByCount() {
    QStringList forms;
    QVector<RowReading> readings;
    // All forms go into one list, finite lists first, so that a single readRowCounts call covers
    // them. nextOrder below must walk the lists in the same order and with the same sizes.
    for (int list = 0; list < kFiniteListCount; ++list) {
        forms += m_finite[list].rows;
        readings += finiteReadings(list);
    }
    for (int list = 0; list < kParticipleListCount; ++list) {
        forms += m_participles[list];
        readings += participleReadings(list);
    }
    std::array<QVector<int>, kFiniteListCount> moved;
    // With no forms or no Canon counts, every moved entry stays empty and the lists keep their
    // loading order.
    if (forms.isEmpty()) {
        return moved;
    }
    const std::optional<QVector<RowCount>> counts = readRowCounts(m_files, forms, readings);
    if (!counts) {
        return moved;
    }
    qsizetype next = 0;
    // The order, commonest first, of the next `size` rows.
    const auto nextOrder = [&](qsizetype size) {
        // This list's slice of the counts; commonestFirst returns indices local to the slice.
        QVector<int> order = commonestFirst(counts->mid(next, size));
        next += size;
        return order;
    };
    for (int list = 0; list < kFiniteListCount; ++list) {
        const QVector<int> order = nextOrder(m_finite[list].rows.size());
        m_finite[list].rows = reordered(m_finite[list].rows, order);
        m_finiteDetail[list] = reordered(m_finiteDetail[list], order);
        moved[list].resize(order.size());
        for (int shown = 0; shown < order.size(); ++shown) {
            // The inverse of order, moved[list][loading row] = shown row, which open uses to
            // follow the own form.
            moved[list][order[shown]] = shown;
        }
    }
    for (int list = 0; list < kParticipleListCount; ++list) {
        const QVector<int> order = nextOrder(m_participles[list].size());
        m_participles[list] = reordered(m_participles[list], order);
        m_participleDetail[list] = reordered(m_participleDetail[list], order);
    }
    return moved;
}

QVector<RowReading> VerbParadigm::finiteReadings(int list) const {
    return list >= 0 && list < kFiniteListCount ? recordReadings(m_finiteDetail[list])
                                                : QVector<RowReading>();
}

QVector<RowReading> VerbParadigm::participleReadings(int list) const {
    return list >= 0 && list < kParticipleListCount ? recordReadings(m_participleDetail[list])
                                                    : QVector<RowReading>();
}

QVector<RowReading> VerbParadigm::indeterminateReadings() const {
    return recordReadings(m_indeterminateDetail);
}

QVector<RowReading> VerbParadigm::personReadings(int person) const {
    if (person < 0 || person >= kPersonCount) {
        return {};
    }
    // The persons of an irregular tense hold the forms of all its stems, each counted for its own
    // entry, and a derived tense's forms are counted for the entry it is derived from: so the place
    // stands for every finite entry of the verb.
    const RowReading reading{finiteEntries(), m_conjFinite, person};
    // Every row of the person list gets the same reading: all finite entries, the finite list
    // conjugated last, and this person.
    return QVector<RowReading>(m_conjugated[person].rows.size(), reading);
}

QVector<EntryKey> VerbParadigm::finiteEntries() const {
    QVector<EntryKey> entries;
    for (const QStringList& records : m_finiteDetail) {
        for (const QString& text : records) {
            const VerbFormRecord record = parseVerbFormRecord(text);
            const EntryKey entry{record.pali, record.defn};
            // Derived and irregular records have empty Pali and are skipped; contains keeps each
            // Pali/Defn pair once, in the order first seen.
            if (!record.pali.isEmpty() && !entries.contains(entry)) {
                entries.append(entry);
            }
        }
    }
    return entries;
}

} // namespace kelvara
