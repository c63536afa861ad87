#pragma once

#include "lookup/FormLookup.h"

#include <QVector>

namespace kelvara {

// A second reading is doubtful enough to be named beside the first when its share of the form's
// occurrences is at least this part of the first's.
inline constexpr double kDoubtMargin = 0.5;

// Orders a form's entries by the estimate of how its occurrences in the Canon are shared among them
// (FormOf::share; the entries' own occurrences, FormOf::prior, for a form the Canon lacks): the
// grammar's own entries (letters, suffixes, "(gram)" senses) after every ordinary word; the
// headword with the larger share first, one headword's entries together; within a headword its
// word class with the larger share first (ti the particle before ti the numeral), and the senses of
// one class in the dictionary's order. Rows with equal estimates keep their order.
void rankByReadings(QVector<FormOf>& rows);

// The first row of the likeliest reading after the first (another headword, or another word class
// of the same headword) when its share is within kDoubtMargin of the first reading's; -1 when the
// first reading stands alone, or nothing is estimated.
int doubtfulAlternative(const QVector<FormOf>& rows);

} // namespace kelvara
