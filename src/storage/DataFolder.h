#pragma once

#include "storage/DataFolderLock.h"

#include <QString>

namespace kelvara {

// Where an installed program keeps its built databases: share/kelvara beside the bin/ folder that
// holds `programFolder`.
QString installedDataFolder(const QString& programFolder);

// The user's own copy of the databases: ${XDG_DATA_HOME:-~/.local/share}/kelvara.
QString userDataFolder();

// True when `folder` holds Dictionary.mdb, CanonWord.mdb and Ancillary.mdb.
bool holdsDatabases(const QString& folder);

// Chooses the folder the program works in and makes it the working directory; returns it.
// - A working directory that holds the three databases is used as it is (`make run`, a folder
//   made by hand).
// - Otherwise, when an installed copy of the data lies beside the program, the user's data folder
//   is used; it is filled from the installed copy on the first start, and refreshed from it
//   (saved words kept, see refreshDatabases) whenever the two stamps differ, as after an upgrade,
//   or a copied file is cut short or lacks its tables. The refresh holds the folder's lock, so
//   programs started at once wait for the first, which leaves the folder current; `waiting` is told
//   while this one waits.
// - Otherwise the working directory stays, and a missing file is reported when it is opened.
// A failed copy is a DatabaseError.
QString openDataFolder(const QString& programFolder, const LockWaiting& waiting = {});

} // namespace kelvara
