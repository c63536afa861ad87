#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace kelvara {

// Writes all of `bytes` to `file`, going on after a short write. A disk that fills part-way
// through gives a short write with no error set; the next write then fails with the system's own
// reason ("No space left on device"), which is what the user is told. Returns that reason, or
// empty when everything was written.
QString writeWhole(QFileDevice& file, const QByteArray& bytes);

} // namespace kelvara
