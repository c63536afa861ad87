#pragma once

#include "reader/PassageReading.h"
#include "reader/ReaderState.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace kelvara {

// One word of a passage as the gloss gives it, every text in Unicode: the word as written; for a
// split word its pieces ("ārammaṇa + paccayena", else empty); the headword of each piece; and
// each headword's short meaning. The pieces of a split are joined with " + " in every column, a
// piece without an entry shown as "?"; an unknown word has only its first column. A piece glossed
// by its first ranked entry whose lookup found a close second reading names that reading too:
// "ta (or: tumha)" and "that (or: you)" (the headword once when both readings are of it).
struct GlossLine {
    QString word;
    QString split;
    QString headword;
    QString meaning;

    bool operator==(const GlossLine&) const = default;
};

// The first sense of a meaning: the text before its first ";", trimmed.
QString shortMeaning(const QString& meaning);

// The entry a piece is glossed by: the one chosen for its form when the piece has it, else the
// first the lookup ranks; nullptr for a piece without entries.
const FormOf* glossEntry(const AnalysedPiece& piece, const QHash<QString, EntryChoice>& choices);

// The gloss of every word of the reading, in text order (a word met twice is glossed twice).
QVector<GlossLine> glossLines(const PassageReading& reading, const QHash<QString, EntryChoice>& choices);

// The two files a gloss is written as, told apart by the file name: .html or .htm (any case) is a
// web page, any other name tab-separated text.
enum class GlossFormat { Tsv, Html };
GlossFormat glossFormatFor(const QString& fileName);

// UTF-8 tab-separated text: the header line "word, split, headword, meaning", then one line per
// word; a tab or line break inside a text becomes a space; lines end with LF.
QByteArray glossTsv(const QVector<GlossLine>& lines);
// A UTF-8 web page holding one table with the same header and rows, every text escaped.
QByteArray glossHtml(const QVector<GlossLine>& lines);
QByteArray glossBytes(const QVector<GlossLine>& lines, GlossFormat format);

// The distinct forms of the unknown words, in Unicode, in the order the text first has them.
QStringList unknownWords(const PassageReading& reading);
// The words one a line, UTF-8, each line ending with LF.
QByteArray unknownWordsText(const QStringList& words);

} // namespace kelvara
