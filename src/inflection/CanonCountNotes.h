#pragma once

#include "inflection/RowCounts.h"

#include <QVector>

namespace kelvara {

class DataFiles;

class OneLineList;

// A list of a screen and what each of its rows stands for (its entry and place), row by row.
struct CountedList {
    OneLineList* list = nullptr;
    QVector<RowReading> readings;
};

// Shows beside every form of `lists` how often it occurs in the Canon, all read with two
// statements. Where the dictionary holds the estimate of shares, each list's tooltip gives per row
// the share of the spelling's occurrences at the row's entry and place beside its total ("dhammā —
// about 40 here of 13,287 in the Canon"), and a list is drawn grey when none of its forms has a share
// there; a row that stands for no entry or for a tense the estimate does not know, or a dictionary
// without the estimate, gives the total alone ("dhammo — 3,456 in the Canon") and makes its list a
// real one when the Canon has the spelling.
// Without CanonWord.mdb (or its table) the lists stay as they are. Call it again after the lists'
// forms are set anew.
void showCanonCounts(const DataFiles& files, const QVector<CountedList>& lists);

} // namespace kelvara
