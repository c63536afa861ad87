#include "saved/SavedListBackup.h"

#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"

#include <QDateTime>
#include <QFile>

namespace kelvara {

QString backUpSavedList(const Rows& rows, const QDir& folder) {
    // The names sort in the order they were made: date, time and milliseconds, zero-padded.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString path = folder.filePath(texts::kBackupPrefix + stamp + QStringLiteral(".TXT"));
    for (int n = 2; QFile::exists(path); ++n) {
        path = folder.filePath(texts::kBackupPrefix + stamp + QStringLiteral("-%1.TXT").arg(n));
    }
    writeExportFile(path, formatSavedList(rows));

    QStringList backups =
        folder.entryList({texts::kBackupPrefix + QStringLiteral("*.TXT")}, QDir::Files, QDir::Name);
    while (backups.size() > texts::kKeptBackups) {
        QFile::remove(folder.filePath(backups.takeFirst()));
    }
    return path;
}

} // namespace kelvara
