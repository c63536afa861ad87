/*
 * Turns database failures into user-worded DatabaseError values. checkDatabaseFile looks at a file
 * before it is opened, and throws a Fault for a link to nothing, a folder, a missing file or
 * anything else that is not an ordinary file. statementError returns an error for a failed
 * statement instead of throwing it. It picks the message by the primary SQLite code, or by the
 * driver's text when the code is not one it knows. It marks read-only, full, busy and locked as
 * WriteRefused.
 */
#include "storage/DatabaseFault.h"

#include <QFile>
#include <QFileInfo>
#include <sys/statvfs.h>

namespace kelvara {

namespace {

// SQLite's primary result codes that the user can do something about.
enum SqliteCode {
    kError = 1,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26,
};

// Appended to several messages for a file that cannot be used, so they all give the same advice.
const QString kRebuild =
    QStringLiteral("Rebuild the databases with \"make data\", or restore the file from a copy.");

// True when the file system that holds `path` (or, for a file not yet there, its folder) is
// mounted read-only: then making the file writable would not help.
bool onReadOnlyFileSystem(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    const QString existing = info.exists() ? info.absoluteFilePath() : info.absolutePath();
    struct statvfs system {};
    // A failing statvfs counts as not read-only, so the message falls back to the file itself
    // being read-only.
    return ::statvfs(QFile::encodeName(existing).constData(), &system) == 0 &&
           (system.f_flag & ST_RDONLY) != 0;
}

} // namespace

void checkDatabaseFile(const QString& fileName, const QDir& folder) {
    const QFileInfo info(folder.absoluteFilePath(fileName));
    const QString where = QStringLiteral("Kelvara cannot open %1 in %2: ")
                              .arg(fileName, QDir::toNativeSeparators(folder.absolutePath()));
    // Checked first: exists() follows the link, so a link to nothing would otherwise be reported
    // as a missing file and its target never named.
    if (info.isSymLink() && !info.exists()) {
        throw DatabaseError(where +
                            QStringLiteral("it is a link to %1, which is not there. ")
                                .arg(QDir::toNativeSeparators(info.symLinkTarget())) +
                            kRebuild);
    }
    if (info.isDir()) {
        throw DatabaseError(where + QStringLiteral("it is a folder, not a file. Move the folder away, then "
                                                   "rebuild the databases with \"make data\"."));
    }
    if (!info.exists()) {
        throw DatabaseError(where +
                            QStringLiteral("the file is not there. Build the databases with \"make "
                                           "data\", or start Kelvara in the folder that holds them."));
    }
    // Whatever exists but is neither a folder nor an ordinary file, such as a device, a pipe or a
    // socket, is refused here; an ordinary file, or a link to one, returns without error.
    if (!info.isFile()) {
        throw DatabaseError(where + QStringLiteral("it is not an ordinary file. ") + kRebuild);
    }
}

DatabaseError statementError(const QString& fileName, int sqliteCode, const QString& reason,
                             const QString& sql, const QString& path) {
    // The driver's text comes first, and the statement, when given, follows after a blank line, so
    // the details open with the reason.
    const QString details = sql.isEmpty() ? reason : reason + QStringLiteral("\n\n") + sql;
    QString message;
    // Extended codes keep the primary code in their low byte: 264 & 0xff = 8, which picks the
    // read-only case.
    switch (sqliteCode & 0xff) {
    case kReadOnly:
        // The path is used only here, to tell a read-only disk from a read-only file.
        message =
            onReadOnlyFileSystem(path)
                ? QStringLiteral("Kelvara cannot write to %1: the disk that holds it is read-only. Copy "
                                 "the data folder to a writable disk, or mount this one writable, "
                                 "then start Kelvara again.")
                      .arg(fileName)
                : QStringLiteral("Kelvara cannot write to %1: the file is read-only. Make it writable, "
                                 "then start Kelvara again.")
                      .arg(fileName);
        break;
    case kCorrupt:
    case kNotADatabase:
        message =
            QStringLiteral("%1 is not a Kelvara database (it may be damaged). ").arg(fileName) + kRebuild;
        break;
    case kFull:
        message = QStringLiteral("Kelvara cannot write to %1: the disk is full. Free some disk space, then "
                                 "start Kelvara again.")
                      .arg(fileName);
        break;
    case kBusy:
    case kLocked:
        message = QStringLiteral("%1 is in use by another program and stayed locked. Close that program, "
                                 "then start Kelvara again.")
                      .arg(fileName);
        break;
    case kCantOpen:
    case kIoError:
        message = QStringLiteral("Kelvara cannot read or write %1: the system refused (the disk or its "
                                 "folder may be unavailable or read-only). Check the folder, then start "
                                 "Kelvara again.")
                      .arg(fileName);
        break;
    // Any other code, kError among them, is told apart only by the driver's wording.
    default:
        // A table or column the program needs is missing: a file from another program or version.
        if (reason.contains(QLatin1StringView("no such table")) ||
            reason.contains(QLatin1StringView("no such column")) ||
            reason.contains(QLatin1StringView("has no column"))) {
            message = QStringLiteral("%1 is not a Kelvara database, or one from another version: it lacks a "
                                     "table or column the program needs. ")
                          .arg(fileName) +
                      kRebuild;
        } else {
            message = QStringLiteral("A statement on %1 failed; the file may be damaged. ").arg(fileName) +
                      kRebuild;
        }
        break;
    }
    // A read-only or full disk, or a lock held past the wait, leaves the file whole: the action is
    // refused and the program can go on.
    const int primary = sqliteCode & 0xff;
    // This uses the same primary code as the switch; a corrupt, unopenable or I/O-failing file
    // stays a Fault even when the statement was a write.
    const bool refused = primary == kReadOnly || primary == kFull || primary == kBusy || primary == kLocked;
    return DatabaseError(message, details,
                         refused ? DatabaseError::Cause::WriteRefused : DatabaseError::Cause::Fault);
}

} // namespace kelvara
