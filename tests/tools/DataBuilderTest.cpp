#include "builder/DataBuilder.h"
#include "DpdFixture.h"
#include "builder/TsvTable.h"
#include "pali/PaliText.h"
#include "storage/Database.h"
#include "storage/DatabaseCheck.h"
#include "storage/DatabaseError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace kelvara;

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runBuildTool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(KELVARA_BUILD_TOOL), args);
    EXPECT_TRUE(tool.waitForFinished(300000)) << args.join(u' ').toStdString();
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardOutput()), QString::fromUtf8(tool.readAllStandardError())};
}

QString repositoryFile(const char* relative) {
    return QDir(qEnvironmentVariable("KELVARA_SOURCE_DIR")).filePath(QLatin1StringView(relative).toString());
}

// The seven counts of one form in CanonWord.mdb of `folder`; empty when the form is missing.
QVector<int> canonCounts(const QString& folder, const QString& form) {
    const Rows rows =
        Database(kCanonWordFile, QDir(folder))
            .query(QStringLiteral("select * from CanonWord where PaliWord = ?"), {fromDisplay(form)});
    QVector<int> counts;
    for (int column = 1; rows.count() == 1 && column < rows[0].size(); ++column) {
        counts.append(rows[0][column].toInt());
    }
    return counts;
}

// The bytes as given, so that a fixture may hold text that is not UTF-8.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void writeFile(const QString& path, const QString& text) {
    writeBytes(path, text.toUtf8());
}

class DataBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        writeFile(sources("PaliDictionary/words.tsv"),
                  QStringLiteral("# a few entries\n"
                                 "Pali\tDefn\tGrammar\tMeaning\tSource\tInflectGroup\tInflectInfo\tRegular\n"
                                 "dhamma\t1\tmasc\tteaching\tS\tN\ta_m\tY\n"
                                 "ñāṇa\t1\t\tknowledge\tS\tN\ta_n\tY\n"
                                 "akkha\t2\tnt\tone's die\tS\tN\ta_n\tY\n"
                                 "akkha\t1\tmasc\taxle\tS\tN\ta_m\tY\n"
                                 "saṁgha\t1\tmasc\tcommunity\tS\tN\ta_m\tY\n"));
        writeFile(
            sources("CanonWord/sample.tsv"),
            QStringLiteral("PaliWord\tDigha\tMajjhima\tSamyutta\tAnguttara\tKhuddaka\tVinaya\tAbhidhamma\n"
                           "dhammo\t1\t2\t3\t4\t5\t6\t7\n"));
        writeFile(
            sources("NounInflection/a.tsv"),
            QStringLiteral("InflectNounGroup\tCaseID\tCaseSeq\tInflection\nam\t0\t1\to\nam\t1\t1\tā\n"));
    }
    QString sources(const char* relative = "") const {
        return m_dir.filePath(QStringLiteral("src/") + QLatin1StringView(relative));
    }
    QDir out() const { return QDir(m_dir.filePath(QStringLiteral("out"))); }
    BuildOptions options() const { return {sources(), QString(), out().path()}; }
    QTemporaryDir m_dir;
};

TEST_F(DataBuilderTest, BuildsEntriesInPaliOrderWithDerivedColumns) {
    DataBuilder(options()).build();
    const Database db(kDictionaryFile, out());
    const Rows rows =
        db.query(QStringLiteral("select Pali, Defn, NoAccentSort, Grammar, Meaning from PaliDictionary"));
    ASSERT_EQ(rows.count(), 5);
    QStringList order;
    for (const auto& row : rows.values) {
        order.append(toDisplay(row[0].toString()) + QString::number(row[1].toInt()));
    }
    // Pali alphabet: a … ñ … d … s; the same word by Defn.
    EXPECT_EQ(order.join(u' '), QStringLiteral("akkha1 akkha2 ñāṇa1 dhamma1 saṃgha1"));
    EXPECT_EQ(rows[2][0].toString(), fromDisplay(QStringLiteral("ñāṇa")));
    EXPECT_EQ(rows[2][2].toString(), QStringLiteral("nana"));
    EXPECT_TRUE(rows[2][3].isNull()); // an empty Grammar cell is null
    EXPECT_EQ(rows[1][4].toString(), QStringLiteral("one's die"));

    const Database ancillary(kAncillaryFile, out());
    const Rows endings =
        ancillary.query(QStringLiteral("select Inflection from NounInflection where CaseID = 1"));
    ASSERT_EQ(endings.count(), 1);
    EXPECT_EQ(endings[0][0].toString(), QString(QChar(0xE0)));
}

