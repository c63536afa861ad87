#include "saved/SavedListExport.h"

#include "core/DictionaryEntry.h"
#include "storage/DatabaseError.h"
#include "storage/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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

bool isDatabaseFile(const QDir& folder, const QString& fileName) {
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

namespace {

// Opens a target that is not a regular file (a device such as /dev/null or a terminal, a pipe)
// for writing. A pipe that no program reads would block the write for ever, so it is opened
// without waiting and refused when nobody reads it; once open, the writes wait as usual.
QString openSpecial(QFile& file) {
    const QByteArray path = QFile::encodeName(file.fileName());
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno == ENXIO ? QStringLiteral("no program is reading from it")
                              : QString::fromLocal8Bit(std::strerror(errno));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ||
        !file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return reason;
    }
    return {};
}

} // namespace

void writeExportFile(const QString& fileName, const QByteArray& bytes) {
    const QFileInfo info(fileName);
    QString reason;
    if (info.exists() && !info.isFile()) {
        QFile file(fileName);
        reason = openSpecial(file);
        if (reason.isEmpty()) {
            reason = writeWhole(file, bytes);
        }
    } else {
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            reason = file.errorString();
        } else if (reason = writeWhole(file, bytes); !reason.isEmpty()) {
            file.cancelWriting();
        } else if (!file.commit()) {
            // Everything was written, so the error is the rename's, set by commit() itself.
            reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                          : QStringLiteral("the file could not be saved");
        }
    }
    if (!reason.isEmpty()) {
        throw DatabaseError(QStringLiteral("Kelvara cannot write the file %1: %2")
                                .arg(QDir::toNativeSeparators(fileName), reason));
    }
}

} // namespace kelvara
