#pragma once

#include "reader/Lexicon.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace kelvara {

// One piece of a split word, as the dictionary knows it (CSX+), and the sandhi rule that joins it to
// the piece before it (0: the first piece, or a plain joint where the two stand side by side).
struct SplitPiece {
    QString form;
    int rule = 0;

    bool operator==(const SplitPiece&) const = default;
};

// One way to cut a word: its pieces in order, and what ranks it.
struct Split {
    QVector<SplitPiece> pieces;
    double frequency = 0; // the sum over the pieces of log(1 + Canon occurrences)
    int weight = 0;       // the sum of the weights of the rules used

    // Fewer pieces first; then the pieces that occur more often in the Canon; then the commoner joints.
    bool rankedBefore(const Split& other) const;
    QStringList forms() const;
};

// Cuts a word that is not itself a known form into known words: every piece a word of the lexicon
// (the last one a form that can end a word, earlier ones also bare stems), at least two letters
// long, joined plainly or by one of the sandhi rules.
class Splitter {
public:
    explicit Splitter(const Lexicon& lexicon);

    // The best `few` splits of `word` (CSX+, lower case) in rank order; none when no cut makes
    // every piece a known word. A word that is itself a known form is its own one-piece split. An
    // apostrophe in the word (’ or ') marks a joint: splits with a joint at each mark come first,
    // and others are tried only when there are none.
    QVector<Split> split(const QString& word, int few = 5) const;

    // Words longer than this are not split (no word of the Canon comes near it).
    static constexpr qsizetype kMaxLetters = 80;

private:
    struct Search;

    const Lexicon& m_lexicon;
    // The rules by the last letter of chA and the first of chB.
    QHash<QString, QVector<const SandhiRule*>> m_rulesByJoint;
};

} // namespace kelvara