// Every build indexes the words of every Meaning under the entry's rowid, the sample dictionary's
// too, so that the search by meaning finds each entry at its own row.
TEST_F(DataBuilderTest, IndexesTheWordsOfEveryMeaning) {
    DataBuilder(options()).build();
    const Database db(kDictionaryFile, out());
    ASSERT_TRUE(hasMeaningIndex(db));
    EXPECT_EQ(db.query(QStringLiteral("select count(distinct Entry) from MeaningWord"))[0][0].toInt(), 5);
    const auto found = [&db](const char* word) {
        const Rows rows =
            db.query(QStringLiteral("select d.Pali, d.Defn from MeaningWord m join PaliDictionary d "
                                    "on d.rowid = m.Entry where m.Word = ?"),
                     {meaningWordPlaces(QLatin1StringView(word).toString()).first().word});
        QStringList entries;
        for (const auto& row : rows.values) {
            entries.append(toDisplay(row[0].toString()) + QString::number(row[1].toInt()));
        }
        return entries;
    };
    EXPECT_EQ(found("axle"), QStringList{QStringLiteral("akkha1")});
    EXPECT_EQ(found("die"), QStringList{QStringLiteral("akkha2")});
    EXPECT_EQ(found("KNOWLEDGE"), QStringList{QStringLiteral("ñāṇa1")});
    EXPECT_EQ(found("community"), QStringList{QStringLiteral("saṃgha1")});
}

// Builds started at once on one output folder: the second waits for the first's lock instead of
// removing the files the first is writing. Five pairs, each to a whole set of files.
TEST_F(DataBuilderTest, BuildsStartedAtOnceOnOneFolderBothSucceed) {
    const QStringList args{QStringLiteral("--sources"), sources(), QStringLiteral("--out"), out().path()};
    for (int pair = 0; pair < 5; ++pair) {
        QProcess first;
        QProcess second;
        first.start(QStringLiteral(KELVARA_BUILD_TOOL), args);
        second.start(QStringLiteral(KELVARA_BUILD_TOOL), args);
        for (QProcess* tool : {&first, &second}) {
            ASSERT_TRUE(tool->waitForFinished(60000));
            EXPECT_EQ(tool->exitCode(), 0)
                << "pair " << pair << ": " << tool->readAllStandardError().toStdString();
        }
        for (const QString& file : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
            EXPECT_EQ(databaseDamage(out().filePath(file), file), QString()) << "pair " << pair;
        }
        EXPECT_FALSE(out().exists(QStringLiteral(".kelvara-build-new"))) << "pair " << pair;
    }
}

TEST_F(DataBuilderTest, SavedWordsSurviveEveryRebuild) {
    DataBuilder(options()).build();
    {
        const Database db(kAncillaryFile, out());
        db.execute(
            QStringLiteral("insert into SavedWord (SavedWordID, Pali, Defn, Meaning) values (1, 'dhamma', 1, "
                           "'kept'), (2, 'x', 1, 'also kept')"));
        db.execute(QStringLiteral("insert into CanonWordFound (PaliWord, Total) values ('dhammo', 28)"));
    }
    writeFile(sources("NounInflection/a.tsv"),
              QStringLiteral("InflectNounGroup\tCaseID\tCaseSeq\tInflection\nam\t0\t1\to\n"));
    DataBuilder(options()).build();
    const Database db(kAncillaryFile, out());
    const Rows saved = db.query(QStringLiteral("select SavedWordID, Meaning from SavedWord"));
    ASSERT_EQ(saved.count(), 2);
    EXPECT_EQ(saved[1][1].toString(), QStringLiteral("also kept"));
    EXPECT_EQ(db.query(QStringLiteral("select * from CanonWordFound")).count(), 1);
    EXPECT_EQ(db.query(QStringLiteral("select * from NounInflection")).count(), 1); // replaced
}

