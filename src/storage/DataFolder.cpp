#include "storage/DataFolder.h"

#include "storage/DataFolderLock.h"
#include "storage/DataRefresh.h"
#include "storage/Database.h"
#include "storage/DatabaseCheck.h"
#include "storage/DatabaseError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelvara {

QString installedDataFolder(const QString& programFolder) {
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/kelvara")));
}

QString userDataFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("kelvara"));
}

bool holdsDatabases(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        if (!QFileInfo(dir.filePath(name)).isFile()) {
            return false;
        }
    }
    return true;
}

namespace {

// The user's copy serves as it is: all three files there, made from the installed data (the same
// stamp), and none of the copied files cut short or without its tables.
bool isCurrentCopy(const QString& user, const QString& installed) {
    if (!holdsDatabases(user) || readDataStamp(user) != readDataStamp(installed)) {
        return false;
    }
    const QDir folder(user);
    for (const QString& name : {kDictionaryFile, kCanonWordFile}) {
        if (!databaseShapeFault(folder.filePath(name), name).isEmpty()) {
            return false;
        }
    }
    return true;
}

} // namespace

QString openDataFolder(const QString& programFolder, const LockWaiting& waiting) {
    QString current = QDir::currentPath();
    const QString installed = installedDataFolder(programFolder);
    if (holdsDatabases(current) || !holdsDatabases(installed)) {
        return current;
    }
    QString user = userDataFolder();
    if (!isCurrentCopy(user, installed)) {
        const DataFolderLock lock(user, DataFolderLock::kDefaultWait, waiting);
        // Another program may have filled the folder while this one waited for the lock.
        if (!isCurrentCopy(user, installed)) {
            refreshDatabases(installed, user, Transfer::Copy);
        }
    }
    if (!QDir::setCurrent(user)) {
        throw DatabaseError(QStringLiteral("Cannot work in the folder %1").arg(user));
    }
    return user;
}

} // namespace kelvara
