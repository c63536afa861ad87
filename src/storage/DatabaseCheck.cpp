#include "storage/DatabaseCheck.h"

#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace kelvara {

namespace {

// The tables a file must hold to serve as `fileName`. The user's tables of Ancillary.mdb are made
// where they are missing, so only its read-only tables count.
QStringList requiredTables(const QString& fileName) {
    if (fileName == kAncillaryFile) {
        const QVector<QString> tables = ancillaryReadOnlyTables();
        return QStringList(tables.cbegin(), tables.cend());
    }
    QStringList tables;
    for (const TableLayout& table : allTables()) {
        if (table.file == fileName) {
            tables.append(table.name);
        }
    }
    return tables;
}

QString missingTable(const Database& db, const QString& fileName) {
    for (const QString& table : requiredTables(fileName)) {
        if (!db.hasTable(table)) {
            return QStringLiteral("it has no table %1").arg(table);
        }
    }
    return {};
}

// The file's header: not an SQLite database, or smaller than the pages its header counts.
QString headerFault(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("it cannot be read: %1").arg(file.errorString());
    }
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        return QStringLiteral("it is not an SQLite database");
    }
    const auto* bytes = reinterpret_cast<const uchar*>(header.constData());
    const quint32 pageSizeField = qFromBigEndian<quint16>(bytes + 16);
    const qint64 pageSize = pageSizeField == 1 ? 65536 : pageSizeField;
    const quint32 pages = qFromBigEndian<quint32>(bytes + 28);
    // The page count in the header is valid only when written by the same change as the counter.
    const bool countValid =
        pages != 0 && qFromBigEndian<quint32>(bytes + 24) == qFromBigEndian<quint32>(bytes + 92);
    if (countValid && file.size() < pageSize * pages) {
        return QStringLiteral("it is cut short (%1 of %2 bytes)").arg(file.size()).arg(pageSize * pages);
    }
    return {};
}

// The shape check, and with `quickCheck` SQLite's quick check too, on one connection.
QString databaseFault(const QString& path, const QString& fileName, bool quickCheck) {
    if (!QFileInfo(path).isFile()) {
        return QStringLiteral("it is not there");
    }
    if (QString fault = headerFault(path); !fault.isEmpty()) {
        return fault;
    }
    try {
        const Database db = Database::create(path);
        if (QString missing = missingTable(db, fileName); !missing.isEmpty() || !quickCheck) {
            return missing;
        }
        const Rows result = db.query(QStringLiteral("pragma quick_check(1)"));
        if (result.isEmpty() || result[0][0].toString() != QLatin1StringView("ok")) {
            return QStringLiteral("it is damaged (%1)")
                .arg(result.isEmpty() ? QStringLiteral("no answer") : result[0][0].toString());
        }
        return {};
    } catch (const DatabaseError& error) {
        return error.details().isEmpty() ? error.message() : error.details().section(u'\n', 0, 0);
    }
}

} // namespace

QString databaseShapeFault(const QString& path, const QString& fileName) {
    return databaseFault(path, fileName, false);
}

QString databaseDamage(const QString& path, const QString& fileName) {
    return databaseFault(path, fileName, true);
}

} // namespace kelvara
