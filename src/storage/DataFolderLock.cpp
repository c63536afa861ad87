#include "storage/DataFolderLock.h"

#include "storage/DatabaseError.h"

#include <QDir>

namespace kelvara {

const QString& DataFolderLock::fileName() {
    static const QString name = QStringLiteral(".kelvara-lock");
    return name;
}

namespace {

QString lockPath(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        throw DatabaseError(
            QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder)));
    }
    return QDir(folder).filePath(DataFolderLock::fileName());
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder, std::chrono::milliseconds wait)
    : m_lock(lockPath(folder)) {
    // A holder is stale only when its process is gone: a refresh may take long, and by age alone a
    // live one would be taken over.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock(static_cast<int>(wait.count()))) {
        return;
    }
    const QString where = QDir::toNativeSeparators(folder);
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
