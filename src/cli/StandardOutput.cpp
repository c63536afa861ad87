/*
 * A write-only, unbuffered device over a file descriptor. writeData loops on write() until every
 * byte is out, retries when interrupted, and keeps the first failure's reason for failure() to
 * report.
 */
#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace kelvara::cli {

StandardOutput::StandardOutput(int fd) : m_fd(fd) {
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StandardOutput::readData(char*, qint64) {
    return -1;
}

qint64 StandardOutput::writeData(const char* data, qint64 size) {
    qint64 written = 0;
    while (written < size) {
        const ssize_t n = ::write(m_fd, data + written, static_cast<size_t>(size - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A result of 0 means no byte was taken; stopping here keeps the loop from spinning
        // forever on a device that accepts nothing.
        if (n <= 0) {
            if (m_failure.isEmpty()) {
                m_failure = n < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                  : QStringLiteral("the output took no more");
            }
            return -1;
        }
        written += n;
    }
    return written;
}

} // namespace kelvara::cli
