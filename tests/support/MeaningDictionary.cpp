/*
 * Makes the dictionary used for searching by meaning: one fixed list becomes both the
 * PaliDictionary entries with their HeadwordCount rows and the expected entry names. Both
 * functions read the same static list, so the names come in the entries' stored order.
 */
#include "support/MeaningDictionary.h"

#include "storage/Schema.h"
#include "support/EntryBuilders.h"

using namespace Qt::StringLiterals;

namespace kelvara::test {

namespace {

struct MeaningRow {
    QString pali; // Unicode
    int defn;
    QString meaning; // Unicode
    QString group;
    int count; // HeadwordCount; 0: no row
};

const QVector<MeaningRow>& meaningRows() {
    static const QVector<MeaningRow> rows{
        {u"anusāsana"_s, 1, u"teaching; admonition"_s, u"N"_s, 0},
        {u"anusāsanī"_s, 1, u"teaching; instruction"_s, u"N"_s, 0},
        {u"ācariya"_s, 1, u"teacher; one who teaches"_s, u"N"_s, 0},
        {u"desanā"_s, 1, u"the teaching of the Buddha"_s, u"N"_s, 0},
        {u"dhamma"_s, 1, u"teaching; doctrine"_s, u"N"_s, 10},
        {u"dhamma"_s, 2, u"doctrine; nature's teaching"_s, u"N"_s, 10},
        {u"nibbuta"_s, 1, u"attained Nibbāna; cooled"_s, u"P"_s, 0},
        {u"ovāda"_s, 1, u"Teaching; advice"_s, u"N"_s, 50},
        {u"sāsana"_s, 1, u"instruction; teaching"_s, u"N"_s, 1000},
        {u"sīlavant"_s, 1, u"keeping sīla; virtuous"_s, u"N"_s, 0},
        {u"vāceti"_s, 1, u"makes recite; to teach"_s, u"V"_s, 0},
    };
    return rows;
}

} // namespace

void createMeaningDictionary(const FixtureFolder& folder, bool index) {
    QVector<DictionaryEntry> entries;
    QVector<QVariantList> counts;
    for (const MeaningRow& row : meaningRows()) {
        entries.append(dictionaryEntry({.pali = pali(row.pali),
                                        .defn = row.defn,
                                        .meaning = pali(row.meaning),
                                        .source = u"test"_s,
                                        .group = row.group,
                                        .regular = u"Y"_s}));
        // Only one count row per headword: dhamma has Defn 1 and 2, both with count 10, and only
        // the first adds a row. The check compares with the last row added, so it relies on the
        // senses of one headword being adjacent in the list.
        if (row.count > 0 && (counts.isEmpty() || counts.last()[0] != pali(row.pali))) {
            counts.append({pali(row.pali), row.count});
        }
    }
    folder.createDictionary(entries);
    const Database db = folder.files().dictionary();
    // The table is made before addRows, which only inserts into tables that exist.
    db.execute(createTableStatement(tableLayout(u"HeadwordCount"_s)));
    folder.addRows(kDictionaryFile, {{u"HeadwordCount"_s, counts}});
    if (index) {
        // The meaning index is built last, over entries already stored.
        createMeaningIndex(db);
    }
}

QStringList meaningDictionaryEntries() {
    QStringList entries;
    for (const MeaningRow& row : meaningRows()) {
        // Gives names such as "dhamma 2", in Unicode as the list holds them rather than CSX+.
        entries.append(u"%1 %2"_s.arg(row.pali).arg(row.defn));
    }
    return entries;
}

} // namespace kelvara::test
