#pragma once

#include "storage/Database.h"

#include <QString>

namespace kelvara {

// The line beside the usage chart that says what it counted, from the chart's rows (CanonWordFound:
// PaliWord, Total, …) and the word the screen was handed (CSX+), shown in Unicode:
//   exact form:   "dhammo — 15,072 in the Canon" / "dhammebhi — not in the Canon"
//   after the sandhi check: "dhammo with its sandhi variations — 12 spellings, 16,234 in the Canon"
//                           (or "— no spelling in the Canon").
QString usageSummary(const QString& word, const Rows& chart, bool sandhiChecked);

} // namespace kelvara
