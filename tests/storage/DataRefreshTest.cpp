#include "storage/DataRefresh.h"
#include "storage/DataFolder.h"
#include "storage/DataFolderLock.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Schema.h"
#include "support/ToolProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kelvara;
using kelvara::test::SmallTmpfs;

namespace {

// A data folder whose every file says which `version` of the data it is: the meaning of its one
// dictionary entry, the count of its one Canon form, the ending of its one noun inflection, and its
// stamp.
void makeDataFolder(const QString& path, const QString& version, int count) {
    ASSERT_TRUE(QDir().mkpath(path));
    const QDir folder(path);
    for (const QString& file : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        QFile::remove(folder.filePath(file));
        Database db = Database::create(folder.filePath(file));
        createSchema(db, file);
    }
    Database(kDictionaryFile, folder)
        .execute(QStringLiteral("insert into PaliDictionary (Pali, Defn, Meaning) values ('dhamma', 1, ?)"),
                 {version});
    Database(kCanonWordFile, folder)
        .execute(QStringLiteral("insert into CanonWord (PaliWord, Digha) values ('dhammo', ?)"), {count});
    const Database ancillary(kAncillaryFile, folder);
    ancillary.execute(
        QStringLiteral("insert into NounInflection (InflectNounGroup, CaseID, CaseSeq, Inflection) "
                       "values ('am', 0, 1, ?), ('am', 1, 1, 'aa')"),
        {version});
    writeDataStamp(path, version);
}

// What a data folder holds, in one line: the version each file says, the saved words and the
// rows of CanonWordFound.
std::string contents(const QString& path) {
    const QDir folder(path);
    QStringList parts;
    parts << Database(kDictionaryFile, folder)
                 .query(QStringLiteral("select Meaning from PaliDictionary"))[0][0]
                 .toString();
    parts << Database(kCanonWordFile, folder)
                 .query(QStringLiteral("select Digha from CanonWord"))[0][0]
                 .toString();
    const Database ancillary(kAncillaryFile, folder);
    const Rows endings =
        ancillary.query(QStringLiteral("select Inflection from NounInflection order by CaseID"));
    parts << QString::number(endings.count()) + QStringLiteral(" endings, ") + endings[0][0].toString();
    QStringList saved;
    for (const auto& row :
         ancillary.query(QStringLiteral("select SavedWordID, Pali from SavedWord")).values) {
        saved << row[0].toString() + u':' + row[1].toString();
    }
    parts << QStringLiteral("saved ") + saved.join(u',');
    parts << QStringLiteral("found ") +
                 QString::number(ancillary.query(QStringLiteral("select * from CanonWordFound")).count());
    parts << QStringLiteral("stamp ") + readDataStamp(path);
    return parts.join(QStringLiteral(" | ")).toStdString();
}

void saveWords(const QString& path) {
    const Database db(kAncillaryFile, QDir(path));
    db.execute(
        QStringLiteral("insert into SavedWord (SavedWordID, Pali, Defn, Meaning) values (1, 'dhamma', 1, "
                       "'kept'), (2, 'buddha', 1, 'also kept')"));
    db.execute(QStringLiteral("insert into CanonWordFound (PaliWord, Total) values ('dhammo', 28)"));
}

// The files a refresh writes on its way and must not leave behind.
QStringList leftovers(const QString& path) {
    return QDir(path).entryList({QStringLiteral("*.new*"), QStringLiteral("*-journal")},
                                QDir::Files | QDir::Hidden);
}

class DataRefreshTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString from() const { return m_dir.filePath(QStringLiteral("from")); }
    QString to() const { return m_dir.filePath(QStringLiteral("to")); }
    QTemporaryDir m_dir;
};

struct TransferCase {
    const char* name;
    Transfer transfer;
    bool sourceStays;
};

class DataRefreshTransferTest : public DataRefreshTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(DataRefreshTransferTest, FillsAnEmptyFolderThenReplacesTheDataAndKeepsTheSavedWords) {
    makeDataFolder(from(), QStringLiteral("v1"), 10);
    QStringList placed;
    refreshDatabases(from(), to(), GetParam().transfer, [&](const QString& file) { placed << file; });
    EXPECT_EQ(contents(to()), "v1 | 10 | 2 endings, v1 | saved  | found 0 | stamp v1");
    EXPECT_EQ(placed.join(u' ').toStdString(), "Ancillary.mdb Dictionary.mdb CanonWord.mdb");
    EXPECT_EQ(QFile::exists(QDir(from()).filePath(kDictionaryFile)), GetParam().sourceStays);

