/*
 * Gathers, for every form the Canon counts at least once, the dictionary entries it can be read
 * as. These come from four sources: regular declensions and conjugations built from stems and
 * endings, irregular noun and verb rows, the entries the form index names, and headwords spelled
 * like the form. collectFormReadings drives a ReadingCollector through a fixed order. readEntries
 * runs first because every later step finds entries by Pali and Defn. addIndexAndHeadwords follows
 * the table-built readings, so it adds only entries those left unplaced. keepListedReadings prunes
 * last, and forms that no step reaches never get a slot in the result.
 */
#include "builder/FormReadings.h"

#include "builder/AlternativeOrder.h"
#include "core/EntryClass.h"
#include "core/InflectedForm.h"
#include "dpd/TemplateTables.h"
#include "storage/Schema.h"

#include <QSet>

namespace kelvara {

namespace {

// Only the first this many comma-separated codes of an entry's InflectInfo are expanded into
// endings; any further codes are ignored.
constexpr int kMaxRoles = 4;

// Joins Pali and Defn with a tab into the one key by which entries are found, so two entries with
// the same Pali stay apart by Defn.
QString keyOf(const QString& pali, qint64 defn) {
    return pali + u'\t' + QString::number(defn);
}

// Returns the fallback both for a null cell and for text toInt cannot read, such as an empty
// string; callers pass -1 where a case or person is left open.
int numberOr(const QVariant& value, int fallback) {
    bool ok = false;
    const int number = value.toInt(&ok);
    return value.isNull() || !ok ? fallback : number;
}

// Collects readings form by form, for the forms the Canon has only.
class ReadingCollector {
public:
    ReadingCollector(const QMap<QString, QVector<QVariantList>>& tables, FormReadings& result)
        : m_tables(tables), m_result(result) {
        const QHash<QString, qint64> occurrences =
            canonOccurrences(tables.value(QStringLiteral("CanonWord")));
        for (auto it = occurrences.cbegin(); it != occurrences.cend(); ++it) {
            // Words counted zero times get no index entry, so formSlot refuses them. The -1 defers
            // giving a counted word a slot until its first reading arrives.
            if (it.value() > 0) {
                m_formIndex.insert(it.key(), -1);
                m_occurrences.insert(it.key(), it.value());
            }
        }
    }

    void readEntries();
    void addDeclined();
    void addIrregularNouns();
    void addConjugated();
    void addIrregularVerbs();
    void addIndexAndHeadwords();
    void keepListedReadings();

private:
    // A table absent from the build reads as no rows, so a dictionary without AttestedForm or
    // InflectedEntry simply skips the steps that use them.
    const QVector<QVariantList>& rowsOf(const char* table) const {
        static const QVector<QVariantList> none;
        const auto it = m_tables.constFind(QLatin1StringView(table));
        return it == m_tables.cend() ? none : *it;
    }
    void add(const QString& form, const FormReading& reading);
    int alternative(const QString& place, const QString& ending);
    double joinedWordsCount(const QString& grammar) const;
    int formSlot(const QString& word);

