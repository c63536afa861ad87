#include "dpd/DpdImport.h"
#include "DpdFixture.h"
#include "builder/DataBuilder.h"
#include "builder/TsvTable.h"
#include "pali/PaliText.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {

QString sourceDir() {
    return qEnvironmentVariable("KELVARA_SOURCE_DIR");
}

QString dataDir() {
    return QDir(sourceDir()).filePath(QStringLiteral("data"));
}

QString fixtureDir() {
    return test::dpdFixturePackage();
}

DpdTables repositoryTables() {
    auto read = [](const char* table) {
        return readTsvFolder(QDir(dataDir()).filePath(QLatin1StringView(table)),
                             tableLayout(QLatin1StringView(table)));
    };
    return {read("InflectInfo"),
            read("NounInflection"),
            read("IrregularNoun"),
            read("IrregularVerb"),
            readDpdMappings(QDir(dataDir()).filePath(QStringLiteral("dpd"))),
            dpdTemplatesFile(QDir(dataDir()).filePath(QStringLiteral("dpd"))),
            readDpdPinnedVersion(QDir(dataDir()).filePath(QStringLiteral("dpd")))};
}

// The repository's tables, with the fixture package standing for the pinned version.
DpdTables fixtureTables() {
    DpdTables tables = repositoryTables();
    tables.pinned = {QStringLiteral("fixture"), test::kDpdFixtureEntries};
    return tables;
}

QVariant column(const QVariantList& row, const char* name) {
    return row[tableLayout(QStringLiteral("PaliDictionary")).columnIndex(QLatin1StringView(name))];
}

// The row of entry (Pali, Defn), Pali given in Unicode.
const QVariantList* findEntry(const QVector<QVariantList>& rows, const QString& pali, int defn) {
    for (const QVariantList& row : rows) {
        if (column(row, "Pali").toString() == fromDisplay(pali) && column(row, "Defn").toInt() == defn) {
            return &row;
        }
    }
    return nullptr;
}

class DpdImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (sourceDir().isEmpty()) {
            GTEST_SKIP() << "KELVARA_SOURCE_DIR is not set";
        }
        const DpdFiles files = findDpdFiles(fixtureDir());
        ASSERT_TRUE(files.found());
        m_result = importDpd(files, fixtureTables());
    }
    DpdImportResult m_result;
};

