#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>

namespace kelvara {

// Writes all of `bytes` to `file`, going on after a short write. A disk that fills part-way
// through gives a short write with no error set; the next write then fails with the system's own
// reason ("No space left on device"), which is what the user is told. Returns that reason, or
// empty when everything was written.
QString writeWhole(QFileDevice& file, const QByteArray& bytes);

// Writes the content of a file into `file`, open for writing; returns the reason it could not, or
// empty. It may throw DatabaseError for a failure of its own (reading a source, say).
using FileContent = std::function<QString(QFileDevice& file)>;

// The one way the program writes a file. The content goes to a temporary file in the target's
// folder, written without a buffer (a full disk shows on the write that hit it), flushed to the
// disk and renamed over `path`; until that rename the old file stays whole, and a failure leaves
// no temporary file behind. A link is followed to the file it leads to. A target that exists and
// is not an ordinary file (a device, a pipe) cannot be replaced, so it is written in place; a pipe
// that no program reads from is refused rather than waited on. Returns the system's reason for a
// failure (opening, writing, flushing, closing or renaming), or empty when the file is in place.
QString writeFileSafely(const QString& path, const FileContent& content);
QString writeFileSafely(const QString& path, const QByteArray& bytes);

} // namespace kelvara
