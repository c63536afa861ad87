#include "saved/SavedListBackup.h"

#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"

#include <QDateTime>
#include <QFile>

namespace kelvara {

namespace {

// The backups in `folder`, oldest first: their names sort in the order they were made.
QStringList backups(const QDir& folder) {
    return folder.entryList({texts::kBackupPrefix + QStringLiteral("*.TXT")}, QDir::Files, QDir::Name);
}

} // namespace

QString backUpSavedList(const Rows& rows, const QDir& folder) {
    // The names sort in the order they were made: date, time and milliseconds, zero-padded.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString path = folder.filePath(texts::kBackupPrefix + stamp + QStringLiteral(".TXT"));
    for (int n = 2; QFile::exists(path); ++n) {
        path = folder.filePath(texts::kBackupPrefix + stamp + QStringLiteral("-%1.TXT").arg(n));
    }
    writeExportFile(path, formatSavedList(rows));

    QStringList kept = backups(folder);
    while (kept.size() > texts::kKeptBackups) {
        QFile::remove(folder.filePath(kept.takeFirst()));
    }
    return path;
}

QString newestBackup(const QDir& folder) {
    const QStringList found = backups(folder);
    return found.isEmpty() ? QString() : found.last();
}

} // namespace kelvara
