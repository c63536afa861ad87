#pragma once

#include "cli/CliOutput.h"
#include "storage/DataFiles.h"

#include <QStringList>

namespace kelvara::cli {

// The option of `decline` and `paradigm` that adds every form's Canon total to their output.
inline const QString kCountsOption = QStringLiteral("--counts");

// Adds the Canon totals of `forms` (CSX+, as the screen's lists hold them), read from `files` with one
// statement: JSON "counts": {form: total}, each form once; text a line "Canon counts:" and a
// line per form with its total. Without CanonWord.mdb (or its table) JSON "counts" is null and the
// text says the counts are unavailable.
void addCanonCounts(CliOutput& out, const DataFiles& files, const QStringList& forms);

} // namespace kelvara::cli
