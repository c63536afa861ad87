#pragma once

#include "storage/DataFiles.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace kelvara {

// One of the DPD's sandhi rules: where a text shows `chA` then `chB` at a joint, the left word
// ended in `ch1` and the right one began with `ch2` (all CSX+).
struct SandhiRule {
    int index = 0;
    QString chA;
    QString chB;
    QString ch1;
    QString ch2;
    int weight = 0; // the DPD's rating: the higher, the rarer the joint
};

// The words a splitter may cut a word into, held in memory: the forms of the form index
// (AttestedForm), the dictionary's headwords, how often each form occurs in the Canon, and the
// sandhi rules. Read once from a data folder; a dictionary without the form index or the rules
// gives a lexicon without them (hasFormIndex(), hasRules()).
class Lexicon {
public:
    static Lexicon read(const DataFiles& files);

    // A word that can end a split: a form of the index, or the Pali of an entry that is not declined
    // (an indeclinable, a verb form).
    bool isFinalPiece(const QString& word) const { return m_words.value(word, 0) & kFinal; }
    // A word that can stand before another in a split: any of the above, or a headword's bare stem
    // (ārammaṇa in ārammaṇapaccayena).
    bool isPiece(const QString& word) const { return m_words.contains(word); }
    // A form of the index, or a headword: what form-of answers from the dictionary alone.
    bool isKnownForm(const QString& word) const { return m_words.value(word, 0) & kKnown; }
    // Occurrences of the form in the Canon (0 when CanonWord.mdb is not there).
    qint64 canonCount(const QString& word) const { return m_counts.value(word, 0); }

    const QVector<SandhiRule>& rules() const { return m_rules; }
    bool hasFormIndex() const { return m_hasIndex; }
    bool hasRules() const { return !m_rules.isEmpty(); }

private:
    enum Flag : quint8 { kFinal = 1, kKnown = 2 };

    QHash<QString, quint8> m_words;
    QHash<QString, qint64> m_counts;
    QVector<SandhiRule> m_rules;
    bool m_hasIndex = false;
};

} // namespace kelvara