TEST_F(DpdImportTest, MapsEachEntryOntoOurColumns) {
    const struct {
        const char* pali;
        int defn;
        const char* group;
        const char* inflectInfo; // nullptr: null
        const char* baseWord;
        int baseDefn; // -1: null
        const char* funcStem;
        const char* regular;
    } cases[] = {
        // Defn follows DPD's homonym numbers (1, 1.5, 2), not the order of the ids. A pattern with a
        // template is the role; the stem is DPD's.
        {"dhamma", 1, "N", "a masc", nullptr, -1, "dhamm", "Y"},
        {"dhamma", 2, "N", "a adj", nullptr, -1, "dhamm", "Y"},
        {"dhamma", 3, "N", "a masc", nullptr, -1, "dhamm", "Y"},
        {"saṃvara", 1, "N", "a masc", nullptr, -1, "saṃvar", "Y"}, // ṁ read as ṃ
        {"manas", 1, "N", "as masc", nullptr, -1, "man", "Y"},
        {"mahārāja", 1, "N", "rāja masc", nullptr, -1, nullptr, "N"}, // whole forms in IrregularNoun
        // Verb forms and participles name the present of their root as head; presents name themselves.
        // A verb's class is its pattern; a participle's code is voice, type and pattern.
        {"gacchati", 1, "V", "ac.pres.ati pr", "gacchati", 1, "gacch", "Y"},
        {"gacchati", 2, "V", "ac.pres.ati pr", "gacchati", 2, "gacch", "Y"},
        // The future has two stems (gacchissati from the present's template, gamissati): the entry
        // conjugates through the rows that show both.
        {"gamissati", 1, "V", "ac.fut.issati fut", "gacchati", 1, nullptr, "N"},
        {"gata", 1, "P", "ac.pp.a pp", "gacchati", 1, "gat", "Y"}, // "gone": active
        {"gacchanta", 1, "P", "ac.prp.anta prp", "gacchati", 1, "gacch", "Y"},
        {"gantvā", 1, "P", "ac.ger", "gacchati", 1, nullptr, "Y"},
        {"ca", 1, "I", nullptr, nullptr, -1, nullptr, "Y"},
        {"pa", 1, "I", "prefix", nullptr, -1, nullptr, "Y"},
        {"bhikkhave", 1, "I", "ref", "bhikkhu", 1, nullptr, "Y"},
    };
    EXPECT_EQ(m_result.entries.size(), 16);
    for (const auto& expected : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(QString::fromUtf8(expected.pali)).arg(expected.defn).toStdString());
        const QVariantList* row =
            findEntry(m_result.entries, QString::fromUtf8(expected.pali), expected.defn);
        ASSERT_NE(row, nullptr);
        auto text = [](const char* unicode) {
            return unicode == nullptr ? QString() : fromDisplay(QString::fromUtf8(unicode));
        };
        EXPECT_EQ(column(*row, "InflectGroup").toString(), QString::fromUtf8(expected.group));
        EXPECT_EQ(column(*row, "InflectInfo").isNull(), expected.inflectInfo == nullptr);
        EXPECT_EQ(column(*row, "InflectInfo").toString(), text(expected.inflectInfo));
        EXPECT_EQ(column(*row, "BaseWord").toString(), text(expected.baseWord));
        EXPECT_EQ(column(*row, "BaseDefn").isNull(), expected.baseDefn < 0);
        if (expected.baseDefn >= 0) {
            EXPECT_EQ(column(*row, "BaseDefn").toInt(), expected.baseDefn);
        }
        EXPECT_EQ(column(*row, "FuncStem").isNull(), expected.funcStem == nullptr);
        EXPECT_EQ(column(*row, "FuncStem").toString(), text(expected.funcStem));
        EXPECT_EQ(column(*row, "Regular").toString(), QString::fromUtf8(expected.regular));
        EXPECT_EQ(column(*row, "Source").toString(), QStringLiteral("DPD"));
    }
}

TEST_F(DpdImportTest, WritesMeaningsAndGrammarIn8BitText) {
    const struct {
        const char* pali;
        int defn;
        const char* meaning; // as stored: CSX+ letters, Latin-1 marks
    } cases[] = {
        {"dhamma", 3, "teaching - the \"true\" way"},
        {"gacchati", 1, "goes; from root gam"},
        {"gata", 1, "gone; lit. went"},                     // unreviewed meaning, then the literal one
        {"saṃvara", 1, "restraint; Ananda's sa\u00fcvara"}, // capital Ā loses its accent; ṁ is ṃ
    };
    for (const auto& expected : cases) {
        const QVariantList* row =
            findEntry(m_result.entries, QString::fromUtf8(expected.pali), expected.defn);
        ASSERT_NE(row, nullptr) << expected.pali;
        EXPECT_EQ(column(*row, "Meaning").toString(), QString::fromUtf8(expected.meaning));
    }
    for (const QVariantList& row : m_result.entries) {
        for (const char* name : {"Pali", "Grammar", "Meaning"}) {
            const QString text = column(row, name).toString();
            EXPECT_TRUE(std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; }))
                << name << ": " << text.toStdString();
        }
    }
}