TEST_F(DataBuilderTest, BadSourceFailsAndLeavesTheOldFilesWhole) {
    DataBuilder(options()).build();
    {
        const Database db(kAncillaryFile, out());
        db.execute(QStringLiteral("insert into SavedWord (SavedWordID, Pali) values (1, 'dhamma')"));
    }
    const struct {
        const char* file;
        const char* text;
    } badSources[] = {
        {"NounInflection/a.tsv", "InflectNounGroup\tCaseID\tCaseSeq\tInflection\nam\tzero\t1\to\n"},
        {"NounInflection/a.tsv", "InflectNounGroup\tCaseID\tCaseSeq\tInflection\nam\t0\t1\n"},
        {"NounInflection/a.tsv", "InflectNounGroup\tCaseNumber\tCaseSeq\tInflection\n"},
        {"PaliDictionary/words.tsv", "Pali\tDefn\nx\t1\n"}, // lacks Meaning, Source, …
        {"NounInflection/a.tsv", ""},                       // no header line
        {"NounInflection/a.tsv",
         "InflectNounGroup\tCaseID\tCaseSeq\tInflection\nam\t0\t1\t\xE4\n"}, // Latin-1
    };
    for (const auto& bad : badSources) {
        SCOPED_TRACE(bad.text);
        QFile original(sources(bad.file));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray kept = original.readAll();
        original.close();
        writeBytes(sources(bad.file), bad.text);
        EXPECT_THROW(DataBuilder(options()).build(), DatabaseError);
        writeBytes(sources(bad.file), kept);

        EXPECT_EQ(
            Database(kDictionaryFile, out()).query(QStringLiteral("select * from PaliDictionary")).count(),
            5);
        const Database db(kAncillaryFile, out());
        EXPECT_EQ(db.query(QStringLiteral("select * from SavedWord")).count(), 1);
        EXPECT_EQ(db.query(QStringLiteral("select * from NounInflection")).count(), 2);
    }
}

TEST_F(DataBuilderTest, KnowsWhenItsFilesAreCurrent) {
    DataBuilder builder(options());
    EXPECT_FALSE(builder.isCurrent());
    builder.build();
    EXPECT_TRUE(builder.isCurrent());
    writeFile(sources("CanonWord/sample.tsv"),
              QStringLiteral("PaliWord\tDigha\tMajjhima\tSamyutta\tAnguttara\tKhuddaka\tVinaya\tAbhidhamma\n"
                             "dhammo\t1\t2\t3\t4\t5\t6\t8\n"));
    EXPECT_FALSE(builder.isCurrent());
    builder.build();
    EXPECT_TRUE(builder.isCurrent());
    // The DPD import's mapping tables are sources too, though no table of their own.
    writeFile(sources("dpd/numerals.tsv"), QStringLiteral("Numeral\npañca\n"));
    EXPECT_FALSE(builder.isCurrent());
    builder.build();
    EXPECT_TRUE(builder.isCurrent());
    QFile::remove(out().filePath(kCanonWordFile));
    EXPECT_FALSE(builder.isCurrent());
}

// Every file of `folder` with a digest of its bytes: what a refused build must leave as it was.
std::string folderSnapshot(const QDir& folder) {
    std::string snapshot;
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(info.filePath());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        snapshot += info.fileName().toStdString() + ' ' +
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString() + '\n';
    }
    return snapshot;
}

// The files a build writes on its way and must not leave behind: new files and their journals.
std::string leftovers(const QDir& folder) {
    return folder
        .entryList({QStringLiteral("*.new"), QStringLiteral("*.new-*"), QStringLiteral("*-journal"),
                    QStringLiteral("*-wal"), QStringLiteral("*-shm")},
                   QDir::Files | QDir::Hidden)
        .join(u' ')
        .toStdString();
}

const char* const kCanonHeader =
    "PaliWord\tDigha\tMajjhima\tSamyutta\tAnguttara\tKhuddaka\tVinaya\tAbhidhamma\n";

// A Canon file with `forms` made-up forms: big enough to fill a small disk.
QByteArray manyCanonForms(int forms) {
    QByteArray text = kCanonHeader;
    for (int i = 0; i < forms; ++i) {
        QByteArray form;
        for (int n = i; form.size() < 6; n /= 26) {
            form.append(char('a' + n % 26));
        }
        text += form + QByteArray::number(i) + "\t1\t2\t3\t4\t5\t6\t7\n";
    }
    return text;
}