    saveWords(to());
    makeDataFolder(from(), QStringLiteral("v2"), 20);
    refreshDatabases(from(), to(), GetParam().transfer);
    EXPECT_EQ(contents(to()), "v2 | 20 | 2 endings, v2 | saved 1:dhamma,2:buddha | found 1 | stamp v2");
    EXPECT_EQ(leftovers(to()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Transfers, DataRefreshTransferTest,
                         ::testing::Values(TransferCase{"Copy", Transfer::Copy, true},
                                           TransferCase{"Move", Transfer::Move, false}),
                         [](const ::testing::TestParamInfo<TransferCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

// A source that fails half-way (a table missing from its Ancillary.mdb, a damaged file) or that
// lacks a file: the old data stays whole, saved words and stamp included, and no new file is left.
TEST_F(DataRefreshTest, FailureLeavesTheOldDataWhole) {
    const struct {
        const char* what;
        std::function<void(const QDir&)> spoil;
    } cases[] = {
        {"a read-only table missing",
         [](const QDir& source) {
             Database(kAncillaryFile, source).execute(QStringLiteral("drop table IrregularVerb"));
         }},
        {"Ancillary.mdb not a database",
         [](const QDir& source) {
             QFile file(source.filePath(kAncillaryFile));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(QByteArray(4096, 'x'));
         }},
        {"CanonWord.mdb missing", [](const QDir& source) { QFile::remove(source.filePath(kCanonWordFile)); }},
        {"CanonWord.mdb cut short",
         [](const QDir& source) {
             QFile file(source.filePath(kCanonWordFile));
             ASSERT_TRUE(file.resize(file.size() / 2));
         }},
        {"Dictionary.mdb without its table",
         [](const QDir& source) {
             Database(kDictionaryFile, source).execute(QStringLiteral("drop table PaliDictionary"));
         }},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        QDir(to()).removeRecursively();
        makeDataFolder(from(), QStringLiteral("v1"), 10);
        refreshDatabases(from(), to(), Transfer::Copy);
        saveWords(to());
        const std::string before = contents(to());

        makeDataFolder(from(), QStringLiteral("v2"), 20);
        bad.spoil(QDir(from()));
        EXPECT_THROW(refreshDatabases(from(), to(), Transfer::Copy), DatabaseError);
        // The Ancillary transaction rolled back and the new whole files were never renamed; only
        // the stamp may be gone, so that the next start tries again.
        const std::string after = contents(to());
        EXPECT_EQ(after.substr(0, after.rfind(" | stamp")), before.substr(0, before.rfind(" | stamp")));
        EXPECT_EQ(leftovers(to()), QStringList());
        EXPECT_NE(readDataStamp(to()), QStringLiteral("v2"));
    }
}

// A refresh that was killed leaves its new files (under its own names, or those of an older version
// of the program); the next one clears them before it writes.
TEST_F(DataRefreshTest, ClearsWhatAKilledRefreshLeft) {
    makeDataFolder(from(), QStringLiteral("v1"), 10);
    ASSERT_TRUE(QDir().mkpath(to()));
    for (const char* name : {"Dictionary.mdb.new", "Dictionary.mdb.new-journal", "CanonWord.mdb.new-wal",
                             "Dictionary.mdb.4242.new", "CanonWord.mdb.4242.new-journal"}) {
        QFile file(QDir(to()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left by a killed refresh");
    }
    refreshDatabases(from(), to(), Transfer::Copy);
    EXPECT_EQ(contents(to()), "v1 | 10 | 2 endings, v1 | saved  | found 0 | stamp v1");
    EXPECT_EQ(leftovers(to()), QStringList());
}

// A disk that fills part-way through a copy is reported with the system's reason, and the old data
// stays.
TEST_F(DataRefreshTest, FullDiskIsReportedWithTheSystemsReason) {
    const SmallTmpfs disk(QStringLiteral("256k"));
    if (disk.path().isEmpty()) {
        GTEST_SKIP() << "mounting a small tmpfs needs root and mount(8)";
    }
    const QString target = QDir(disk.path()).filePath(QStringLiteral("kelvara"));
    makeDataFolder(from(), QStringLiteral("v1"), 10);
    refreshDatabases(from(), target, Transfer::Copy);
    const std::string before = contents(target);
    makeDataFolder(from(), QStringLiteral("v2"), 20);
    Database(kDictionaryFile, QDir(from())).execute(QStringLiteral("create table Padding (Bytes blob)"));
    Database(kDictionaryFile, QDir(from()))
        .execute(QStringLiteral("insert into Padding values (zeroblob(400000))"));
    try {
        refreshDatabases(from(), target, Transfer::Copy);
        FAIL() << "a copy larger than the disk was reported done";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().endsWith(QStringLiteral(": No space left on device")))
            << error.message().toStdString();
    }
    EXPECT_EQ(contents(target), before);
    EXPECT_EQ(leftovers(target), QStringList());
}

// The lock of a data folder: a live holder is waited for and then named; a holder that was killed
// is taken over at once.
TEST_F(DataRefreshTest, FolderLockWaitsForALiveHolderAndTakesOverADeadOne) {
    {
        const DataFolderLock held(to());
        try {
            const DataFolderLock second(to(), std::chrono::milliseconds(200));
            FAIL() << "a held lock was taken twice";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(to())))
                << error.message().toStdString();
        }
    }
    // A child process takes the lock and ends without releasing it, as a killed program does.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(QDir(to()).filePath(DataFolderLock::fileName()));
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not take the lock";
    ASSERT_TRUE(QFile::exists(QDir(to()).filePath(DataFolderLock::fileName())));
    QElapsedTimer timer;
    timer.start();
    EXPECT_NO_THROW(DataFolderLock(to(), std::chrono::seconds(5)));
    EXPECT_LT(timer.elapsed(), 2000) << "the dead holder's lock was waited on";
}

TEST_F(DataRefreshTest, CopyOfAReadOnlyInstallIsTheUsersToWrite) {
    makeDataFolder(from(), QStringLiteral("v1"), 10);
    for (const QString& file : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        QFile::setPermissions(QDir(from()).filePath(file),
                              QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    refreshDatabases(from(), to(), Transfer::Copy);
    for (const QString& file : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        EXPECT_TRUE(QFile::permissions(QDir(to()).filePath(file)) & QFileDevice::WriteOwner)
            << file.toStdString();
    }
}

// The folder the program works in: the working directory when it holds the data, else the user's
// copy of an installed data folder, refreshed when its stamp differs.
class DataFolderTest : public DataRefreshTest {
protected:
    void SetUp() override {
        DataRefreshTest::SetUp();
        m_previousDir = QDir::currentPath();
        m_previousXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg"))));
        // The program's folder bin/ beside share/kelvara, as an install lays them out.
        ASSERT_TRUE(QDir().mkpath(program()));
        ASSERT_TRUE(QDir().mkpath(work()));
        ASSERT_TRUE(QDir::setCurrent(work()));
    }
    void TearDown() override {
        QDir::setCurrent(m_previousDir);
        qputenv("XDG_DATA_HOME", m_previousXdg);
    }
    QString program() const { return m_dir.filePath(QStringLiteral("usr/bin")); }
    QString installed() const { return m_dir.filePath(QStringLiteral("usr/share/kelvara")); }
    QString user() const { return m_dir.filePath(QStringLiteral("xdg/kelvara")); }
    QString work() const { return m_dir.filePath(QStringLiteral("work")); }
    QString m_previousDir;
    QByteArray m_previousXdg;
};

TEST_F(DataFolderTest, InstalledProgramWorksInTheUsersCopyRefreshedWhenTheStampDiffers) {
    EXPECT_EQ(installedDataFolder(program()), installed());
    EXPECT_EQ(userDataFolder(), user());
    makeDataFolder(installed(), QStringLiteral("v1"), 10);

    EXPECT_EQ(openDataFolder(program()), user());
    EXPECT_EQ(QDir::currentPath(), user());
    EXPECT_EQ(contents(user()), "v1 | 10 | 2 endings, v1 | saved  | found 0 | stamp v1");
    saveWords(user());

    // The same installed data: the user's copy is used as it is.
    ASSERT_TRUE(QDir::setCurrent(work()));
    Database(kDictionaryFile, QDir(user()))
        .execute(QStringLiteral("update PaliDictionary set Meaning = 'mine'"));
    EXPECT_EQ(openDataFolder(program()), user());
    EXPECT_EQ(contents(user()), "mine | 10 | 2 endings, v1 | saved 1:dhamma,2:buddha | found 1 | stamp v1");

    // An upgrade brought other data.
    ASSERT_TRUE(QDir::setCurrent(work()));
    makeDataFolder(installed(), QStringLiteral("v2"), 20);
    EXPECT_EQ(openDataFolder(program()), user());
    EXPECT_EQ(contents(user()), "v2 | 20 | 2 endings, v2 | saved 1:dhamma,2:buddha | found 1 | stamp v2");

    // A user's file lost: filled again.
    ASSERT_TRUE(QDir::setCurrent(work()));
    QFile::remove(QDir(user()).filePath(kCanonWordFile));
    EXPECT_EQ(openDataFolder(program()), user());
    EXPECT_EQ(contents(user()), "v2 | 20 | 2 endings, v2 | saved 1:dhamma,2:buddha | found 1 | stamp v2");
}

TEST_F(DataFolderTest, WorkingDirectoryWithTheDataOrNoInstallStaysAsItIs) {
    // No installed data beside the program (a build tree): the working directory stays, even empty.
    EXPECT_EQ(openDataFolder(program()), work());
    EXPECT_FALSE(QFileInfo::exists(user()));

    // A working directory that holds the three files is used, installed data or not.
    makeDataFolder(installed(), QStringLiteral("v2"), 20);
    makeDataFolder(work(), QStringLiteral("own"), 5);
    EXPECT_EQ(openDataFolder(program()), work());
    EXPECT_EQ(QDir::currentPath(), work());
    EXPECT_EQ(contents(work()), "own | 5 | 2 endings, own | saved  | found 0 | stamp own");
    EXPECT_FALSE(QFileInfo::exists(user()));
}

} // namespace
