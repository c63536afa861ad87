#pragma once

#include "reader/TextReader.h"

#include <QHash>
#include <QVector>
#include <atomic>
#include <functional>

namespace kelvara {

// What the Read window knows of one distinct form of a passage: its analysis, and the pieces it
// is read as with the entries of each in the lookup's ranked order. A form the dictionary knows
// is its own one piece; a split word has the pieces of its best split; an unknown word has none.
struct FormReading {
    WordAnalysis analysis;
    QVector<AnalysedPiece> pieces;
    bool entriesRead = false; // the pieces carry their entries; else only their forms

    // Whether the first entry of a piece has a second reading nearly as likely (known once the
    // entries are read).
    bool doubtful() const;
};

// The pieces of a form with their entries, as `analysis` reads it (FormLookup of each piece).
QVector<AnalysedPiece> piecesWithEntries(const QString& form, const WordAnalysis& analysis,
                                         FormLookup& lookup);

// A passage read with the entries of its words, so that the window can show any word and write the
// gloss without going back to the databases (the reading is made on another thread).
struct PassageReading {
    QString text; // the text that was read
    QVector<PassageWord> words;
    QHash<QString, FormReading> forms; // by form
    bool cancelled = false;            // stopped before every form was read
    bool splitLimited = false;         // the lexicon has no form index or no sandhi rules

    const FormReading& readingOf(const PassageWord& word) const;
    // The index in `words` of the word at UTF-16 position `position` of the text (a caret just
    // after a word's last letter is in the word), or -1.
    int wordAt(qsizetype position) const;
    // How many words of the text (each time it occurs) are of `kind`.
    int count(WordKind kind) const;
    // How many words of the text (each time it occurs) are doubtful (FormReading::doubtful).
    int countDoubtful() const;
};

// Reads `text` as far as the marks of its words go: readPassage, each form's pieces named but
// without their entries (entriesRead false), which are looked up when a word is shown. `progress`
// and `cancel` as for readPassage.
PassageReading readPassageKinds(const QString& text, WordAnalyser& analyser,
                                const std::function<void(int done, int total)>& progress = {},
                                const std::atomic_bool* cancel = nullptr);

// Looks up the entries of the pieces of each form of `reading` not yet read, in the order the text
// first has them. A `cancel` flag set from another thread stops it between two forms; it returns
// whether every form was read. `progress`, when set, is told how many forms are done of those to
// read, at most every 1 % of them.
bool readEntries(PassageReading& reading, FormLookup& lookup, const std::atomic_bool* cancel = nullptr,
                 const std::function<void(int done, int total)>& progress = {});

// Reads `text`: readPassage, then the entries of each distinct form once. `progress` (when set)
// is told how far both stages are (each counts every distinct form once, the total being both); a
// `cancel` flag set from another thread stops the reading between two forms, and the reading comes
// back with `cancelled` set.
PassageReading readPassageWithEntries(const QString& text, WordAnalyser& analyser,
                                      const std::function<void(int done, int total)>& progress = {},
                                      const std::atomic_bool* cancel = nullptr);

} // namespace kelvara
