#pragma once

#include "reader/PassageReading.h"
#include "reader/WordAnalyser.h"
#include "storage/DataFiles.h"

#include <QString>
#include <future>
#include <memory>

namespace kelvara {

// The Pali word a selection made in another program holds, as written (trimmed, without the
// quotation marks or punctuation around it), or the empty text when the selection is not one Pali
// word: several words, digits, letters Pali does not have (f, q, w, x, z, Cyrillic …), or a text
// too long to be a word.
QString paliWordOfSelection(const QString& selection);

// Which selections open the look-up: a Pali word, and not the word the last selection held, since a
// platform may announce one selection several times (while the mouse drags, when it is made again).
class SelectionFilter {
public:
    // The word to look up for `selection`, or the empty text.
    QString accept(const QString& selection);

private:
    QString m_lastWord;
};

class Lexicon;

// Reads single words for the look-up popup: the whole analysis the Read window gives a word (its
// entries, the places of its form, its split), with the lexicon read once, at the first word or
// ahead of it.
class WordLookup {
public:
    explicit WordLookup(const DataFiles& files) : m_files(files) {}

    // Starts reading the lexicon on a thread of its own, so that the first word does not wait for
    // it (about a second on the full data). Does nothing once it is read or being read.
    void preload();
    // The reading of `word` (Unicode, as selected or typed): one word, its entries read. An error
    // of the preload is raised here.
    std::shared_ptr<const PassageReading> read(const QString& word);

private:
    DataFiles m_files;
    std::future<std::shared_ptr<const Lexicon>> m_preloaded;
    std::unique_ptr<WordAnalyser> m_analyser;
};

} // namespace kelvara
