#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace kelvara {

// What the sandhi filter needs of the word being checked (CSX+ text).
struct SandhiStems {
    QString stem;       // the word less its last letter
    QString altStem;    // the stem with its short first vowel lengthened; used only when longFirst
    QString lastLetter; // the word's last letter (one character)
    bool longFirst = false;
};

// The accepted candidates (last letter followed by the tail after the stem) for a word ending in
// `lastLetter`, in the table's order; empty for a letter outside the table.
const QStringList& acceptedCandidates(const QString& lastLetter);

// The nine last letters that accept anything, in the table's order.
const QStringList& candidateLastLetters();

// True when `form`, a word form of the Canon list found by the sandhi query, ends in an accepted
// way: its tail is what follows the last occurrence of the stem (compared exactly, letter case
// included), or, when the stem is absent and the first vowel may be long, of the lengthened stem.
// A form holding neither (found only because LIKE folds ASCII case) is judged as though the stem
// stood at position 0, so its tail starts one character before the stem's length.
bool isSandhiVariant(const QString& form, const SandhiStems& stems);

} // namespace kelvara
