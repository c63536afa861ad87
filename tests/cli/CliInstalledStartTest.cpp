// The built kelvara-cli installed as a package lays it out (bin/ beside share/kelvara), started as
// separate processes on the user's data folder: starts at the same time, a start killed while it
// copies, a damaged copy, and file arguments read against the folder the user ran it in.
#include "storage/DataRefresh.h"
#include "storage/Database.h"
#include "storage/DatabaseCheck.h"
#include "support/FixtureFolder.h"
#include "support/SmallDictionary.h"
#include "support/ToolProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

// The files of `name` being written in `folder` (`name`*.new), with their inode numbers.
QSet<quint64> newFiles(const QDir& folder, const QString& name) {
    QSet<quint64> inodes;
    for (const QString& file : folder.entryList({name + u"*.new"_s}, QDir::Files)) {
        struct stat info {};
        if (::stat(QFile::encodeName(folder.filePath(file)).constData(), &info) == 0) {
            inodes.insert(info.st_ino);
        }
    }
    return inodes;
}

// Waits up to `ms` milliseconds for `seen` to hold.
bool waitFor(const std::function<bool()>& seen, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!seen()) {
        if (waited.elapsed() > ms) {
            return false;
        }
        QThread::usleep(100);
    }
    return true;
}

// Large files, so that copying each takes long enough to be caught at it.
void padInstalledFiles(const QString& installed) {
    for (const QString& file : {kDictionaryFile, kCanonWordFile}) {
        const Database db(file, QDir(installed));
        db.execute(u"create table Padding (Bytes blob)"_s);
        db.execute(u"insert into Padding values (zeroblob(200000000))"_s);
    }
}

class InstalledStart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        for (const QString& folder : {bin(), installed(), work()}) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        ASSERT_TRUE(QFile::copy(QStringLiteral(KELVARA_CLI_PATH), tool()));
        ASSERT_TRUE(QFile::setPermissions(tool(), QFile::permissions(tool()) | QFileDevice::ExeOwner));
        // The installed data: made in the fixture folder, then copied beside the tool.
        m_data.createDictionary(smallDictionary());
        m_data.createAncillary();
        m_data.createCanonWord({canonRow(u"dhammo"_s, {1, 2, 0, 0, 0, 0, 0})}, CanonIndex::IndexedAfterRows);
        for (const QString& file : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
            ASSERT_TRUE(QFile::copy(m_data.filePath(file), QDir(installed()).filePath(file)));
        }
        writeDataStamp(installed(), u"v1"_s);
        m_environment.insert(u"XDG_DATA_HOME"_s, m_root.filePath(u"xdg"_s));
        m_environment.insert(u"HOME"_s, m_root.filePath(u"home"_s));
    }

    QString bin() const { return m_root.filePath(u"usr/bin"_s); }
    QString tool() const { return QDir(bin()).filePath(u"kelvara-cli"_s); }
    QString installed() const { return m_root.filePath(u"usr/share/kelvara"_s); }
    QString user() const { return m_root.filePath(u"xdg/kelvara"_s); }
    QString work() const { return m_root.filePath(u"home/work"_s); }

    std::unique_ptr<QProcess> start(const QStringList& args) const {
        return startTool(tool(), args, work(), m_environment);
    }
    ToolRun run(const QStringList& args) const { return finish(*start(args)); }

    // The user's copy is whole: every file passes SQLite's check, and nothing half-written is left.
    void expectWholeCopy(const std::string& when) const {
        const QDir folder(user());
        for (const QString& file : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
            EXPECT_EQ(databaseDamage(folder.filePath(file), file), QString())
                << when << ": " << file.toStdString();
        }
        EXPECT_EQ(folder.entryList({u"*.new*"_s}, QDir::Files | QDir::Hidden), QStringList()) << when;
        EXPECT_EQ(readDataStamp(user()), readDataStamp(installed())) << when;
        const ToolRun usage = run({"usage", "dhammo"});
        EXPECT_EQ(usage.exitCode, 0) << when << ": " << usage.err;
    }

    // Saves a word, makes the installed data large and newer, and starts a first program; returns it
    // once it is seen copying CanonWord.mdb, or null when it is not seen at that.
    std::unique_ptr<QProcess> startCopyingLargeData() const {
        EXPECT_EQ(run({"saved", "add", "dhamma", "1"}).exitCode, 0);
        padInstalledFiles(installed());
        writeDataStamp(installed(), u"v2"_s);
        auto first = start({"saved", "list"});
        if (!waitFor([&] { return !newFiles(QDir(user()), kCanonWordFile).isEmpty(); }, 20000)) {
            return nullptr;
        }
        return first;
    }

    // The word saved at the start of a test is still in the list, and the copy is whole.
    void expectSavedWordInAWholeCopy(const std::string& when) const {
        const ToolRun listed = run({"--json", "saved", "list"});
        EXPECT_EQ(listed.exitCode, 0) << when << ": " << listed.err;
        EXPECT_NE(listed.out.find("\"Pali\":\"dhamma\""), std::string::npos) << when << ": " << listed.out;
        expectWholeCopy(when);
    }

    QTemporaryDir m_root;
    FixtureFolder m_data;
    QProcessEnvironment m_environment;
};

