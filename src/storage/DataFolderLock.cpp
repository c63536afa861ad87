#include "storage/DataFolderLock.h"

#include "storage/DatabaseError.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <unistd.h>

namespace kelvara {

const QString& DataFolderLock::fileName() {
    static const QString name = QStringLiteral(".kelvara-lock");
    return name;
}

QString lockWaitText(const LockHolder& holder) {
    return QStringLiteral("Waiting for %1 (process %2), which is putting new data in %3.")
        .arg(holder.application.isEmpty() ? QStringLiteral("another program") : holder.application)
        .arg(holder.process)
        .arg(holder.folder);
}

namespace {

// How often a live holder is asked again, and the waiting start told.
constexpr std::chrono::milliseconds kPoll{100};
// A wait shorter than this (another start copying a small data folder) is not worth a word.
constexpr std::chrono::milliseconds kTellAfter{500};
// How long a lock file that names no holder may be a live holder's that has not written its line yet.
constexpr std::chrono::milliseconds kNewLockFile{2000};

QString lockPath(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        throw DatabaseError(
            QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder)));
    }
    return QDir(folder).filePath(DataFolderLock::fileName());
}

// A folder where the lock file goes: removed when empty (it holds nothing to lose); one holding
// files is the user's, not ours to remove, and no lock can be taken until it is moved.
void clearFolderInTheWay(const QString& path, const QString& where) {
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink()) {
        return;
    }
    if (!QDir().rmdir(path) && QFileInfo(path).isDir()) {
        throw DatabaseError(
            QStringLiteral("Cannot lock the folder %1: %2 in it is a folder that holds files, not a "
                           "lock file. Move what it holds elsewhere, remove it and try again.")
                .arg(where, DataFolderLock::fileName()));
    }
}

// A lock file of the user's own that the user cannot even open (its mode changed by hand) is no
// live holder's: the program makes it readable and writable for its user. Another user's is left.
bool removeUnopenable(const QString& path) {
    QFile file(path);
    const QFileInfo info(path);
    return info.isFile() && info.ownerId() == ::geteuid() && !file.open(QIODevice::ReadOnly) &&
           QFile::remove(path);
}

// Whether the file at `path` was written within kNewLockFile (or is dated in the future).
bool isNewFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.lastModified().msecsTo(QDateTime::currentDateTime()) < kNewLockFile.count();
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder, std::chrono::milliseconds wait,
                               const LockWaiting& waiting)
    : m_lock(lockPath(folder)) {
    // A holder is stale only when its process is gone: a refresh may take long, and by age alone a
    // live one would be taken over.
    m_lock.setStaleLockTime(0);
    const QString where = QDir::toNativeSeparators(folder);
    const QString path = QDir(folder).filePath(fileName());
    const QDeadlineTimer deadline(wait);
    const QDeadlineTimer tellFrom(kTellAfter);
    for (;;) {
        clearFolderInTheWay(path, where);
        if (m_lock.tryLock(0)) {
            return;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            break;
        }
        LockHolder holder{{}, 0, where};
        QString host;
        // A file that names no holder is what a power cut leaves. A live holder makes the file
        // empty and writes its line a moment later, without a system lock in between: a file
        // younger than kNewLockFile may be such a holder's, and is waited for instead.
        if (!m_lock.getLockInfo(&holder.process, &host, &holder.application) && !isNewFile(path) &&
            (m_lock.removeStaleLockFile() || removeUnopenable(path))) {
            continue;
        }
        if (deadline.hasExpired()) {
            break;
        }
        if (waiting && tellFrom.hasExpired()) {
            waiting(holder);
        }
        QThread::msleep(static_cast<unsigned long>(kPoll.count()));
    }
    switch (m_lock.error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host;
        QString application;
        m_lock.getLockInfo(&pid, &host, &application);
        throw DatabaseError(
            QStringLiteral("Another program (%1, process %2) is putting new data in %3 and has "
                           "not finished. Try again when it has.")
                .arg(application.isEmpty() ? QStringLiteral("unknown") : application)
                .arg(pid)
                .arg(where));
    }
    case QLockFile::PermissionError:
        throw DatabaseError(
            QStringLiteral("Cannot lock the folder %1: the system refused to create a file in it.")
                .arg(where));
    default:
        throw DatabaseError(QStringLiteral("Cannot lock the folder %1.").arg(where));
    }
}

} // namespace kelvara
