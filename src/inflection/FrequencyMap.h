#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "storage/DataFiles.h"
#include "usage/CanonTotals.h"

#include <QStringList>
#include <QVector>
#include <optional>

namespace kelvara {

// One form of an entry's declension or conjugation screen, with the places it stands in and how
// often it occurs in each collection of the Canon.
struct FrequencyRow {
    QString form; // as the screen shows it (CSX+; a rare form in parentheses)
    QStringList places;
    CanonCounts counts{};
    qint64 total = 0;
    // Of the total, the estimated occurrences in those places: the shares of the entries the screen
    // shows there (the declined entry; the verb's finite entries in a conjugated person; the
    // participle's or undetermined form's own entry). std::nullopt where the estimate says nothing
    // of any of them (no place stands for an entry, or only tenses it does not know for the verb),
    // or is not there.
    std::optional<double> here;
};

// The frequency map of an entry: every form its screen shows, in the screen's order (each once),
// and the entry's totals per collection.
struct FrequencyMap {
    QVector<FrequencyRow> rows;
    CanonCounts totals{};
    qint64 total = 0;
    double here = 0.0;            // the rows' shares in their places together
    bool countsAvailable = false; // CanonWord.mdb and its table are there
    bool sharesAvailable = false; // Dictionary.mdb holds the estimate of shares (table FormShare)
    Messages messages;            // what the screen would show on opening (or why it does not open)
};

// The map of `entry` over the data of `files`: a noun, adjective or participle by its declension
// (the role the screen opens with, all 48 places); a verb by its conjugation (every finite form
// conjugated through the persons, and the participles and undetermined forms). The counts of all
// the forms are read with one statement, their shares with another.
FrequencyMap frequencyMap(const DataFiles& files, const DictionaryEntry& entry);

} // namespace kelvara