TEST_F(DataBuilderTest, BadCanonFileIsRefusedBeforeAnyFileIsTouched) {
    DataBuilder(options()).build();
    {
        const Database db(kAncillaryFile, out());
        db.execute(QStringLiteral("insert into SavedWord (SavedWordID, Pali) values (1, 'dhamma')"));
    }
    const std::string before = folderSnapshot(out());
    const QByteArray good = QByteArray("# counts\n") + kCanonHeader + "dhammo\t1\t2\t3\t4\t5\t6\t7\n";
    const struct {
        const char* what;
        QByteArray text;
        int line; // 0: the message names the file only
        const char* says;
    } cases[] = {
        {"an empty file", "", 1, "no header line"},
        {"only comments", "# counts\n\n", 3, "no header line"},
        {"rows without the header line", "# counts\ndhammo\t1\t2\t3\t4\t5\t6\t7\n", 2, "no header line"},
        {"the header and no rows", QByteArray("# counts\n") + kCanonHeader, 0, "holds no word counts"},
        {"a count above 32767", good + "dhammā\t1\t2\t3\t4\t5\t6\t32768\n", 4, "Abhidhamma is 32768"},
        {"a negative count", good + "dhammā\t-1\t2\t3\t4\t5\t6\t7\n", 4, "Digha is -1"},
        {"a count beyond 64 bits", good + "dhammā\t1\t2\t3\t99999999999999999999\t5\t6\t7\n", 4,
         "not a whole number"},
        {"Latin-1 text", good + "dhamm\xE2\t1\t2\t3\t4\t5\t6\t7\n", 4, "not valid UTF-8"},
        {"an overlong sequence", good + "dhamm\xC0\xAF\t1\t2\t3\t4\t5\t6\t7\n", 4, "not valid UTF-8"},
        {"a sequence cut short at the end", good + "dhammā\t1\t2\t3\t4\t5\t6\t7\n\xC4", 5, "not valid UTF-8"},
        {"bad bytes in the header", QByteArray("PaliWord\xFF") + (kCanonHeader + 8), 1, "not valid UTF-8"},
    };
    const QString canon = m_dir.filePath(QStringLiteral("canon.tsv"));
    const QString freshOut = m_dir.filePath(QStringLiteral("fresh"));
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        writeBytes(canon, bad.text);
        const QString place = bad.line > 0 ? QStringLiteral("%1 line %2").arg(canon).arg(bad.line) : canon;
        try {
            DataBuilder({sources(), canon, out().path()}).build();
            ADD_FAILURE() << "the Canon file was accepted";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().startsWith(place)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QLatin1StringView(bad.says)))
                << error.message().toStdString();
        }
        // The command says the same and ends with an error code.
        const ToolRun run = runBuildTool({QStringLiteral("--sources"), sources(), QStringLiteral("--canon"),
                                          canon, QStringLiteral("--out"), freshOut});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(place)) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(freshOut));

        EXPECT_EQ(folderSnapshot(out()), before);
        EXPECT_TRUE(DataBuilder(options()).isCurrent());
    }
}

TEST_F(DataBuilderTest, BuildStoppedAfterTheFirstFileIsNeverTakenAsCurrent) {
    DataBuilder(options()).build();
    // A build from other sources (as when the DPD is added) stops once Dictionary.mdb is replaced.
    const QString words = sources("PaliDictionary/words.tsv");
    QFile file(words);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    writeFile(words,
              QString::fromUtf8(kept) + QStringLiteral("buddha\t1\tmasc\tawakened one\tS\tN\ta_m\tY\n"));
    auto stopAfterTheDictionary = [](const QString& line) {
        if (line.startsWith(kDictionaryFile)) {
            throw DatabaseError(QStringLiteral("stopped"));
        }
    };
    EXPECT_THROW(DataBuilder(options(), stopAfterTheDictionary).build(), DatabaseError);
    EXPECT_EQ(Database(kDictionaryFile, out()).query(QStringLiteral("select * from PaliDictionary")).count(),
              6);
    EXPECT_FALSE(DataBuilder(options()).isCurrent());

    // Back to the first sources: their stamp must not vouch for the files now in place.
    writeFile(words, QString::fromUtf8(kept));
    EXPECT_FALSE(DataBuilder(options()).isCurrent());
    const QStringList ifStale{QStringLiteral("--if-stale"), QStringLiteral("--sources"), sources(),
                              QStringLiteral("--out"), out().path()};
    ToolRun run = runBuildTool(ifStale);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("current"))) << run.out.toStdString();
    EXPECT_EQ(Database(kDictionaryFile, out()).query(QStringLiteral("select * from PaliDictionary")).count(),
              5);
    run = runBuildTool(ifStale);
    EXPECT_TRUE(run.out.contains(QStringLiteral("are current"))) << run.out.toStdString();
}

