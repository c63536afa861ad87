#pragma once

#include <QByteArray>
#include <QString>

namespace kelvara {

// What reading a whole file met.
enum class FileReadProblem {
    None,
    Folder,     // the path names a folder
    NotAFile,   // a device, a pipe or a socket: it may never end, or never answer
    TooLarge,   // more than the limit the caller gave
    Unreadable, // the system refused to open or read it; `reason` says why
};

struct FileBytes {
    QByteArray bytes;
    FileReadProblem problem = FileReadProblem::None;
    QString reason; // the system's reason, for Unreadable

    bool ok() const { return problem == FileReadProblem::None; }
};

// The one way the program reads a file a user named. Only an ordinary file (or a link to one) is
// read: the path is opened without waiting, so a pipe with no writer cannot hold the program, and
// anything but an ordinary file is refused before a byte is read. At most `maxBytes` + 1 bytes are
// read, so a file that grows while it is read, or a size the system reports wrongly, cannot
// exhaust memory.
FileBytes readOrdinaryFile(const QString& path, qint64 maxBytes);

} // namespace kelvara
