#pragma once

#include "core/DictionaryEntry.h"

#include <QString>

namespace kelvara {

// The part of speech of an entry's Grammar: its first item ("masc", "ind", "pr").
QString partOfSpeech(const QString& grammar);

// Whether an entry belongs to the grammar itself rather than to the language's words: a letter,
// prefix, suffix, case ending, an abbreviation of a book, or a meaning marked "(gram)". The
// abbreviation the texts themselves write for omitted repetition (pe, for peyyāla) is a word of
// the text, not of the grammar.
bool isGrammarEntry(const QString& pos, const QString& meaning);
bool isGrammarEntry(const DictionaryEntry& entry);

// The word class that the reading estimate and the ranking of a form's entries share: the part of
// speech, with " name" added for a proper name ("masc name"), whose forms are used otherwise (a
// name is called, so its vocative is common).
QString readingClass(const QString& pos, const QString& meaning);
QString readingClass(const DictionaryEntry& entry);

} // namespace kelvara