TEST_F(DpdImportTest, MakesIrregularFormsAndReportsUncoveredPatterns) {
    // mahārāja takes the forms of rājan after its first member.
    QStringList forms;
    for (const QVariantList& row : m_result.irregularNouns) {
        EXPECT_EQ(toDisplay(row[0].toString()), QStringLiteral("mahārāja"));
        forms.append(toDisplay(row[2].toString()));
    }
    EXPECT_TRUE(forms.contains(QStringLiteral("mahārājā")));
    EXPECT_TRUE(forms.contains(QStringLiteral("mahāraññā")));
    // "as masc" has a template now: nothing of the fixture is left uncovered.
    EXPECT_FALSE(m_result.summary.join(u'\n').contains(QStringLiteral("as masc")))
        << m_result.summary.join(u'\n').toStdString();
}

// Without the templates the mapping tables of data/dpd decide: the import refuses to run without
// one, a pattern taken out of noun-patterns leaves its nouns Indeterm, and a root taken out of
// root-presents leaves its participles without their present.
TEST_F(DpdImportTest, MappingTablesDecideTheMapping) {
    const DpdFiles files = findDpdFiles(fixtureDir());
    DpdTables tables = fixtureTables();
    tables.mappings.remove(QStringLiteral("root-presents.tsv"));
    EXPECT_THROW(importDpd(files, tables), DatabaseError);

    tables = fixtureTables();
    tables.templatesFile.clear();
    auto without = [&](const char* file, const char* key) {
        QVector<QStringList>& rows = tables.mappings[QLatin1StringView(file)];
        const qsizetype before = rows.size();
        rows.removeIf([&](const QStringList& row) { return row[0] == QString::fromUtf8(key); });
        EXPECT_EQ(rows.size(), before - 1) << file << " " << key;
    };
    without("noun-patterns.tsv", "a masc");
    without("root-presents.tsv", "gam");
    const DpdImportResult result = importDpd(files, tables);
    const QVariantList* dhamma = findEntry(result.entries, QStringLiteral("dhamma"), 1);
    const QVariantList* gata = findEntry(result.entries, QStringLiteral("gata"), 1);
    ASSERT_NE(dhamma, nullptr);
    ASSERT_NE(gata, nullptr);
    EXPECT_EQ(column(*dhamma, "InflectInfo").toString(), QStringLiteral("Indeterm"));
    EXPECT_TRUE(column(*dhamma, "FuncStem").isNull());
    EXPECT_EQ(toDisplay(column(*gata, "BaseWord").toString()), QStringLiteral("gata"));
    EXPECT_TRUE(result.summary.join(u'\n').contains(QStringLiteral("a masc 3")))
        << result.summary.join(u'\n').toStdString();
    // Unchanged where the tables are: gacchanta names its present stem itself.
    EXPECT_EQ(
        toDisplay(column(*findEntry(result.entries, QStringLiteral("gacchanta"), 1), "BaseWord").toString()),
        QStringLiteral("gacchati"));
}

TEST_F(DpdImportTest, AttestedFormsNameTheEntriesOfTheFormIndex) {
    // One row per form and entry, ṁ read as ṃ (so the two spellings of a sandhi-joined form are one),
    // each id mapped to the Pali and Defn its entry was given; an id of no entry is counted, not stored.
    QStringList rows;
    for (const QVariantList& row : m_result.attestedForms) {
        ASSERT_EQ(row.size(), 3);
        rows.append(QStringLiteral("%1 %2 %3")
                        .arg(toDisplay(row[0].toString()), toDisplay(row[1].toString()), row[2].toString()));
    }
    rows.sort();
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("dhammassa dhamma 1"), QStringLiteral("dhammassa dhamma 2"),
                           QStringLiteral("dhammassa dhamma 3"), QStringLiteral("dhammassaṃva dhamma 1"),
                           QStringLiteral("gacchanti gacchati 1"), QStringLiteral("gacchanti gacchati 2")}));
    EXPECT_TRUE(m_result.summary.contains(
        QStringLiteral("DPD: 6 attested forms of entries, 1 entry ids of the form index not found")));
}

