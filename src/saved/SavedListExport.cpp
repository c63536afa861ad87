#include "saved/SavedListExport.h"

#include "core/DictionaryEntry.h"
#include "data/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

bool isDatabaseFile(const QString& fileName) {
    const QString target = QFileInfo(fileName).canonicalFilePath();
    if (target.isEmpty()) {
        return false; // not there yet, so not one of ours
    }
    for (const QString& database : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        if (QFileInfo(QDir::current(), database).canonicalFilePath() == target) {
            return true;
        }
    }
    return false;
}

void writeExportFile(const QString& fileName, const QByteArray& bytes) {
    const QFileInfo info(fileName);
    QString reason;
    const auto why = [](const QFileDevice& file) {
        return file.errorString().isEmpty() ? QStringLiteral("not all of it could be written")
                                            : file.errorString();
    };
    if (info.exists() && !info.isFile()) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            reason = file.errorString();
        } else if (file.write(bytes) != bytes.size()) {
            reason = why(file);
        }
    } else {
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            reason = file.errorString();
        } else if (file.write(bytes) != bytes.size()) {
            reason = why(file);
            file.cancelWriting();
        } else {
            // The error text is gone once commit() has run, so read it first.
            const QString commitError = file.errorString();
            if (!file.commit()) {
                reason = commitError.isEmpty() ? QStringLiteral("the file could not be saved") : commitError;
            }
        }
    }
    if (!reason.isEmpty()) {
        throw DatabaseError(QStringLiteral("Kelvara cannot write the file %1: %2")
                                .arg(QDir::toNativeSeparators(fileName), reason));
    }
}

} // namespace kelvara