// Two programs started at once on a fresh, then on an outdated, user folder: the second waits for
// the first and finds the data current. Ten pairs.
TEST_F(InstalledStart, StartsAtTheSameTimeBothSucceed) {
    for (int pair = 0; pair < 10; ++pair) {
        const bool fresh = pair % 2 == 0;
        if (fresh) {
            ASSERT_TRUE(QDir(user()).removeRecursively());
        } else {
            writeDataStamp(installed(), u"v%1"_s.arg(pair)); // an upgrade brought other data
        }
        auto first = start({"saved", "list"});
        auto second = start({"saved", "list"});
        for (QProcess* process : {first.get(), second.get()}) {
            const ToolRun result = finish(*process);
            EXPECT_EQ(result.exitCode, 0) << "pair " << pair << ": " << result.err;
            EXPECT_EQ(result.err, "") << "pair " << pair;
        }
        expectWholeCopy("pair " + std::to_string(pair));
    }
}

// A start killed while it copies, a second start waiting: the second makes a whole copy of its own,
// and the saved word survives.
TEST_F(InstalledStart, AStartKilledWhileCopyingLeavesNothingBroken) {
    auto first = startCopyingLargeData();
    ASSERT_TRUE(first) << "the first start was not seen copying";
    auto second = start({"--json", "saved", "list"});
    QThread::msleep(50);
    first->kill();
    first->waitForFinished();
    const ToolRun listed = finish(*second);
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_NE(listed.out.find("\"Pali\":\"dhamma\""), std::string::npos) << listed.out;
    expectWholeCopy("after the kill");
}

// A slow start overtaken by a second, which is then killed: held up (SIGSTOP) while it copies
// CanonWord.mdb, the first lets the second start copying Dictionary.mdb, is let go and finishes;
// then the second is killed. What the first put in place is its own whole copy, never the second's
// half-written file.
TEST_F(InstalledStart, AStartOvertakenAndKilledLeavesNothingBroken) {
    auto first = startCopyingLargeData();
    ASSERT_TRUE(first) << "the first start was not seen copying";
    const QDir folder(user());
    ASSERT_EQ(::kill(static_cast<pid_t>(first->processId()), SIGSTOP), 0);
    const QSet<quint64> firstsDictionary = newFiles(folder, kDictionaryFile);
    auto second = start({"saved", "list"});
    // A second that does not wait for the first starts copying Dictionary.mdb under a new inode.
    if (waitFor([&] { return !(newFiles(folder, kDictionaryFile) - firstsDictionary).isEmpty(); }, 3000)) {
        ASSERT_EQ(::kill(static_cast<pid_t>(second->processId()), SIGSTOP), 0);
    }
    ASSERT_EQ(::kill(static_cast<pid_t>(first->processId()), SIGCONT), 0);
    const ToolRun firstRun = finish(*first);
    EXPECT_EQ(firstRun.exitCode, 0) << firstRun.err;
    second->kill();
    second->waitForFinished();

    expectSavedWordInAWholeCopy("after the kill");
}

// A copied file that was cut short, under a stamp that says the copy is current, is copied again
// at the next start; the saved words stay.
TEST_F(InstalledStart, ACopyCutShortIsCopiedAgain) {
    ASSERT_EQ(run({"saved", "add", "dhamma", "1"}).exitCode, 0);
    QFile canon(QDir(user()).filePath(kCanonWordFile));
    ASSERT_TRUE(canon.resize(canon.size() / 2));
    expectSavedWordInAWholeCopy("after the repair");
}

// A file argument names a file in the folder the user ran the tool in, not in the data folder the
// tool works in.
TEST_F(InstalledStart, ExportWritesInTheFolderTheToolWasRunIn) {
    ASSERT_EQ(run({"saved", "add", "dhamma", "1"}).exitCode, 0);
    for (const char* command : {"export", "export-cards"}) {
        const QString name = u"mylist-%1.txt"_s.arg(QString::fromLatin1(command));
        const ToolRun exported = run({"saved", command, name});
        EXPECT_EQ(exported.exitCode, 0) << exported.err;
        EXPECT_TRUE(QFile::exists(QDir(work()).filePath(name))) << command;
        EXPECT_FALSE(QFile::exists(QDir(user()).filePath(name))) << command;
    }
}

} // namespace
} // namespace kelvara::cli::test
