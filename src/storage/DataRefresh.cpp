#include "storage/DataRefresh.h"

#include "storage/Database.h"
#include "storage/DatabaseCheck.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseFault.h"
#include "storage/FileWrite.h"
#include "storage/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace kelvara {

namespace {

// A file and the journals SQLite may have left beside it; returns those that remain.
QStringList removeWithJournals(const QString& path) {
    QStringList remaining;
    for (const QString& suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile file(path + suffix);
        if (file.exists() && !file.remove()) {
            remaining.append(file.fileName());
        }
    }
    return remaining;
}

// The name this process writes a whole file under before it renames it over `name`: a name of its
// own, so that no other program's half-written file is ever taken for it.
QString newFileName(const QString& name) {
    return QStringLiteral("%1.%2.new").arg(name).arg(QCoreApplication::applicationPid());
}

// What earlier refreshes that were killed left of `name` in `folder` (their new files and the
// journals SQLite would roll back into the next file of that name); the caller holds the folder's
// lock, so no live program is writing them.
void removeLeftovers(QDir folder, const QString& name) {
    // writeFileSafely writes "<target>.XXXXXX" first: the last pattern is what it leaves when killed.
    const QStringList patterns{name + QStringLiteral(".new"), name + QStringLiteral(".new-*"),
                               name + QStringLiteral(".*.new"), name + QStringLiteral(".*.new-*"),
                               name + QStringLiteral(".*.new.*")};
    QStringList remaining;
    for (const QString& file : folder.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!folder.remove(file)) {
            remaining.append(folder.filePath(file));
        }
    }
    if (!remaining.isEmpty()) {
        throw DatabaseError(QStringLiteral("Cannot remove %1, left by an earlier refresh.")
                                .arg(remaining.join(QStringLiteral(", "))));
    }
}

// A new file is checked whole before it goes in place: a copy cut short or damaged on its way is
// refused, and the old file stays.
void checkNewFile(const QString& path, const QString& name, const QString& from) {
    if (const QString damage = databaseDamage(path, name); !damage.isEmpty()) {
        throw DatabaseError(
            QStringLiteral("The new %1 from %2 cannot be used: %3. The data in place was kept.")
                .arg(name, QDir::toNativeSeparators(from), damage));
    }
}

void renameOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                            error);
    if (error) {
        throw DatabaseError(QStringLiteral("Cannot put %1 in place: %2")
                                .arg(to, QString::fromLocal8Bit(error.message().c_str())));
    }
}

// Copied block by block through writeFileSafely, so that a full disk shows on the write that
// failed, and a copy cut short never takes the new file's name.
void copyFile(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(from, source.errorString()));
    }
    const QString reason = writeFileSafely(to, [&](QFileDevice& target) {
        constexpr qint64 kBlock = 1 << 20;
        while (!source.atEnd()) {
            const QByteArray block = source.read(kBlock);
            if (block.isEmpty() && source.error() != QFileDevice::NoError) {
                throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(from, source.errorString()));
            }
            if (QString failed = writeWhole(target, block); !failed.isEmpty()) {
                return failed;
            }
        }
        if (target.size() != source.size()) {
            return QStringLiteral("it holds %1 of %2 bytes").arg(target.size()).arg(source.size());
        }
        return QString();
    });
    if (!reason.isEmpty()) {
        throw DatabaseError(QStringLiteral("Cannot write %1: %2").arg(to, reason));
    }
    // An installed copy is read-only for the user; the user's copy is theirs.
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                  QFileDevice::ReadOther);
}

// The read-only tables of `sourcePath` replace those of Ancillary.mdb in `to`, in one transaction,
// in their stored order; the user's tables are made only where they are missing.
void refreshAncillary(const QString& sourcePath, const QString& to) {
    checkNewFile(sourcePath, kAncillaryFile, QFileInfo(sourcePath).path());
    Database db = Database::create(QDir(to).filePath(kAncillaryFile));
    db.execute(QStringLiteral("attach database ? as source"), {sourcePath});
    db.inTransaction([&] {
        for (const QString& name : ancillaryReadOnlyTables()) {
            const TableLayout& table = tableLayout(name);
            db.execute(QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(table.name));
            db.execute(createTableStatement(table));
            db.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM source.%1 ORDER BY rowid")
                           .arg(table.name, table.columnList()));
        }
        createSchema(db, kAncillaryFile);
    });
}

} // namespace

QString readDataStamp(const QString& folder) {
    QFile file(QDir(folder).filePath(kDataStampFile));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLatin1(file.readAll()).trimmed();
}

void writeDataStamp(const QString& folder, const QString& stamp) {
    const QString path = QDir(folder).filePath(kDataStampFile);
    // Written to a temporary file and renamed, so that a full disk cannot leave half a stamp.
    if (const QString reason = writeFileSafely(path, stamp.toLatin1()); !reason.isEmpty()) {
        throw DatabaseError(QStringLiteral("Cannot write %1: %2").arg(path, reason));
    }
}

void refreshDatabases(const QString& from, const QString& to, Transfer transfer,
                      const std::function<void(const QString&)>& placed) {
    const QDir source(from);
    for (const QString& name : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        checkDatabaseFile(name, source);
    }
    const QString stamp = readDataStamp(from);
    if (!QDir().mkpath(to)) {
        throw DatabaseError(QStringLiteral("Cannot create the folder %1").arg(to));
    }
    const QDir target(to);
    const QStringList wholeFiles{kDictionaryFile, kCanonWordFile};
    auto newPath = [&](const QString& name) { return target.filePath(newFileName(name)); };
    try {
        for (const QString& name : wholeFiles) {
            removeLeftovers(target, name);
            if (transfer == Transfer::Copy) {
                copyFile(source.filePath(name), newPath(name));
            } else {
                renameOver(source.filePath(name), newPath(name));
            }
            checkNewFile(newPath(name), name, from);
        }
        const QString stampPath = target.filePath(kDataStampFile);
        if (QFile::exists(stampPath) && !QFile::remove(stampPath)) {
            throw DatabaseError(QStringLiteral("Cannot remove %1").arg(stampPath));
        }
        refreshAncillary(source.filePath(kAncillaryFile), to);
        if (placed) {
            placed(kAncillaryFile);
        }
        for (const QString& name : wholeFiles) {
            renameOver(newPath(name), target.filePath(name));
            if (placed) {
                placed(name);
            }
        }
    } catch (...) {
        // What a failed refresh wrote must not keep the space it took.
        for (const QString& name : wholeFiles) {
            removeWithJournals(newPath(name));
        }
        throw;
    }
    if (!stamp.isEmpty()) {
        writeDataStamp(to, stamp);
    }
}

} // namespace kelvara
