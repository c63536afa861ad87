/*
 * Builds and writes the export file of the saved-word list. savedListHeader quotes every field
 * name, and formatSavedList appends one CR LF line per row, each item formatted by item().
 * toFileText and fromFileText keep text at one byte per character. Callers check isDatabaseFile
 * before writeExportFile replaces the target.
 */
#include "saved/SavedListExport.h"

#include "core/DictionaryEntry.h"
#include "storage/DatabaseError.h"
#include "storage/FileWrite.h"

#include <QDir>
#include <QFileInfo>

namespace kelvara {

namespace {

QByteArray item(const QVariant& value) {
    // Null is tested first, so a null integer column is written as the null marker and not as 0.
    if (value.isNull()) {
        return kSavedListNull;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QByteArray::number(value.toLongLong());
    default:
        return '"' + toFileText(value.toString()) + '"';
    }
}

} // namespace

QByteArray toFileText(const QString& stored) {
    return stored.toLatin1();
}

QString fromFileText(QByteArrayView bytes) {
    return QString::fromLatin1(bytes);
}

QByteArray savedListHeader() {
    QByteArray header;
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        if (field > 0) {
            header += ',';
        }
        header += '"' + toFileText(DictionaryEntry::fieldName(field)) + '"';
    }
    return header;
}

QByteArray formatSavedList(const Rows& rows) {
    QByteArray out = savedListHeader() + kSavedListLineEnd;
    for (const QVector<QVariant>& row : rows.values) {
        // Column 0 is skipped and items start at column 1: a 13-column row gives twelve items
        // joined by eleven commas.
        for (int column = 1; column < row.size(); ++column) {
            if (column > 1) {
                out += ',';
            }
            out += item(row[column]);
        }
        out += kSavedListLineEnd;
    }
    return out;
}

bool isDatabaseFile(const QDir& folder, const QString& fileName) {
    // canonicalFilePath is empty for a path that does not exist yet, so a new file name never
    // matches a database.
    const QString target = QFileInfo(fileName).canonicalFilePath();
    if (target.isEmpty()) {
        return false; // not there yet, so not one of ours
    }
    for (const QString& database : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        if (QFileInfo(folder, database).canonicalFilePath() == target) {
            return true;
        }
    }
    return false;
}

void writeExportFile(const QString& fileName, const QByteArray& bytes) {
    // An empty reason means the write succeeded.
    if (const QString reason = writeFileSafely(fileName, bytes); !reason.isEmpty()) {
        throw DatabaseError(QStringLiteral("Kelvara cannot write the file %1: %2")
                                .arg(QDir::toNativeSeparators(fileName), reason));
    }
}

} // namespace kelvara