TEST(DpdBuild, TheAttestedFormsGoIntoDictionaryMdbOnlyWithTheImport) {
    if (sourceDir().isEmpty()) {
        GTEST_SKIP() << "KELVARA_SOURCE_DIR is not set";
    }
    QTemporaryDir dir;
    QTemporaryDir sources;
    BuildOptions options{test::dpdSources(sources.path()), test::canonSample(), dir.path()};
    DataBuilder(options).build();
    EXPECT_FALSE(Database(kDictionaryFile, QDir(dir.path())).hasTable(QStringLiteral("AttestedForm")));

    options.dpdDir = fixtureDir();
    const BuildReport report = DataBuilder(options).build();
    EXPECT_EQ(report.rowsPerTable.value(QStringLiteral("AttestedForm")), 6);
    const Database db(kDictionaryFile, QDir(dir.path()));
    EXPECT_TRUE(db.hasIndex(QStringLiteral("AttestedForm_Form")));
    const Rows rows =
        db.query(QStringLiteral("select Pali, Defn from AttestedForm where Form = ? order by Defn"),
                 {fromDisplay(QStringLiteral("gacchanti"))});
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("gacchati"));
    EXPECT_EQ(rows[1][1].toInt(), 2);
}

TEST(DpdBuild, RebuildingWithTheImportKeepsSavedWords) {
    if (sourceDir().isEmpty()) {
        GTEST_SKIP() << "KELVARA_SOURCE_DIR is not set";
    }
    QTemporaryDir dir;
    QTemporaryDir sources;
    BuildOptions options{test::dpdSources(sources.path()), test::canonSample(), dir.path()};
    DataBuilder(options).build(); // the sample dictionary first
    {
        const Database db(kAncillaryFile, QDir(dir.path()));
        db.execute(QStringLiteral("insert into SavedWord (SavedWordID, Pali, Defn, Meaning) values "
                                  "(1, 'dhamma', 1, 'kept'), (2, 'gata', 1, 'also kept')"));
    }
    options.dpdDir = fixtureDir();
    DataBuilder builder(options);
    EXPECT_FALSE(builder.isCurrent()); // the packages are part of the sources
    const BuildReport report = builder.build();
    EXPECT_EQ(report.rowsPerTable.value(QStringLiteral("PaliDictionary")), 16);
    EXPECT_TRUE(builder.isCurrent());
    const Database db(kAncillaryFile, QDir(dir.path()));
    const Rows saved =
        db.query(QStringLiteral("select SavedWordID, Meaning from SavedWord order by SavedWordID"));
    ASSERT_EQ(saved.count(), 2);
    EXPECT_EQ(saved[0][1].toString(), QStringLiteral("kept"));
    EXPECT_EQ(saved[1][1].toString(), QStringLiteral("also kept"));
    const Rows entries = Database(kDictionaryFile, QDir(dir.path()))
                             .query(QStringLiteral("select Pali, NoAccentSort from PaliDictionary"));
    ASSERT_EQ(entries.count(), 16);
    // Pali order: the velar g comes before the palatal c, which comes before d.
    EXPECT_EQ(toDisplay(entries[0][0].toString()), QStringLiteral("gacchati"));
}

