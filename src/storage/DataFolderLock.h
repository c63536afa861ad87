#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <functional>

namespace kelvara {

// The program holding a data folder's lock, as its lock file names it.
struct LockHolder {
    QString application; // empty when the file does not say
    qint64 process = 0;
    QString folder; // the data folder, as the user reads it
};

// Told while a start waits for a live holder of the lock: once the wait has lasted half a second,
// then about ten times a second until the lock is taken or the wait ends. A windowed program keeps its
// windows alive meanwhile; the callback runs on the waiting thread.
using LockWaiting = std::function<void(const LockHolder& holder)>;

// What a waiting start says: which program, which process, which folder.
QString lockWaitText(const LockHolder& holder);

// Held while new data is put in a data folder: the data builder and a program filling the user's
// copy on its start take it, so two programs never replace one folder's files at once, and the
// second finds the folder as the first left it. A lock left by a program that was killed is taken
// over at once, and so is a lock file that names no holder (empty or unreadable, as a power cut
// leaves it) unless a live program is writing it that moment; an empty folder of the lock's name is
// removed, one holding files is refused at once. A live holder is waited for, up to `wait`, and
// `waiting` is told meanwhile. Failing to take it is a DatabaseError.
class DataFolderLock {
public:
    static constexpr std::chrono::milliseconds kDefaultWait = std::chrono::minutes(5);

    // Makes `folder` when it is missing, then locks it.
    explicit DataFolderLock(const QString& folder, std::chrono::milliseconds wait = kDefaultWait,
                            const LockWaiting& waiting = {});
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // The lock file's name inside the folder.
    static const QString& fileName();

private:
    QLockFile m_lock;
};

} // namespace kelvara
