#pragma once

#include <QString>
#include <functional>

namespace kelvara {

// Beside the three database files, the stamp of the sources they were built from: the data
// builder writes it, and a data folder whose stamp differs from that of an installed copy is
// refreshed from it.
inline const QString kDataStampFile = QStringLiteral(".kelvara-build-stamp");

// How refreshDatabases takes the files of its source folder: copied (an installed, read-only
// copy) or moved (a folder the data builder has just written, on the same file system).
enum class Transfer { Copy, Move };

// The one rule by which new data replaces old in a data folder, kept by the data builder and by
// the program's start alike. The caller holds the folder's DataFolderLock. From `from`, which holds
// the three files (and its stamp):
// - Dictionary.mdb and CanonWord.mdb are written beside their old versions under names of this
//   process's own (`*.<pid>.new`), checked whole (SQLite's quick check and their tables), then
//   renamed over them; what killed refreshes left under such names is removed first;
// - in Ancillary.mdb of `to` (made when missing) the read-only tables are replaced by those of
//   `from`, checked the same way, inside one transaction; SavedWord and CanonWordFound are kept,
//   and made when missing;
// - the stamp of `to` is removed before Ancillary.mdb is changed and replaced by that of `from`
//   after the last file is in place, so a refresh stopped half-way is never taken as current.
// A failure before the renames (a full disk, a damaged source) removes the new files and leaves
// the old data whole. `placed` is told the name of each file once it is in place.
void refreshDatabases(const QString& from, const QString& to, Transfer transfer,
                      const std::function<void(const QString& fileName)>& placed = {});

// The stamp in `folder`, trimmed; empty when there is none.
QString readDataStamp(const QString& folder);
// Writes the stamp of `folder` whole or not at all (a DatabaseError).
void writeDataStamp(const QString& folder, const QString& stamp);

} // namespace kelvara
