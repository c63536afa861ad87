#pragma once

#include "core/DictionaryEntry.h"

#include <QtGlobal>

namespace kelvara {

// The saved-word table of Ancillary.mdb. Each call opens its own connection.

// The highest SavedWordID (0 for an empty list).
qint16 readMaxSavedID();

// Adds one row with identifier `id` and the entry's twelve values, all bound. Grammar, InflectInfo,
// BaseWord, BaseDefn and FuncStem keep a null; a null Defn is stored as 0 and a null in any other
// text column as empty text, since those columns always hold a value.
void insertSavedWord(qint16 id, const DictionaryEntry& entry);

// Deletes the row with identifier `id`, if it is still there.
void deleteSavedWord(qint16 id);

// Deletes every row.
void deleteAllSavedWords();

} // namespace kelvara
