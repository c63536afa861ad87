/*
 * Reads a whole file a user named, checking the opened descriptor rather than the path, so the
 * type and size tested belong to what is read. The read loop fills a buffer one byte larger than
 * the reported size, and grows it only up to the limit plus one.
 */
#include "storage/FileRead.h"

#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvara {

namespace {

// The system's reason is set only when an errno is passed.
FileBytes failed(FileReadProblem problem, int error = 0) {
    FileBytes result;
    result.problem = problem;
    if (error != 0) {
        result.reason = QString::fromLocal8Bit(std::strerror(error));
    }
    return result;
}

} // namespace

FileBytes readOrdinaryFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer, for ever.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return failed(FileReadProblem::Unreadable, errno);
    }
    // Closes the descriptor on every return below, failures included.
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return failed(FileReadProblem::Unreadable, errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return failed(FileReadProblem::Folder);
    }
    if (!S_ISREG(status.st_mode)) {
        return failed(FileReadProblem::NotAFile);
    }
    if (status.st_size > maxBytes) {
        return failed(FileReadProblem::TooLarge);
    }
    FileBytes result;
    // One spare byte: a file reported as 10 bytes gets 11, and filling all 11 shows that it grew.
    result.bytes.resize(static_cast<qsizetype>(status.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        // With maxBytes 100 and a 10-byte file that grew, the full 11-byte buffer becomes min(101,
        // 4118) = 101; filling that too gives TooLarge on the next pass.
        if (filled == result.bytes.size()) {
            if (filled > maxBytes) {
                return failed(FileReadProblem::TooLarge);
            }
            // The file grew since fstat: read on, never past the limit + 1.
            result.bytes.resize(std::min<qint64>(maxBytes + 1, qint64{filled} * 2 + 4096));
        }
        const ssize_t n = ::read(fd, result.bytes.data() + filled, size_t(result.bytes.size() - filled));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failed(FileReadProblem::Unreadable, errno);
        }
        if (n == 0) {
            break;
        }
        filled += n;
    }
    if (filled > maxBytes) {
        return failed(FileReadProblem::TooLarge);
    }
    // Drops the unused spare bytes.
    result.bytes.truncate(filled);
    return result;
}

} // namespace kelvara