    const QMap<QString, QVector<QVariantList>>& m_tables;
    FormReadings& m_result;
    QHash<QString, int> m_formIndex; // counted form → its slot in m_result, -1 before its first reading
    QHash<QString, qint64> m_occurrences;
    QHash<QString, int> m_entryIndex;      // "pali\tdefn" → entry
    QHash<QString, QVector<int>> m_byPali; // pali → its entries
    QHash<QString, QSet<int>> m_attested;  // form → the entries the texts' index names
    QSet<int> m_inflectedEntries;          // entries that are an inflected form of another headword
    QVector<int> m_regularNominals;        // entries declined by the tables of endings
    QVector<int> m_regularVerbs;           // entries conjugated by the tables of endings
    QHash<int, QStringList> m_entryFields; // entry → InflectGroup, InflectInfo, FuncStem
    // Maps a place and an ending, joined by a tab, to its number in m_result.alternatives, so one
    // ending in one place gets a single number however many entries produce it.
    QHash<QString, int> m_alternatives;
};

// Returns -1 for a word the Canon counts lack. On the first call for a counted word, it appends
// the word, its count and an empty reading list at the same index of the three parallel vectors;
// later calls return that index.
int ReadingCollector::formSlot(const QString& word) {
    const auto it = m_formIndex.find(word);
    if (it == m_formIndex.end()) {
        return -1;
    }
    if (*it < 0) {
        *it = static_cast<int>(m_result.forms.size());
        m_result.forms.append(word);
        m_result.counts.append(m_occurrences.value(word));
        m_result.readings.append(QVector<FormReading>());
    }
    return *it;
}

// How likely the words a sandhi entry joins are to meet, from its construction ("sandhi, ca+eva"):
// the product of their occurrences (each one more, so that a word the Canon never writes alone
// counts), as ceva is far more often ca + eva than ce + eva.
double ReadingCollector::joinedWordsCount(const QString& grammar) const {
    // The construction is the text after the first ", " up to the first "; ": a Grammar of
    // "sandhi, ca+eva; x" gives "ca+eva".
    const QString construction = grammar.section(QStringLiteral(", "), 1).section(QStringLiteral("; "), 0, 0);
    const QStringList parts = construction.split(u'+', Qt::SkipEmptyParts);
    // Fewer than two parts is no join, and the entry scores 0.
    if (parts.size() < 2) {
        return 0.0;
    }
    double product = 1.0;
    for (const QString& part : parts) {
        // Each part is trimmed and lowered before lookup. With ca counted 100 times and eva 50,
        // the product is 101 × 51 = 5151; a part missing from the counts multiplies by 1, not 0.
        product *= static_cast<double>(m_occurrences.value(part.trimmed().toLower()) + 1);
    }
    return product;
}

// Returns the existing number for a known place and ending; otherwise appends the key and numbers
// it by its position in the list.
int ReadingCollector::alternative(const QString& place, const QString& ending) {
    const QString key = place + u'\t' + ending;
    const auto it = m_alternatives.constFind(key);
    if (it != m_alternatives.cend()) {
        return *it;
    }
    const int id = static_cast<int>(m_result.alternatives.size());
    m_result.alternatives.append(key);
    m_alternatives.insert(key, id);
    return id;
}

void ReadingCollector::add(const QString& form, const FormReading& reading) {
    // The form is first reduced by countedWord, so a rare form with parentheses or a capital is
    // credited to the spelling the Canon counts hold.
    const int slot = formSlot(countedWord(form));
    if (slot < 0) {
        return;
    }
    QVector<FormReading>& readings = m_result.readings[slot];
    // A reading equal to an earlier one in entry, kind, list and person is dropped, even if its
    // alternative differs, so the first place found for it stands.
    for (const FormReading& known : readings) {
        if (known.entry == reading.entry && known.kind == reading.kind && known.list == reading.list &&
            known.person == reading.person) {
            return;
        }
    }
    readings.append(reading);
}

void ReadingCollector::readEntries() {
    const TableLayout& layout = tableLayout(QStringLiteral("PaliDictionary"));
    const int pali = layout.columnIndex(QStringLiteral("Pali"));
    const int defn = layout.columnIndex(QStringLiteral("Defn"));
    const int grammar = layout.columnIndex(QStringLiteral("Grammar"));
    const int meaning = layout.columnIndex(QStringLiteral("Meaning"));
    const int group = layout.columnIndex(QStringLiteral("InflectGroup"));
    const int info = layout.columnIndex(QStringLiteral("InflectInfo"));
    const int stem = layout.columnIndex(QStringLiteral("FuncStem"));
    const int regular = layout.columnIndex(QStringLiteral("Regular"));
    // Entry numbers follow the row order of PaliDictionary, and every reading refers to its entry
    // by that number.
    for (const QVariantList& row : rowsOf("PaliDictionary")) {
        ReadingEntry entry;
        entry.pali = row[pali].toString();
        entry.defn = row[defn].toLongLong();
        const QString pos = partOfSpeech(row[grammar].toString());
        const QString text = row[meaning].toString();
        entry.grammar = isGrammarEntry(pos, text);
        entry.wordClass = readingClass(pos, text);
        entry.ownList = dpd::TemplateTables::ownList(pos);
        // Only sandhi entries get a joins score; every other entry keeps the ReadingEntry default.
        if (pos == QLatin1StringView("sandhi")) {
            entry.joins = joinedWordsCount(row[grammar].toString());
        }
        const int index = static_cast<int>(m_result.entries.size());
        m_result.entries.append(entry);
        m_entryIndex.insert(keyOf(entry.pali, entry.defn), index);
        m_byPali[entry.pali].append(index);
        const QString inflectGroup = row[group].toString();
        // Only rows with Regular "Y" and an InflectInfo are built from the tables of endings.
        // Group N or P is declined, V is conjugated, and any other group has its fields stored but
        // is expanded by neither step.
        if (row[regular].toString() == QLatin1StringView("Y") && !row[info].isNull()) {
            m_entryFields.insert(index, {inflectGroup, row[info].toString(), row[stem].toString()});
            if (inflectGroup == QLatin1StringView("N") || inflectGroup == QLatin1StringView("P")) {
                m_regularNominals.append(index);
            } else if (inflectGroup == QLatin1StringView("V")) {
                m_regularVerbs.append(index);
            }
        }
    }
    // InflectedEntry rows that name no entry of the dictionary are ignored.
    for (const QVariantList& row : rowsOf("InflectedEntry")) {
        const int index = m_entryIndex.value(keyOf(row[0].toString(), row[1].toLongLong()), -1);
        if (index >= 0) {
            m_inflectedEntries.insert(index);
        }
    }
}

// The regular nominals: each role's subgroups of endings joined to the entry's stem.
void ReadingCollector::addDeclined() {
    const TableLayout& info = tableLayout(QStringLiteral("InflectInfo"));
    QHash<QString, QStringList> subgroupsOfRole; // "group\tcode" → its subgroups
    for (const QVariantList& row : rowsOf("InflectInfo")) {
        QStringList subgroups;
        for (const char* column : {"NounMascSubGroup", "NounNeutSubGroup", "NounFemSubGroup"}) {
            const QString code = row[info.columnIndex(QLatin1StringView(column))].toString();
            // Only a two-character cell counts as a subgroup code; any other value in these three
            // columns is skipped.
            if (code.size() == 2) {
                subgroups.append(code);
            }
        }
        subgroupsOfRole.insert(row[info.columnIndex(QStringLiteral("InflectGroup"))].toString() + u'\t' +
                                   row[info.columnIndex(QStringLiteral("InflectInfo"))].toString(),
                               subgroups);
    }
    const TableLayout& nouns = tableLayout(QStringLiteral("NounInflection"));
    const int subgroup = nouns.columnIndex(QStringLiteral("InflectNounGroup"));
    const int caseId = nouns.columnIndex(QStringLiteral("CaseID"));
    const int ending = nouns.columnIndex(QStringLiteral("Inflection"));
    // Subgroup code → its (case, ending) pairs, in the order of the NounInflection rows; a case
    // that cannot be read becomes -1.
    QHash<QString, QVector<QPair<int, QString>>> endingsOf;
    for (const QVariantList& row : rowsOf("NounInflection")) {
        endingsOf[row[subgroup].toString()].append({numberOr(row[caseId], -1), row[ending].toString()});
    }
    for (const int entry : m_regularNominals) {
        const QStringList& fields = m_entryFields[entry];
        const QStringList roles = fields[1].split(u',');
        // A subgroup that two roles of one entry share is expanded only once, so its forms are not
        // read twice.
        QSet<QString> done;
        for (qsizetype slot = 0; slot < kMaxRoles && slot < roles.size(); ++slot) {
            // A role's subgroups are found under the entry's InflectGroup and the trimmed role
            // code; a code with no InflectInfo row yields nothing.
            for (const QString& code : subgroupsOfRole.value(fields[0] + u'\t' + roles[slot].trimmed())) {
                if (done.contains(code)) {
                    continue;
                }
                done.insert(code);
                for (const auto& [list, text] : endingsOf.value(code)) {
                    // The place is the subgroup code and the case, so the same ending in the same
                    // case of one subgroup is one alternative across all entries.
                    add(formWithEnding(fields[2], text),
                        {entry, ReadingKind::Declined, list, -1,
                         alternative(code + u' ' + QString::number(list), text)});
                }
            }
        }
    }
}

void ReadingCollector::addIrregularNouns() {
    const TableLayout& layout = tableLayout(QStringLiteral("IrregularNoun"));
    const int base = layout.columnIndex(QStringLiteral("baseWord"));
    const int defn = layout.columnIndex(QStringLiteral("BaseDefn"));
    const int inflected = layout.columnIndex(QStringLiteral("Inflected"));
    const int caseId = layout.columnIndex(QStringLiteral("CaseID"));
    for (const QVariantList& row : rowsOf("IrregularNoun")) {
        const int entry = m_entryIndex.value(keyOf(row[base].toString(), row[defn].toLongLong()), -1);
        if (entry >= 0 && !row[inflected].isNull()) {
            // An irregular form is added without an alternative number; its case comes from the
            // row's CaseID, or -1 when that cannot be read.
            add(row[inflected].toString(), {entry, ReadingKind::Declined, numberOr(row[caseId], -1), -1});
        }
    }
}

void ReadingCollector::addConjugated() {
    const TableLayout& layout = tableLayout(QStringLiteral("verbInflection"));
    const int code = layout.columnIndex(QStringLiteral("VerbInflectInfo"));
    const int tense = layout.columnIndex(QStringLiteral("TenseCode"));
    const int person = layout.columnIndex(QStringLiteral("PersonCode"));
    const int ending = layout.columnIndex(QStringLiteral("Inflection"));
    QHash<QString, QVector<const QVariantList*>> endingsOf;
    for (const QVariantList& row : rowsOf("verbInflection")) {
        // The pointers point into the rows of m_tables, which outlives the collector's use of
        // them.
        endingsOf[row[code].toString()].append(&row);
    }
    for (const int entry : m_regularVerbs) {
        const QStringList& fields = m_entryFields[entry];
        // The imperative is made from the present's stem with the endings of its own code, as the
        // conjugation screen derives it.
        QVector<const QVariantList*> rows = endingsOf.value(fields[1]);
        // For a code containing ".pres.", the rows of the same code with ".impv." in its place are
        // appended and joined to the same stem.
        if (fields[1].contains(QLatin1StringView(".pres."))) {
            rows += endingsOf.value(
                QString(fields[1]).replace(QLatin1StringView(".pres."), QLatin1StringView(".impv.")));
        }
        for (const QVariantList* row : rows) {
            const int list = numberOr((*row)[tense], -1);
            const int personCode = numberOr((*row)[person], -1);
            // The place is the row's code, tense and person, so one ending in one such place is
            // one alternative whichever entry uses it.
            const QString place =
                (*row)[code].toString() + u' ' + QString::number(list) + u' ' + QString::number(personCode);
            add(formWithEnding(fields[2], (*row)[ending].toString()),
                {entry, ReadingKind::Conjugated, list, personCode,
                 alternative(place, (*row)[ending].toString())});
        }
    }
}

void ReadingCollector::addIrregularVerbs() {
    const TableLayout& layout = tableLayout(QStringLiteral("IrregularVerb"));
    const int current = layout.columnIndex(QStringLiteral("CurrentVerbForm"));
    const int defn = layout.columnIndex(QStringLiteral("CurrentVerbFormDefn"));
    const int tense = layout.columnIndex(QStringLiteral("InsertTense"));
    const int person = layout.columnIndex(QStringLiteral("PersCode"));
    const int form = layout.columnIndex(QStringLiteral("InflectedForm"));
    for (const QVariantList& row : rowsOf("IrregularVerb")) {
        const QString text = row[form].toString();
        // Rows with an empty form, or one beginning with '<', yield no reading.
        if (text.isEmpty() || text.startsWith(u'<')) {
            continue;
        }
        const int entry = m_entryIndex.value(keyOf(row[current].toString(), row[defn].toLongLong()), -1);
        if (entry >= 0) {
            // A row without a list holds a person of the entry's own tense.
            const int list = numberOr(row[tense], m_result.entries[entry].ownList);
            add(text, {entry, ReadingKind::Conjugated, list, numberOr(row[person], -1)});
        }
    }
}

// The entries the texts' index names for a form, and those whose Pali is the form; each that the
// tables give no place in the form is read whole (its own Pali) or as linked.
void ReadingCollector::addIndexAndHeadwords() {
    for (const QVariantList& row : rowsOf("AttestedForm")) {
        const int entry = m_entryIndex.value(keyOf(row[1].toString(), row[2].toLongLong()), -1);
        if (entry >= 0) {
            m_attested[row[0].toString()].insert(entry);
        }
    }
    // Adds a Whole reading when the form is the entry's own Pali, and a Linked one otherwise. It
    // does so only for a counted form that has no reading of that entry yet, so a reading with a
    // case or person keeps its place.
    const auto placeless = [&](const QString& form, int entry) {
        const int slot = formSlot(form);
        if (slot < 0) {
            return;
        }
        for (const FormReading& known : std::as_const(m_result.readings[slot])) {
            if (known.entry == entry) {
                return;
            }
        }
        const bool own = m_result.entries[entry].pali == form;
        add(form, {entry, own ? ReadingKind::Whole : ReadingKind::Linked, -1, -1});
    };
    for (auto it = m_attested.cbegin(); it != m_attested.cend(); ++it) {
        for (const int entry : it.value()) {
            placeless(it.key(), entry);
        }
    }
    // Only headwords whose spelling is a counted Canon word are considered; each of their entries
    // becomes a reading of that spelling.
    for (auto it = m_byPali.cbegin(); it != m_byPali.cend(); ++it) {
        if (m_formIndex.contains(it.key())) {
            for (const int entry : it.value()) {
                placeless(it.key(), entry);
            }
        }
    }
}

// As the lookup lists them: a form of the index keeps the entries it names and its own headwords;
// an entry that is an inflected form of another headword answers only its own Pali; an ordinary
// word's reading leaves no room for the grammar's entries, nor a form's own entry for links.
void ReadingCollector::keepListedReadings() {
    for (qsizetype slot = 0; slot < m_result.forms.size(); ++slot) {
        const QString& form = m_result.forms[slot];
        QVector<FormReading>& readings = m_result.readings[slot];
        const auto attested = m_attested.constFind(form);
        // An entry whose Pali is the form is always kept. Otherwise an entry listed in
        // InflectedEntry is dropped, and for a form the index names, so is any entry the index
        // does not list for it.
        readings.removeIf([&](const FormReading& reading) {
            const ReadingEntry& entry = m_result.entries[reading.entry];
            if (entry.pali == form) {
                return false;
            }
            if (m_inflectedEntries.contains(reading.entry)) {
                return true;
            }
            return attested != m_attested.cend() && !attested->contains(reading.entry);
        });
        // Runs after the first filter, so grammar entries are weighed only against the ordinary
        // readings that survived it.
        const bool ordinary =
            std::any_of(readings.cbegin(), readings.cend(),
                        [&](const FormReading& reading) { return !m_result.entries[reading.entry].grammar; });
        if (ordinary) {
            readings.removeIf(
                [&](const FormReading& reading) { return m_result.entries[reading.entry].grammar; });
        }
        // A form that is an entry's own spelling (diṭṭheva, satova) is that entry: the index's links
        // from it to the words it joins are no reading of their own.
        const bool whole = std::any_of(readings.cbegin(), readings.cend(), [](const FormReading& reading) {
            return reading.kind == ReadingKind::Whole;
        });
        // Whole readings come only from placeless readings of a form's own headword, so a form
        // read Whole loses its Linked readings.
        if (whole) {
            readings.removeIf([](const FormReading& reading) { return reading.kind == ReadingKind::Linked; });
        }
    }
}

} // namespace

FormReadings collectFormReadings(const QMap<QString, QVector<QVariantList>>& tables) {
    // The result's entries hold every PaliDictionary row, read or not, while its forms hold only
    // the counted words that received a reading.
    FormReadings result;
    ReadingCollector collector(tables, result);
    collector.readEntries();
    collector.addDeclined();
    collector.addIrregularNouns();
    collector.addConjugated();
    collector.addIrregularVerbs();
    collector.addIndexAndHeadwords();
    collector.keepListedReadings();
    return result;
}

} // namespace kelvara
