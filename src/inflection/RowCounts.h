#pragma once

#include "storage/DataFiles.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace kelvara {

class FormShares;

// A dictionary entry by its key.
struct EntryKey {
    QString pali; // CSX+
    qint16 defn = 0;
    bool operator==(const EntryKey&) const = default;
};

// What a row of an inflection screen's list stands for, so that the Canon's occurrences of its
// spelling can be told apart from those of its other readings: the entries whose readings it shows
// (none for a form the screen derives) and the place of their paradigm the row shows.
struct RowReading {
    QVector<EntryKey> entries; // empty: the row stands for no entry
    std::optional<int> list;   // declined list or finite list; std::nullopt: any list
    std::optional<int> person; // person code of a conjugation; std::nullopt: any person (or none)

    bool hasEntry() const { return !entries.isEmpty(); }
    bool operator==(const RowReading&) const = default;
};

// A row that stands for one entry as a whole: every place of it together.
RowReading wholeEntryReading(const QString& pali, qint16 defn);

// The share of `form` for the reading's entries at its place, all of them together; std::nullopt
// for a row that stands for no entry, and for a conjugated person in a finite list of which the
// estimate reads none of the forms read for those entries: a tense it does not know for them (one
// the screen derives, or one whose forms the dictionary's tables credit to no entry of them) is
// not said to be unused.
std::optional<double> shareOf(const FormShares& shares, const QString& form, const RowReading& reading);

// A row's count: its spelling's total in the Canon and, where the dictionary holds the estimate of
// shares and the row stands for an entry, the share of that total at the row's place.
struct RowCount {
    qint64 total = 0;
    std::optional<double> share;

    // What the row ranks by: its share where it has one, else its total.
    double rank() const { return share ? *share : static_cast<double>(total); }
    // Whether the row's place is used in the Canon: a share that rounds to at least 1, or, without a
    // share, a spelling the Canon has.
    bool used() const { return share ? *share >= 0.5 : total > 0; }
};

// The counts of `forms`, each read as the parallel `readings` say (a missing reading stands for no
// entry), with one statement for the totals and one for the shares. std::nullopt when the Canon
// counts are unavailable; without the FormShare table no row has a share.
std::optional<QVector<RowCount>> readRowCounts(const DataFiles& files, const QStringList& forms,
                                               const QVector<RowReading>& readings);

// The order in which rows with these counts are shown: commonest first, ties in their present
// order. Element i is the present index of the row shown i-th.
QVector<int> commonestFirst(const QVector<RowCount>& counts);

} // namespace kelvara
