#pragma once

#include <QIODevice>
#include <QString>

namespace kelvara::cli {

// The tool's standard output as a device for a QTextStream. Every write is written whole with the
// system's write(), so that a full disk or a closed device is seen (a buffered stream would drop
// the rest of its buffer without a word); the first failure's reason is kept for the end of the run.
class StandardOutput : public QIODevice {
public:
    explicit StandardOutput(int fd = 1);

    // Why a write failed ("No space left on device"); empty when every write went through.
    QString failure() const { return m_failure; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_fd;
    QString m_failure;
};

} // namespace kelvara::cli
