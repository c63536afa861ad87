// The lock of a data folder beyond its holder: what a power cut or a stray folder leaves in the lock
// file's place is dealt with at once, and a start waiting for a live holder is told who holds it,
// whose lock file is never taken, even while it is empty.
#include "storage/DataFolderLock.h"
#include "storage/DatabaseError.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kelvara;

namespace {

QString lockIn(const QTemporaryDir& folder) {
    return folder.filePath(DataFolderLock::fileName());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file as a power cut leaves it: written some time before the next start.
void writeOldFile(const QString& path, const QByteArray& bytes) {
    writeFile(path, bytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
}

struct LeftBehind {
    const char* name;
    std::function<void(const QString& path)> make;
};

// A child process that holds the folder's lock until the test closes `release`.
class LiveHolder {
public:
    explicit LiveHolder(const QString& folder) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            return;
        }
        m_child = ::fork();
        if (m_child == 0) {
            ::close(release[1]);
            QLockFile lock(QDir(folder).filePath(DataFolderLock::fileName()));
            const bool locked = lock.tryLock(0);
            ::write(ready[1], locked ? "y" : "n", 1);
            char ignored = 0;
            ::read(release[0], &ignored, 1); // returns when the test closes its end
            ::_exit(locked ? 0 : 1);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char answer = 0;
        m_holding = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~LiveHolder() { end(); }
    LiveHolder(const LiveHolder&) = delete;
    LiveHolder& operator=(const LiveHolder&) = delete;

    bool holding() const { return m_holding; }
    pid_t process() const { return m_child; }
    void end() {
        if (m_release >= 0) {
            ::close(m_release);
            m_release = -1;
            ::waitpid(m_child, nullptr, 0);
        }
    }

private:
    pid_t m_child = -1;
    int m_release = -1;
    bool m_holding = false;
};

// Locks a folder where `left` was left: at once, with no holder waited for.
void expectTakenAtOnce(const LeftBehind& left) {
    SCOPED_TRACE(left.name);
    QTemporaryDir folder;
    left.make(lockIn(folder));
    bool told = false;
    QElapsedTimer timer;
    timer.start();
    EXPECT_NO_THROW(
        DataFolderLock(folder.path(), std::chrono::seconds(5), [&told](const LockHolder&) { told = true; }));
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(told) << "a holder was waited for";
}

// Waits `wait` for the lock of `folder`, which must stay held; returns the holder the wait was told
// of last, and in `firstTold` when it was first told (-1: never).
LockHolder waitInVain(const QString& folder, std::chrono::milliseconds wait, qint64& firstTold) {
    QElapsedTimer timer;
    timer.start();
    firstTold = -1;
    LockHolder told;
    const auto tell = [&](const LockHolder& who) {
        if (firstTold < 0) {
            firstTold = timer.elapsed();
        }
        told = who;
    };
    EXPECT_THROW(DataFolderLock(folder, wait, tell), DatabaseError);
    return told;
}

} // namespace

TEST(DataFolderLockTest, WhatAPowerCutOrAStrayFolderLeavesIsTakenOverAtOnce) {
    const LeftBehind cases[] = {
        {"an empty lock file", [](const QString& path) { writeOldFile(path, {}); }},
        {"a lock file of zero bytes written",
         [](const QString& path) { writeOldFile(path, QByteArray(64, '\0')); }},
        {"a lock file of other text", [](const QString& path) { writeOldFile(path, "not a lock\n"); }},
        {"an empty folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
    };
    for (const LeftBehind& left : cases) {
        expectTakenAtOnce(left);
    }
}

TEST(DataFolderLockTest, AFolderHoldingFilesInTheLocksPlaceIsRefusedAtOnce) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkdir(lockIn(folder)));
    const QString kept = QDir(lockIn(folder)).filePath(QStringLiteral("notes.txt"));
    writeFile(kept, "mine");
    QElapsedTimer timer;
    timer.start();
    try {
        const DataFolderLock lock(folder.path(), std::chrono::seconds(5));
        FAIL() << "locked over a folder of files";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(folder.path()) &&
                    error.message().contains(DataFolderLock::fileName()))
            << error.message().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(QFile::exists(kept));
}

TEST(DataFolderLockTest, AStartWaitingForALiveHolderIsToldWhoHoldsIt) {
    QTemporaryDir folder;
    LiveHolder holder(folder.path());
    ASSERT_TRUE(holder.holding());
    qint64 firstTold = -1;
    const LockHolder told = waitInVain(folder.path(), std::chrono::milliseconds(1500), firstTold);
    ASSERT_GE(firstTold, 0) << "the start was not told that it waits";
    EXPECT_LT(firstTold, 1000);
    EXPECT_EQ(told.process, holder.process());
    EXPECT_EQ(told.folder, QDir::toNativeSeparators(folder.path()));
    const QString text = lockWaitText(told);
    EXPECT_TRUE(text.contains(QString::number(holder.process())) && text.contains(folder.path()))
        << text.toStdString();

    // Emptied while its holder lives (as it is for a moment while the holder writes it), the lock
    // file is still the holder's.
    ASSERT_TRUE(QFile::resize(lockIn(folder), 0));
    EXPECT_THROW(DataFolderLock(folder.path(), std::chrono::milliseconds(500)), DatabaseError);

    holder.end();
    EXPECT_NO_THROW(DataFolderLock(folder.path(), std::chrono::seconds(5)));
}

// A live holder makes its lock file empty and writes its line a moment later: a start that finds
// the file empty just then waits, and takes the file only once it is old enough to be a power cut's.
TEST(DataFolderLockTest, AnEmptyLockFileJustMadeIsWaitedFor) {
    QTemporaryDir folder;
    writeFile(lockIn(folder), {});
    qint64 firstTold = -1;
    waitInVain(folder.path(), std::chrono::milliseconds(800), firstTold);
    EXPECT_TRUE(QFileInfo::exists(lockIn(folder))) << "a holder's new lock file was removed";
    QElapsedTimer timer;
    timer.start();
    EXPECT_NO_THROW(DataFolderLock(folder.path(), std::chrono::seconds(10)));
    EXPECT_LT(timer.elapsed(), 5000);
}