// The real packages, where `make dpd` has installed them.
TEST(DpdPackages, RealDataHasDhammaAsAMasculineNoun) {
    const DpdFiles files = findDpdFiles(QDir(sourceDir()).filePath(QStringLiteral(".cache/dpd")));
    if (sourceDir().isEmpty() || !files.found()) {
        GTEST_SKIP() << "the DPD packages are not installed";
    }
    const DpdTables tables = repositoryTables();
    const DpdImportResult result = importDpd(files, tables);
    EXPECT_GT(result.entries.size(), 50000);
    // The count that dpd/dpd-packages.tsv gives for the pinned version is that version's own.
    QFile manifest(QFileInfo(files.pali).dir().filePath(QStringLiteral("../package.json")));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    if (QJsonDocument::fromJson(manifest.readAll())[QStringLiteral("version")].toString() ==
        tables.pinned.version) {
        EXPECT_EQ(result.entries.size(), tables.pinned.entries);
    }
    const QVariantList* dhamma = findEntry(result.entries, QStringLiteral("dhamma"), 1);
    ASSERT_NE(dhamma, nullptr);
    EXPECT_EQ(column(*dhamma, "InflectGroup").toString(), QStringLiteral("N"));
    EXPECT_EQ(column(*dhamma, "InflectInfo").toString(), QStringLiteral("a masc"));
    EXPECT_EQ(column(*dhamma, "FuncStem").toString(), QStringLiteral("dhamm"));
    // Every pattern of the packages but "u root" has a template, so nothing is left Indeterm.
    for (const QVariantList& row : result.entries) {
        EXPECT_NE(column(row, "InflectInfo").toString(), QStringLiteral("Indeterm"))
            << toDisplay(column(row, "Pali").toString()).toStdString();
    }
    // The role of "a masc" names one masculine ending set, whose nominative singular is -o.
    const TableLayout& info = tableLayout(QStringLiteral("InflectInfo"));
    QString subgroup;
    for (const QVariantList& row : result.inflectInfo) {
        if (row[info.columnIndex(QStringLiteral("InflectInfo"))].toString() == QLatin1StringView("a masc")) {
            subgroup = row[info.columnIndex(QStringLiteral("NounMascSubGroup"))].toString();
            EXPECT_TRUE(row[info.columnIndex(QStringLiteral("NounNeutSubGroup"))].isNull());
        }
    }
    ASSERT_EQ(subgroup.size(), 2);
    QStringList nominative;
    for (const QVariantList& row : result.nounInflection) {
        if (row[0].toString() == subgroup && row[1].toInt() == 0) {
            nominative.append(row[3].toString());
        }
    }
    EXPECT_EQ(nominative, QStringList{QStringLiteral("o")});

    // Head verbs and voice: asita "eaten" is no form of atthi "is", nor vasīkatvā of vasati; gata
    // shows once under gacchati; the passive and causative presents stand in their own voices.
    auto text = [](const QVariantList& row, const char* name) {
        return toDisplay(column(row, name).toString());
    };
    int gataUnderGacchati = 0;
    for (const QVariantList& row : result.entries) {
        if (text(row, "Pali") == QStringLiteral("asita") && column(row, "InflectGroup").toString() == u"P") {
            EXPECT_NE(text(row, "BaseWord"), QStringLiteral("atthi"));
        }
        // vasīkatvā "having mastered" is vasī + katvā, no form of vasati "lives".
        if (text(row, "Pali") == QStringLiteral("vasīkatvā")) {
            EXPECT_NE(text(row, "BaseWord"), QStringLiteral("vasati"));
        }
        if (text(row, "Pali") == QStringLiteral("gata") &&
            text(row, "BaseWord") == QStringLiteral("gacchati") && column(row, "BaseDefn").toInt() == 1) {
            ++gataUnderGacchati;
            EXPECT_TRUE(column(row, "InflectInfo").toString().startsWith(QStringLiteral("ac.pp.")));
        }
    }
    EXPECT_EQ(gataUnderGacchati, 1);
    const QVariantList* vuccati = findEntry(result.entries, QStringLiteral("vuccati"), 1);
    const QVariantList* karapeti = findEntry(result.entries, QStringLiteral("kārāpeti"), 1);
    const QVariantList* kata = findEntry(result.entries, QStringLiteral("kata"), 1);
    ASSERT_TRUE(vuccati && karapeti && kata);
    EXPECT_EQ(column(*vuccati, "InflectInfo").toString(), QStringLiteral("pa.pres.ati pr"));
    EXPECT_EQ(column(*karapeti, "InflectInfo").toString(), QStringLiteral("ca.pres.eti pr"));
    EXPECT_EQ(column(*kata, "InflectInfo").toString(), QStringLiteral("pa.pp.a pp"));
}

} // namespace
