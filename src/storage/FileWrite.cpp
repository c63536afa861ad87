#include "storage/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvara {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens a target that is not a regular file (a device such as /dev/null or a terminal, a pipe)
// for writing. A pipe that no program reads would block the write for ever, so it is opened
// without waiting and refused when nobody reads it; once open, the writes wait as usual.
QString openSpecial(QFile& file) {
    const QByteArray path = QFile::encodeName(file.fileName());
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno == ENXIO ? QStringLiteral("no program is reading from it") : systemReason(errno);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ||
        !file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        QString reason = systemReason(errno);
        ::close(fd);
        return reason;
    }
    return {};
}

// The reason a device reports, or `fallback` when it set none (errorString() is never empty:
// "Unknown error" stands for no error set).
QString deviceReason(const QFileDevice& file, const QString& fallback) {
    return file.error() != QFileDevice::NoError ? file.errorString() : fallback;
}

} // namespace

QString writeWhole(QFileDevice& file, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            return deviceReason(file, QStringLiteral("not all of it could be written"));
        }
        written += n;
    }
    return {};
}

QString writeFileSafely(const QString& path, const FileContent& content) {
    // A link to a file: the file it leads to is replaced, and the link stays.
    const QFileInfo linked(path);
    const QString target = linked.isSymLink() && linked.exists() ? linked.canonicalFilePath() : path;
    const QFileInfo info(target);
    if (info.exists() && !info.isFile()) {
        QFile file(target);
        if (QString reason = openSpecial(file); !reason.isEmpty()) {
            return reason;
        }
        if (QString reason = content(file); !reason.isEmpty()) {
            return reason;
        }
        file.close();
        return deviceReason(file, QString());
    }

    // A new file beside the target, under a name of its own; removed unless it is put in place.
    QByteArray temporary = QFile::encodeName(target) + QByteArrayLiteral(".XXXXXX");
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return systemReason(errno);
    }
    auto removed = qScopeGuard([&temporary] { ::unlink(temporary.constData()); });
    // The permissions the target has, or those a new file gets (mkostemp makes it private).
    struct stat existing {};
    mode_t mode = 0;
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    QFile file;
    if (::fchmod(fd, mode) != 0 ||
        !file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        QString reason = systemReason(errno);
        ::close(fd);
        return reason;
    }
    if (QString reason = content(file); !reason.isEmpty()) {
        return reason;
    }
    // On the disk before it takes the target's name, so that a crash leaves the old file or the
    // whole new one.
    if (::fsync(fd) != 0) {
        return systemReason(errno);
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        return file.errorString();
    }
    if (::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        return systemReason(errno);
    }
    removed.dismiss();
    return {};
}

QString writeFileSafely(const QString& path, const QByteArray& bytes) {
    return writeFileSafely(path, [&bytes](QFileDevice& file) { return writeWhole(file, bytes); });
}

} // namespace kelvara
