#pragma once

#include "core/Message.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"

#include <QString>
#include <QStringList>

namespace kelvara {

// The entries whose English meaning holds every word of a text, whole words with accents and
// letter case ignored, read in rank order from the index of the meanings' words
// (kMeaningIndexTable), which the data builder writes with each entry's rank for each word.
struct MeaningSearchResult {
    Rows rows; // the twelve entry columns, in rank order
    Messages messages;
};

// The words of `text` (Unicode) as the search compares them, folded as the index's words are
// (meaningWordPlaces): each run of letters, digits and combining marks, with its accents removed
// and its case folded; every other character only separates words.
QStringList meaningWords(const QString& text);

// Searches the meanings of the data folder's dictionary for `text` (Unicode; several words must
// all occur). Ranks by the place of the first word's first whole-word occurrence: the sense it is
// in (senses are separated by ";") first, then how many words of that sense come before it; then
// the headword's Canon count (HeadwordCount, where the dictionary has it), the larger first; then
// the dictionary's order. `include` limits the word class as the other searches do. A dictionary
// without the index (or with one of an older layout) answers with no rows and a message that the
// search is unavailable; a text without a word, with no rows and a message asking for one.
MeaningSearchResult searchMeanings(const DataFiles& files, const QString& text, const QString& include);

} // namespace kelvara
