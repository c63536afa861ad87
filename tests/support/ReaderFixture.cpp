/*
 * Builds the reader's fixture files from a fixed word table: each word becomes a dictionary entry,
 * and each of its forms an AttestedForm row and a CanonWord row with its count, beside the shipped
 * sandhi rules. createDoubtFixture builds on it, adding several readings of shared forms, their
 * summed Canon counts and, if asked, the FormShare and EntryShare estimates. Tables are made
 * before rows go in, and indexes are built after the rows.
 */
#include "support/ReaderFixture.h"

#include "builder/SandhiRules.h"
#include "pali/PaliText.h"
#include "storage/Database.h"
#include "storage/Schema.h"
#include "support/EntryBuilders.h"

#include <QDir>

namespace kelvara::test {

using namespace Qt::StringLiterals;

namespace {

struct FixtureWord {
    QString pali; // Unicode
    QString group;
    QString meaning;
    QStringList forms; // Unicode forms the index gives for it, with their Canon counts below
    // One count per form, matched by position, so forms and counts need the same length.
    QVector<qint64> counts;
};

const FixtureWord kWords[] = {
    {u"ārammaṇa"_s, u"N"_s, u"object"_s, {u"ārammaṇa"_s, u"ārammaṇaṃ"_s}, {30, 40}},
    {u"paccaya"_s, u"N"_s, u"condition"_s, {u"paccayena"_s, u"paccayo"_s}, {50, 60}},
    {u"kusala"_s, u"N"_s, u"wholesome"_s, {u"kusalo"_s, u"kusalaṃ"_s}, {70, 80}},
    {u"ānanda"_s, u"N"_s, u"Ānanda"_s, {u"ānanda"_s, u"ānando"_s}, {900, 800}},
    {u"ṭhāna"_s, u"N"_s, u"place"_s, {u"ṭhānaṃ"_s}, {400}},
    {u"eta"_s, u"N"_s, u"this"_s, {u"etaṃ"_s}, {3000}},
    {u"āvuso"_s, u"I"_s, u"friend"_s, {u"āvuso"_s}, {2000}},
    {u"assasati"_s, u"V"_s, u"breathes in"_s, {u"assasāmi"_s}, {90}},
    {u"abhivagga"_s, u"N"_s, u"crushing"_s, {u"abhivaggena"_s}, {3}},
    {u"ya"_s, u"N"_s, u"which"_s, {u"yaṃ"_s}, {5000}},
    {u"ca"_s, u"I"_s, u"and"_s, {u"ca"_s}, {60000}},
    {u"na"_s, u"I"_s, u"not"_s, {u"na"_s}, {40000}},
    {u"iti"_s, u"I"_s, u"thus"_s, {u"iti"_s, u"ti"_s}, {20000, 30000}},
    {u"api"_s, u"I"_s, u"also"_s, {u"api"_s, u"pi"_s}, {10000, 25000}},
    {u"eva"_s, u"I"_s, u"just"_s, {u"eva"_s}, {30000}},
};

} // namespace

void createReaderFixture(const FixtureFolder& folder) {
    QVector<DictionaryEntry> entries;
    QVector<QVariantList> attested;
    QVector<CanonRow> canon;
    for (const FixtureWord& word : kWords) {
        entries.append(dictionaryEntry({.pali = fromDisplay(word.pali),
                                        .defn = 1,
                                        .grammar = word.group == u"I"_s ? u"ind"_s : u"masc"_s,
                                        .meaning = word.meaning,
                                        .source = u"test"_s,
                                        .group = word.group,
                                        .regular = u"Y"_s}));
        for (qsizetype i = 0; i < word.forms.size(); ++i) {
            // Each form is attested for Defn 1 of its word, and in the Canon only the first of its
            // seven counts is set.
            attested.append({fromDisplay(word.forms[i]), fromDisplay(word.pali), 1});
            canon.append(canonRow(fromDisplay(word.forms[i]), {word.counts[i], 0, 0, 0, 0, 0, 0}));
        }
    }
    folder.createDictionary(entries);
    // An Ancillary.mdb without rows, so no inflection table yields forms.
    folder.createAncillary();
    folder.createCanonWord(canon, CanonIndex::Plain);
    const Database db = folder.files().dictionary();
    // These two tables are made first, as addRows only inserts.
    for (const char* table : {"AttestedForm", "SandhiRule"}) {
        db.execute(createTableStatement(tableLayout(QString::fromLatin1(table))));
    }
    // The sandhi rules are read from data/dpd under the folder named by KELVARA_SOURCE_DIR, so
    // that variable has to be set.
    folder.addRows(kDictionaryFile,
                   {{u"AttestedForm"_s, attested},
                    {u"SandhiRule"_s,
                     readSandhiRules(QDir(qEnvironmentVariable("KELVARA_SOURCE_DIR"))
                                         .filePath(u"data/dpd/"_s + QLatin1StringView(kSandhiRulesFile)))}});
    // Indexes are built over all rows at once, after every insert.
    createIndexes(db, kDictionaryFile);
}

namespace {

struct SharedReading {
    QString form; // Unicode
    QString pali; // Unicode
    int defn;
    QString grammar;
    QString meaning;
    double share; // of the form's occurrences
};

const SharedReading kSharedReadings[] = {
    {u"te"_s, u"ta"_s, 1, u"pron"_s, u"that; he"_s, 60},
    {u"te"_s, u"tumha"_s, 1, u"pron"_s, u"you; to you"_s, 40.04},
    {u"no"_s, u"no"_s, 1, u"ind"_s, u"not"_s, 90},
    {u"no"_s, u"amha"_s, 1, u"pron"_s, u"us"_s, 20.25},
    {u"sati"_s, u"sati"_s, 1, u"fem"_s, u"mindfulness; awareness"_s, 50},
    {u"sati"_s, u"sati"_s, 2, u"prp, loc sg of santa"_s, u"when there is"_s, 47.96},
    {u"sati"_s, u"sati"_s, 3, u"fem"_s, u"memory"_s, 40},
};

} // namespace

void createDoubtFixture(const FixtureFolder& folder, ReadingShares shares) {
    createReaderFixture(folder);
    QVector<DictionaryEntry> entries;
    QVector<QVariantList> attested;
    QVector<QVariantList> formShares;
    QVector<QVariantList> entryShares;
    QHash<QString, double> formTotals;
    for (const SharedReading& reading : kSharedReadings) {
        const QString form = fromDisplay(reading.form);
        const QString pali = fromDisplay(reading.pali);
        entries.append(dictionaryEntry({.pali = pali,
                                        .defn = reading.defn,
                                        .grammar = reading.grammar,
                                        .meaning = reading.meaning,
                                        .source = u"test"_s,
                                        .group = reading.grammar == u"ind"_s ? u"I"_s : u"N"_s,
                                        .regular = u"Y"_s}));
        attested.append({form, pali, reading.defn});
        // FormShare rows carry no list or person; the two QVariant() values leave both null.
        formShares.append({form, pali, reading.defn, QVariant(), QVariant(), reading.share});
        // Each entry's own occurrences: its share of this form, and as many again in other forms.
        entryShares.append({pali, reading.defn, 2 * reading.share});
        // Summing per form gives its Canon count: te is 60 + 40.04 = 100.04, rounded to 100; no
        // 110.25 to 110; sati 50 + 47.96 + 40 = 137.96 to 138.
        formTotals[form] += reading.share;
    }
    // The readings go into the dictionary createReaderFixture made, after its own entries.
    folder.addEntries(entries);
    QVector<QVariantList> canon;
    // QHash order is unspecified, so these CanonWord rows go in no fixed order.
    for (auto total = formTotals.cbegin(); total != formTotals.cend(); ++total) {
        canon.append({total.key(), qRound64(total.value()), 0, 0, 0, 0, 0, 0});
    }
    folder.addRows(kDictionaryFile, {{u"AttestedForm"_s, attested}});
    // The counts join the plain CanonWord.mdb made by createReaderFixture.
    folder.addRows(kCanonWordFile, {{u"CanonWord"_s, canon}});
    // With Absent neither share table exists, as in a dictionary built without the estimate.
    if (shares == ReadingShares::Present) {
        const Database db = folder.files().dictionary();
        for (const char* table : {"FormShare", "EntryShare"}) {
            db.execute(createTableStatement(tableLayout(QString::fromLatin1(table))));
        }
        folder.addRows(kDictionaryFile, {{u"FormShare"_s, formShares}, {u"EntryShare"_s, entryShares}});
        // createIndexes runs again here, after the share tables are filled.
        createIndexes(db, kDictionaryFile);
    }
}

} // namespace kelvara::test
