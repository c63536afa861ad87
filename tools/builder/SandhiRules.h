#pragma once

#include <QString>
#include <QVariantList>
#include <QVector>

namespace kelvara {

// The file of the DPD's sandhi rules in the data sources (data/dpd/).
inline constexpr const char* kSandhiRulesFile = "dpd-sandhi-rules.tsv";

// Reads the DPD's sandhi rules (header `index chA chB ch1 ch2 eg weight`) into rows of the
// SandhiRule table, in the file's order: the rule's number, the letters on either side of the
// joint as written (chA, chB) and as they were before joining (Ch1 ending the left word, Ch2
// starting the right one), the example, and the DPD's weight. Pali is stored as CSX+, as in every
// Pali column; spaces around the letters are dropped (one rule of the DPD's file has a trailing
// space). Besides what the file form refuses (a repeated rule number among them), a rule number or
// weight that is not a whole number and an empty chA or chB are refused, naming the file and the
// rule's place in it.
QVector<QVariantList> readSandhiRules(const QString& path);

} // namespace kelvara
