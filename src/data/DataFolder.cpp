/*
 * Chooses the folder the program works in. The current folder wins when it holds all three
 * database files, or when the installed folder beside the program does not. Otherwise a per-user
 * data folder is used: it is filled from the installed folder when files are missing or its data
 * stamp differs, then made the current folder, and failing to switch ends in a DatabaseError.
 */
#include "data/DataFolder.h"

#include "data/DataRefresh.h"
#include "data/Database.h"
#include "data/DatabaseError.h"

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

QString openDataFolder(const QString& programFolder) {
    const QString current = QDir::currentPath();
    const QString installed = installedDataFolder(programFolder);
    if (holdsDatabases(current) || !holdsDatabases(installed)) {
        return current;
    }
    const QString user = userDataFolder();
    if (!holdsDatabases(user) || readDataStamp(user) != readDataStamp(installed)) {
        refreshDatabases(installed, user, Transfer::Copy);
    }
    if (!QDir::setCurrent(user)) {
        throw DatabaseError(QStringLiteral("Cannot work in the folder %1").arg(user));
    }
    return user;
}

} // namespace kelvara
