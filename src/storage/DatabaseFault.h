#pragma once

#include "storage/DatabaseError.h"

#include <QDir>
#include <QString>

namespace kelvara {

// The errors of the data layer, worded for the user: the file, what is wrong in plain words and
// what to do. What the database itself said, and the statement, go in the details.

// Why `fileName` in `folder` cannot be opened, when it is not a file that is there (missing, a
// folder, a link to nothing); no error when it is a file.
void checkDatabaseFile(const QString& fileName, const QDir& folder);

// The error for a statement on `fileName` that failed with SQLite's result code `sqliteCode`
// (as the driver reports it; extended codes are reduced to their primary code) and the driver's
// text `reason`. `path`, the file's full path when known, tells a read-only file from a file on a
// disk mounted read-only.
DatabaseError statementError(const QString& fileName, int sqliteCode, const QString& reason,
                             const QString& sql, const QString& path = {});

} // namespace kelvara
