#include "storage/FileWrite.h"

namespace kelvara {

QString writeWhole(QFileDevice& file, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            // errorString() is never empty: "Unknown error" stands for no error set.
            return file.error() != QFileDevice::NoError ? file.errorString()
                                                        : QStringLiteral("not all of it could be written");
        }
        written += n;
    }
    return {};
}

} // namespace kelvara