// What a build that failed on a write must leave: no new file or journal, and the old files in
// place (the fixture's CanonWord.mdb holds one form).
void expectNothingLeftBehind(const QDir& out) {
    EXPECT_EQ(leftovers(out), "");
    EXPECT_EQ(Database(kCanonWordFile, out).query(QStringLiteral("select * from CanonWord")).count(), 1);
}

// A tmpfs of `size` mounted on a folder of its own, where this process may mount one.
class SmallDisk {
public:
    explicit SmallDisk(const QString& size) {
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                    QByteArray("size=" + size.toLatin1()).constData()) == 0) {
            m_mounted = true;
        } else {
            m_why = QString::fromLocal8Bit(std::strerror(errno));
        }
    }
    ~SmallDisk() {
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

TEST_F(DataBuilderTest, FullDiskLeavesNoNewFileAndGivesItsSpaceBack) {
    SmallDisk disk(QStringLiteral("1m"));
    if (!disk.mounted()) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.why().toStdString()
                     << "); the file size limit test covers the clean-up";
    }
    const BuildOptions small{sources(), QString(), disk.path()};
    DataBuilder(small).build();
    const QString big = m_dir.filePath(QStringLiteral("big.tsv"));
    writeBytes(big, manyCanonForms(40000));
    EXPECT_THROW(DataBuilder({sources(), big, disk.path()}).build(), DatabaseError);
    expectNothingLeftBehind(QDir(disk.path()));
    // The space is free again: the small build fits once more.
    EXPECT_NO_THROW(DataBuilder(small).build());
    EXPECT_TRUE(DataBuilder(small).isCurrent());
}

TEST_F(DataBuilderTest, WriteRefusedByAFileSizeLimitLeavesNoNewFile) {
    DataBuilder(options()).build();
    const QString big = m_dir.filePath(QStringLiteral("big.tsv"));
    writeBytes(big, manyCanonForms(40000));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Past the limit a write fails (EFBIG) instead of raising SIGXFSZ, as on a full disk.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = rlim_t{256} * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    EXPECT_THROW(DataBuilder({sources(), big, out().path()}).build(), DatabaseError);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    expectNothingLeftBehind(out());
}

// A build that was killed could not clear up; the next one does before it writes.
TEST_F(DataBuilderTest, NextBuildClearsWhatAKilledBuildLeft) {
    DataBuilder(options()).build();
    for (const char* name : {"Dictionary.mdb.new", "Dictionary.mdb.new-journal", "CanonWord.mdb.new",
                             "CanonWord.mdb.new-wal", "CanonWord.mdb.new-shm"}) {
        writeFile(out().filePath(QLatin1StringView(name).toString()),
                  QStringLiteral("left by a killed build"));
    }
    DataBuilder(options()).build();
    expectNothingLeftBehind(out());
}

// A build killed while it wrote its new files leaves their folder in the output folder. The files
// in place are then not taken as current, so that --if-stale builds again, and that build removes
// the folder.
TEST_F(DataBuilderTest, FolderOfAKilledBuildIsNotCurrentAndTheNextBuildRemovesIt) {
    DataBuilder(options()).build();
    const QString staging = out().filePath(QStringLiteral(".kelvara-build-new"));
    for (const char* name : {"Dictionary.mdb", "Dictionary.mdb-journal"}) {
        writeFile(QDir(staging).filePath(QLatin1StringView(name).toString()),
                  QStringLiteral("left by a killed build"));
    }
    EXPECT_FALSE(DataBuilder(options()).isCurrent());
    const QStringList ifStale{QStringLiteral("--if-stale"), QStringLiteral("--sources"), sources(),
                              QStringLiteral("--out"), out().path()};
    ToolRun run = runBuildTool(ifStale);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("are current"))) << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(staging));
    EXPECT_TRUE(DataBuilder(options()).isCurrent());
    run = runBuildTool(ifStale);
    EXPECT_TRUE(run.out.contains(QStringLiteral("are current"))) << run.out.toStdString();
}

