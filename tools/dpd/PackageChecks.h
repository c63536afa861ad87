#pragma once

#include "dpd/DpdImport.h"

#include <QString>

namespace kelvara::dpd {

// The checks that tell a damaged package (a file cut short, or emptied) from a whole one before its
// entries replace the dictionary.

// A package whose definitions hold fewer than this share of the entries of the pinned version is
// cut short or damaged. The DPD grows from version to version, so a later version passes too; the
// share leaves room for one that drops a few entries.
inline constexpr int kLeastPercentOfPinnedEntries = 95;

// How many entry ids of the form index may name no entry of the definitions. The two files of a
// package are made together: the index of the pinned version names none of its 221,954 ids that
// its definitions lack. Its definitions cut short to their first 60,000 of 61,596 entries, which the
// entry count lets by, leave 6,044 of them without an entry (to 16,817 entries: 164,356). The few
// allowed are for an index a little behind its definitions.
inline constexpr int kMostUnknownIndexIds = 100;

// Throws DatabaseError, naming `definitions`, when the file holds fewer than
// kLeastPercentOfPinnedEntries % of the entries of the pinned version, or no pinned version is
// known.
void checkEntryCount(const QString& definitions, qsizetype entries, const DpdPinnedVersion& pinned);

// Throws DatabaseError, naming both files, when `index` names more than kMostUnknownIndexIds entry
// ids that `definitions` lacks.
void checkIndexIds(const QString& index, const QString& definitions, int unknownIds);

} // namespace kelvara::dpd
