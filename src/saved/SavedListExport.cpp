#include "saved/SavedListExport.h"

#include "core/DictionaryEntry.h"
#include "data/DatabaseError.h"

#include <QDir>
#include <QSaveFile>

namespace kelvara {

namespace {

const QByteArray kLineEnd("\r\n");

QByteArray item(const QVariant& value) {
    if (value.isNull()) {
        return QByteArrayLiteral("#NULL#");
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
        return '"' + value.toString().toLatin1() + '"';
    }
}

} // namespace

QByteArray formatSavedList(const Rows& rows) {
    QByteArray out;
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        if (field > 0) {
            out += ',';
        }
        out += '"' + DictionaryEntry::fieldName(field).toLatin1() + '"';
    }
    out += kLineEnd;
    for (const QVector<QVariant>& row : rows.values) {
        for (int column = 1; column < row.size(); ++column) {
            if (column > 1) {
                out += ',';
            }
            out += item(row[column]);
        }
        out += kLineEnd;
    }
    return out;
}

void writeExportFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else if (file.write(bytes) != bytes.size()) {
        reason = file.errorString();
    }
    if (reason.isEmpty()) {
        // The error text is gone once commit() has run, so read it first.
        const QString commitError = file.errorString();
        if (file.commit()) {
            return;
        }
        reason = commitError.isEmpty() ? QStringLiteral("the file could not be saved") : commitError;
    }
    throw DatabaseError(QStringLiteral("Kelvara cannot write the file %1: %2")
                            .arg(QDir::toNativeSeparators(fileName), reason));
}

} // namespace kelvara
