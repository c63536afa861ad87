#pragma once

#include "core/DictionaryEntry.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"

#include <QtGlobal>
#include <functional>
#include <optional>

namespace kelvara {

// The saved-word table of the Ancillary.mdb of `files`. Each call opens its own connection.

// The highest SavedWordID (0 for an empty list).
qint16 readMaxSavedId(const DataFiles& files);

// Adds one row with the entry's twelve values, all bound, and returns its identifier; nothing when
// the list is full. The identifier is taken inside the insert's own transaction: one more than the
// highest in the table or than `keptMaxId` (the caller's counter), whichever is higher, so programs
// saving at the same time never take the same one. Grammar, InflectInfo, BaseWord, BaseDefn and
// FuncStem keep a null; a null Defn is stored as 0 and a null in any other text column as empty
// text, since those columns always hold a value.
std::optional<qint16> insertSavedWord(const DataFiles& files, const DictionaryEntry& entry, qint16 keptMaxId);

// Deletes the row with identifier `id`, if it is still there.
void deleteSavedWord(const DataFiles& files, qint16 id);

// Delete List's write: inside one write transaction, reads every row (select * order), hands them
// to `backUp` and deletes exactly those rows. Another program's save waits for the transaction, so
// a word is either in the rows handed over or stays in the list. A `backUp` that throws leaves the
// list as it was.
void deleteAllSavedWords(const DataFiles& files, const std::function<void(const Rows& rows)>& backUp);

} // namespace kelvara
