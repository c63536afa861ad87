#pragma once

#include "core/Message.h"
#include "storage/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace kelvara {

// The entries whose English meaning holds every word of a text, whole words with accents and
// letter case ignored, read in rank order from the index of the meanings' words
// (kMeaningIndexTable), which the data builder writes with each entry's rank for each word.
struct MeaningSearchResult {
    QVector<qint64> entries; // the entries' rowids in PaliDictionary, in rank order
    Messages messages;
};

// The words of `text` (Unicode) as the search compares them, folded as the index's words are
// (meaningWordPlaces): each run of letters, digits and combining marks, with its accents removed
// and its case folded; every other character only separates words.
QStringList meaningWords(const QString& text);

// Searches the meanings of `dictionary` (a connection to Dictionary.mdb) for `text` (Unicode;
// several words must all occur) and gives the entries found, which EntryPages reads for a grid.
// Ranks by the place of the first word's first whole-word occurrence: the sense it is in (senses
// are separated by ";") first, then how many words of that sense come before it; then the
// headword's Canon count (HeadwordCount, as the dictionary held it when the index was made), the
// larger first; then the dictionary's order. The rank is read from the index, in whose key it is.
// `include` limits the word class as the other searches do. A dictionary without the index (or
// with one of an older layout) answers with no entries and a message that the search is
// unavailable; a text without a word, with no entries and a message asking for one.
MeaningSearchResult searchMeanings(const Database& dictionary, const QString& text, const QString& include);

} // namespace kelvara