// ---- a damaged DPD package ----

// The fixture package's file at `relative` with its text.
QByteArray fixtureFile(const char* relative) {
    QFile file(QDir(test::dpdFixturePackage()).filePath(QLatin1StringView(relative).toString()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture's definitions cut short after their first `entries` entries, closed again so that
// they still read as data.
QByteArray cutShort(const QByteArray& definitions, int entries) {
    QList<QByteArray> lines = definitions.split('\n');
    const qsizetype open = lines.indexOf(QByteArrayLiteral("export const DEF_PALI={"));
    lines = lines.mid(0, open + 1 + entries);
    lines.last().chop(1); // the comma before the next entry
    return lines.join('\n') + "\n}\n";
}

// A form index naming `unknown` ids that no entry of the fixture has, beside forms of real entries.
QByteArray indexWithUnknownIds(int unknown) {
    QByteArrayList ids;
    for (int i = 0; i < unknown; ++i) {
        ids.append("Zz" + QByteArray::number(i));
    }
    return "export const INDEX=\n{\n \"dhammassa\": \"1,2,3\",\n \"nowhere\": \"" + ids.join(',') + "\"\n}\n";
}

// A build with the DPD fixture package, copied so that a test may damage it, from the repository's
// sources that state the fixture's entries as those of the pinned version.
class DamagedDpdPackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("KELVARA_SOURCE_DIR")) {
            GTEST_SKIP() << "KELVARA_SOURCE_DIR is not set";
        }
        ASSERT_TRUE(m_dir.isValid());
        test::dpdSources(sources());
        test::copyFolder(test::dpdFixturePackage(), package());
    }
    QString sources() const { return m_dir.filePath(QStringLiteral("src")); }
    QString package() const { return m_dir.filePath(QStringLiteral("dpd")); }
    QString packageFile(const char* relative) const {
        return QDir(package()).filePath(QLatin1StringView(relative).toString());
    }
    QDir out() const { return QDir(m_dir.filePath(QStringLiteral("out"))); }
    BuildOptions options() const { return {sources(), test::canonSample(), out().path(), package()}; }
    int entriesBuilt() const {
        return Database(kDictionaryFile, out())
            .query(QStringLiteral("select count(*) from PaliDictionary"))[0][0]
            .toInt();
    }
    QTemporaryDir m_dir;
};

TEST_F(DamagedDpdPackageTest, IsRefusedBeforeAnyFileIsTouched) {
    DataBuilder(options()).build();
    ASSERT_EQ(entriesBuilt(), test::kDpdFixtureEntries);
    {
        const Database db(kAncillaryFile, out());
        db.execute(QStringLiteral("insert into SavedWord (SavedWordID, Pali) values (1, 'dhamma')"));
    }
    const std::string before = folderSnapshot(out());
    const char* const pali = "ms-dpd/dpd/definition-pali.mjs";
    const char* const index = "ms-dpd/dpd/index.mjs";
    const struct {
        const char* what;
        const char* file; // the file damaged, which the refusal names
        QByteArray text;
        const char* says;
    } cases[] = {
        {"the definitions reduced to an empty object", pali, "export const DEF_PALI={}\n", "holds 0 entries"},
        {"the definitions cut short", pali, cutShort(fixtureFile(pali), 8), "holds 8 entries"},
        {"a form index naming many ids that no entry has", index, indexWithUnknownIds(500),
         "names 500 entry ids"},
    };
    const QString freshOut = m_dir.filePath(QStringLiteral("fresh"));
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        const QString damaged = packageFile(bad.file);
        const QByteArray kept = fixtureFile(bad.file);
        writeBytes(damaged, bad.text);
        try {
            DataBuilder(options()).build();
            ADD_FAILURE() << "the package was accepted";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().startsWith(damaged)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QLatin1StringView(bad.says)))
                << error.message().toStdString();
        }
        // The command says the same and ends with an error code.
        const ToolRun run = runBuildTool({QStringLiteral("--sources"), sources(), QStringLiteral("--canon"),
                                          test::canonSample(), QStringLiteral("--dpd"), package(),
                                          QStringLiteral("--out"), freshOut});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(damaged)) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(freshOut));
        writeBytes(damaged, kept);

        EXPECT_EQ(folderSnapshot(out()), before);
        EXPECT_FALSE(QFileInfo::exists(out().filePath(QStringLiteral(".kelvara-build-new"))));
        EXPECT_TRUE(DataBuilder(options()).isCurrent());
    }
}

