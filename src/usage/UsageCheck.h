#pragma once

#include "core/Message.h"
#include "core/Statement.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "usage/SandhiVariants.h"

#include <QString>
#include <QVariantList>

namespace kelvara {

class Database;

// The usage screen's state, derived once from the handed-over word when the screen loads.
struct UsageWordState {
    QString word;        // the word trimmed; a leading "(" removes the first and the last character
    QString firstLetter; // empty for an empty word
    QString lastLetter;
    QString stem;            // word less its last character
    QString middle;          // word less its first and last characters
    bool longFirst = false;  // first letter is exactly "a", "i" or "u"
    QString longFirstLetter; // "à", "ã" or "å" when longFirst
    QString altStem;         // longFirstLetter + middle; set by the sandhi check when longFirst

    static UsageWordState derive(const QString& usageWord);
    SandhiStems sandhiStems() const;
};

// The engine of the usage screen: the exact-form count at load, the sandhi check, and the fill of
// CanonWordFound that both use. It reads CanonWord.mdb and writes CanonWordFound in Ancillary.mdb,
// those of `files`, opening its own connection for each operation.
class UsageCheck {
public:
    UsageCheck(const DataFiles& files, const QString& usageWord);

    const UsageWordState& state() const { return m_state; }

    // The queries below select from CanonWord PaliWord and the seven counts, in the table's order.
    // The statement that counts exactly word.
    Statement exactQuery() const;
    // Loading: CanonWordFound gets the exact form's row, if CanonWord holds it. Returns the rows put in.
    int countExactForm();

    // Check Sandhi Variations: a word of two characters or fewer is refused with a message and the
    // chart stays; otherwise CanonWordFound is rebuilt from the accepted forms. Returns the messages
    // to show (none when the check ran).
    Messages checkSandhiVariations();
    // The statement of the sandhi check: every form containing the stem (or the lengthened stem)
    // that could pass the filter, read by scanning the whole table.
    Statement sandhiQuery() const;
    // The statement the check runs on `canon` when it cannot copy the accepted rows by ranges of
    // the ending index: sandhiQuery() answered through the ending index where it can be, else
    // through the trigram index, else sandhiQuery() itself. All give the same rows in the same
    // order.
    Statement sandhiQueryFor(const Database& canon) const;

    // Whether the last checkSandhiVariations() had SQLite copy the accepted rows through the ending
    // index (copySandhiVariants) rather than fill CanonWordFound through fillCanonWordFound.
    bool sandhiRowsCopied() const { return m_sandhiRowsCopied; }

    bool isSandhiVariant(const QString& form) const;

    // Empties CanonWordFound and puts in each row of `query` that passes (every row when
    // sandhiFilter is false), in the order the query gives them, with the total of its seven
    // counts; a null count reads as 0. One transaction, which also reads the table back into
    // chart(). Returns the number of rows put in.
    int fillCanonWordFound(const Statement& query, bool sandhiFilter);

    // CanonWordFound as the last fill left it, read inside that fill's transaction (select * order),
    // so another program's fill cannot slip in between. Empty before the first fill.
    const Rows& chart() const { return m_chart; }

    // The name of the trigram index of CanonWord that answers the sandhi query when the file has it.
    static const QString& trigramTable();

private:
    // The sandhi statement answered through the trigram index of `canon`: the same rows in the same
    // order. Empty sql when the index cannot answer it (absent, a pattern shorter than three
    // characters, or a LIKE wildcard in a stem).
    Statement indexedSandhiQuery(const Database& canon) const;
    // The sandhi statement answered through the ending index of `canon` (and CanonWord_Capitals):
    // the same rows in the same order. Empty sql when it cannot answer it (an index absent, a
    // capital letter, a LIKE wildcard or a NUL in a stem).
    Statement endingSandhiQuery(const Database& canon) const;
    // The check through the ending index of `canon`: the rows of sandhiQuery() that isSandhiVariant
    // accepts, most of them by the ranges of the ending index whose forms it accepts as a whole,
    // copied into CanonWordFound by SQLite. The rows, their order and chart() are those
    // fillCanonWordFound would give. False, with CanonWordFound unchanged, where it cannot answer.
    bool copySandhiVariants(const Database& canon);
    // Refills CanonWordFound (and chart()) with the rows of the attached Canon list in the ranges
    // `passing` (first key, key past) but not among the rowids `judged`, and with those of the
    // rowids `accepted`, in rowid order. False, undone, where SQLite's copy of a count could differ
    // from fillCanonWordFound's.
    bool copyRows(const QVariantList& passing, const QVariantList& judged, const QVariantList& accepted);
    // The stem and, for a word with a short first vowel, the stem with that vowel lengthened.
    QStringList searchedStems() const;

    DataFiles m_files;
    UsageWordState m_state;
    Rows m_chart;
    bool m_sandhiRowsCopied = false;
};

} // namespace kelvara
