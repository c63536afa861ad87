#pragma once

#include "storage/Database.h"

#include <QDir>
#include <QString>

namespace kelvara {

// Writes `rows` (SavedWord, select * order) in the export format to a new file
// "SavedWord-backup-<date>-<time>.TXT" in `folder`, then removes all but the newest ten such files.
// Returns the file's path. A failure is a DatabaseError, before anything is removed.
QString backUpSavedList(const Rows& rows, const QDir& folder);

// The file name of the newest such backup in `folder`; empty when there is none.
QString newestBackup(const QDir& folder);

} // namespace kelvara