// The entries are counted against the pinned version's count that the sources state, so that a
// later version, which holds more, builds, and one far short of it does not.
TEST_F(DamagedDpdPackageTest, EntriesAreCountedAgainstThePinnedVersionOfTheSources) {
    const struct {
        int pinnedEntries;
        bool builds;
    } cases[] = {
        {test::kDpdFixtureEntries, true},
        {12, true}, // the package is a later version
        {test::kDpdFixtureEntries + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pinnedEntries);
        test::statePinnedEntries(sources(), c.pinnedEntries);
        if (c.builds) {
            EXPECT_NO_THROW(DataBuilder(options()).build());
            EXPECT_EQ(entriesBuilt(), test::kDpdFixtureEntries);
        } else {
            EXPECT_THROW(DataBuilder(options()).build(), DatabaseError);
        }
    }
}

// ---- the shipped data ----

// With no options the command builds from the repository's sources, the full Canon counts
// included: a clone needs nothing from outside.
TEST(ShippedData, CommandBuildsTheFullCanonCountsWithoutOptions) {
    if (qEnvironmentVariableIsEmpty("KELVARA_SOURCE_DIR")) {
        GTEST_SKIP() << "KELVARA_SOURCE_DIR is not set";
    }
    QTemporaryDir dir;
    const ToolRun run = runBuildTool({QStringLiteral("--out"), dir.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("CanonWord.mdb: 150738 rows"))) << run.out.toStdString();
    EXPECT_EQ(Database(kCanonWordFile, QDir(dir.path()))
                  .query(QStringLiteral("select count(*) from CanonWord"))[0][0]
                  .toInt(),
              150738);
    EXPECT_EQ(canonCounts(dir.path(), QStringLiteral("dhammo")),
              (QVector<int>{177, 242, 180, 642, 601, 229, 13001}));
    EXPECT_EQ(canonCounts(dir.path(), QStringLiteral("bhikkhave")),
              (QVector<int>{927, 2597, 6363, 9943, 1286, 5236, 252}));
    EXPECT_GT(Database(kDictionaryFile, QDir(dir.path()))
                  .query(QStringLiteral("select count(*) from PaliDictionary"))[0][0]
                  .toInt(),
              0);
    EXPECT_TRUE(DataBuilder({repositoryFile("data"), QString(), dir.path()}).isCurrent());
}

// The small Canon file of the tests stands in for the full counts, so it may hold only their rows.
TEST(ShippedData, CanonSampleRowsAreThoseOfTheFullCounts) {
    if (qEnvironmentVariableIsEmpty("KELVARA_SOURCE_DIR")) {
        GTEST_SKIP() << "KELVARA_SOURCE_DIR is not set";
    }
    const TableLayout& table = tableLayout(QStringLiteral("CanonWord"));
    QHash<QString, QVariantList> full;
    for (const QVariantList& row : readTsvFolder(repositoryFile("data/CanonWord"), table)) {
        full.insert(row[0].toString(), row);
    }
    ASSERT_EQ(full.size(), 150738);
    const QVector<QVariantList> sample =
        readTsvFile(repositoryFile("tests/tools/canon-sample/sample.tsv"), table);
    ASSERT_GT(sample.size(), 50);
    for (const QVariantList& row : sample) {
        EXPECT_EQ(full.value(row[0].toString()), row) << toDisplay(row[0].toString()).toStdString();
    }
}

} // namespace
