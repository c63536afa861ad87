#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "storage/DataFiles.h"
#include "usage/CanonTotals.h"

#include <QStringList>
#include <QVector>

namespace kelvara {

// One form of an entry's declension or conjugation screen, with the places it stands in and how
// often it occurs in each collection of the Canon.
struct FrequencyRow {
    QString form; // as the screen shows it (CSX+; a rare form in parentheses)
    QStringList places;
    CanonCounts counts{};
    qint64 total = 0;
};

// The frequency map of an entry: every form its screen shows, in the screen's order (each once),
// and the entry's totals per collection.
struct FrequencyMap {
    QVector<FrequencyRow> rows;
    CanonCounts totals{};
    qint64 total = 0;
    bool countsAvailable = false; // CanonWord.mdb and its table are there
    Messages messages;            // what the screen would show on opening (or why it does not open)
};

// The map of `entry` over the data of `files`: a noun, adjective or participle by its declension
// (the role the screen opens with, all 48 places); a verb by its conjugation (every finite form
// conjugated through the persons, and the participles and undetermined forms). The counts of all
// the forms are read with one statement.
FrequencyMap frequencyMap(const DataFiles& files, const DictionaryEntry& entry);

} // namespace kelvara
