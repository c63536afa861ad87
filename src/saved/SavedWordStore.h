#pragma once

#include "core/DictionaryEntry.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"

#include <QVector>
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

// Import List's write, in one write transaction: hands the list's rows as the table holds them now
// (select * order) to `choose`, which returns the entries to add, and adds those in its order with
// consecutive identifiers after the highest in the table or `keptMaxId`, whichever is higher. When
// they would pass 32767, nothing is written and `written` is false; `room` says how many would fit.
struct SavedWordsInsert {
    qsizetype chosen = 0; // entries `choose` returned
    int room = 0;         // identifiers free above the highest in use when the write began
    bool written = false;
    qint16 lastId = 0; // the identifier of the last row added (the highest in use when none was)
};
SavedWordsInsert insertSavedWords(const DataFiles& files, qint16 keptMaxId,
                                  const std::function<QVector<DictionaryEntry>(const Rows& listed)>& choose);

// Deletes the row with identifier `id`, if it is still there.
void deleteSavedWord(const DataFiles& files, qint16 id);

// Delete List's write: inside one write transaction, reads every row (select * order), hands them
// to `backUp` and deletes exactly those rows. Another program's save waits for the transaction, so
// a word is either in the rows handed over or stays in the list. A `backUp` that throws leaves the
// list as it was.
void deleteAllSavedWords(const DataFiles& files, const std::function<void(const Rows& rows)>& backUp);

} // namespace kelvara
