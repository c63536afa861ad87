/*
 * Turns a passage reading into gloss lines and writes them as tab-separated text or as an HTML
 * page, and lists the passage's unknown words. Each word's reading is split into pieces. For each
 * piece, glossEntry picks the entry: the reader's choice for that form if it matches one of the
 * piece's entries, else the first ranked one. glossOfPiece then adds a doubtful alternative, but
 * only when no choice was made. The pieces' columns are joined with " + ", and cells(...) gives
 * the one column order shared by both writers.
 */
#include "reader/GlossExport.h"

#include "pali/PaliText.h"
#include "reader/ReaderTexts.h"

#include <QSet>

namespace kelvara {

namespace {

const QString kPieceJoint = QStringLiteral(" + ");
const QString kNoEntry = QStringLiteral("?");
const QStringList kGlossColumns{QStringLiteral("word"), QStringLiteral("split"), QStringLiteral("headword"),
                                QStringLiteral("meaning")};

// Same order as kGlossColumns, so the header and the rows line up.
QStringList cells(const GlossLine& line) {
    return {line.word, line.split, line.headword, line.meaning};
}

// The entry chosen for a piece's form among its entries, or nullptr.
const FormOf* chosenEntry(const AnalysedPiece& piece, const QHash<QString, EntryChoice>& choices) {
    // A choice exists per form, so it applies to every piece with that form. If it matches none of
    // the piece's entries, it counts as no choice at all.
    const auto choice = choices.constFind(piece.piece.form);
    if (choice != choices.cend()) {
        for (const FormOf& row : piece.entries) {
            if (choice->matches(row.entry)) {
                // Points into piece.entries, so it stays valid only as long as the piece does.
                return &row;
            }
        }
    }
    return nullptr;
}

// A piece's headword and short meaning as the gloss gives them. A piece glossed by its first ranked
// entry names a doubtful reading beside it: "ta (or: tumha)", "that (or: you)"; the headword is
// named once when both readings are of it. A chosen entry is the reader's answer, and stands alone.
std::pair<QString, QString> glossOfPiece(const AnalysedPiece& piece,
                                         const QHash<QString, EntryChoice>& choices) {
    const FormOf* entry = glossEntry(piece, choices);
    if (entry == nullptr) {
        return {kNoEntry, kNoEntry};
    }
    const QString pali = entry->entry[DictionaryEntry::Pali].toString();
    QString headword = toDisplay(pali);
    QString meaning = shortMeaning(entry->entry[DictionaryEntry::Meaning].toString());
    // Once the reader has chosen an entry, the alternative is suppressed.
    const FormOf* alternative = chosenEntry(piece, choices) == nullptr ? piece.alternative() : nullptr;
    if (alternative != nullptr) {
        const QString otherPali = alternative->entry[DictionaryEntry::Pali].toString();
        // When both readings share a headword, only the meaning gets the alternative.
        if (otherPali != pali) {
            headword = texts::kGlossAlternative.arg(headword, toDisplay(otherPali));
        }
        meaning = texts::kGlossAlternative.arg(
            meaning, shortMeaning(alternative->entry[DictionaryEntry::Meaning].toString()));
    }
    return {headword, meaning};
}

GlossLine glossOf(const PassageWord& word, const FormReading& reading,
                  const QHash<QString, EntryChoice>& choices) {
    // An unknown word has no pieces, so its joins below give empty headword and meaning columns.
    GlossLine line{word.text, QString(), QString(), QString()};
    QStringList pieces;
    QStringList headwords;
    QStringList meanings;
    for (const AnalysedPiece& piece : reading.pieces) {
        pieces.append(toDisplay(piece.piece.form));
        const auto [headword, meaning] = glossOfPiece(piece, choices);
        headwords.append(headword);
        meanings.append(meaning);
    }
    // For a Form word, the single piece is the word itself, so the split column stays empty.
    if (reading.analysis.kind == WordKind::Split) {
        line.split = pieces.join(kPieceJoint);
    }
    line.headword = headwords.join(kPieceJoint);
    line.meaning = meanings.join(kPieceJoint);
    return line;
}

QString tsvCell(QString text) {
    // Cells are not quoted, so replacing these with spaces is what keeps one line per word and
    // four columns per line.
    for (const QChar breaking : {QChar(u'\t'), QChar(u'\n'), QChar(u'\r')}) {
        text.replace(breaking, QChar(u' '));
    }
    return text;
}

QString htmlRow(const QStringList& texts, const QString& cellTag) {
    QString row = QStringLiteral("<tr>");
    for (const QString& text : texts) {
        // Only the text is escaped; cellTag is always one of the literals "th" or "td".
        row += QStringLiteral("<%1>%2</%1>").arg(cellTag, text.toHtmlEscaped());
    }
    return row + QStringLiteral("</tr>\n");
}

} // namespace

QString shortMeaning(const QString& meaning) {
    // Everything before the first ';', trimmed: "that; those" gives "that". A meaning with no ';'
    // is returned whole, only trimmed.
    return meaning.section(QChar(u';'), 0, 0).trimmed();
}

const FormOf* glossEntry(const AnalysedPiece& piece, const QHash<QString, EntryChoice>& choices) {
    // Returning here guards the first() below, which would be invalid on an empty list.
    if (piece.entries.isEmpty()) {
        return nullptr;
    }
    const FormOf* chosen = chosenEntry(piece, choices);
    return chosen != nullptr ? chosen : &piece.entries.first();
}

QVector<GlossLine> glossLines(const PassageReading& reading, const QHash<QString, EntryChoice>& choices) {
    QVector<GlossLine> lines;
    lines.reserve(reading.words.size());
    for (const PassageWord& word : reading.words) {
        // A word whose form is absent from forms gets readingOf's empty reading, which has no
        // pieces.
        lines.append(glossOf(word, reading.readingOf(word), choices));
    }
    return lines;
}

GlossFormat glossFormatFor(const QString& fileName) {
    const bool page = fileName.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive) ||
                      fileName.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive);
    return page ? GlossFormat::Html : GlossFormat::Tsv;
}

QByteArray glossTsv(const QVector<GlossLine>& lines) {
    // The UTF-8 output has no byte-order mark.
    QString text = kGlossColumns.join(QChar(u'\t')) + QChar(u'\n');
    for (const GlossLine& line : lines) {
        QStringList row;
        for (const QString& cell : cells(line)) {
            row.append(tsvCell(cell));
        }
        text += row.join(QChar(u'\t')) + QChar(u'\n');
    }
    return text.toUtf8();
}

QByteArray glossHtml(const QVector<GlossLine>& lines) {
    QString page = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>Gloss</title>\n</head>\n<body>\n<table>\n<thead>\n");
    page += htmlRow(kGlossColumns, QStringLiteral("th"));
    page += QStringLiteral("</thead>\n<tbody>\n");
    for (const GlossLine& line : lines) {
        page += htmlRow(cells(line), QStringLiteral("td"));
    }
    page += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return page.toUtf8();
}

QByteArray glossBytes(const QVector<GlossLine>& lines, GlossFormat format) {
    return format == GlossFormat::Html ? glossHtml(lines) : glossTsv(lines);
}

QStringList unknownWords(const PassageReading& reading) {
    QStringList words;
    QSet<QString> seen;
    for (const PassageWord& word : reading.words) {
        // Duplicates are detected by stored form, but the list holds display forms.
        if (reading.readingOf(word).analysis.kind == WordKind::Unknown && !seen.contains(word.form)) {
            seen.insert(word.form);
            words.append(toDisplay(word.form));
        }
    }
    return words;
}

// An empty list gives empty bytes.
QByteArray unknownWordsText(const QStringList& words) {
    QString text;
    for (const QString& word : words) {
        text += word + QChar(u'\n');
    }
    return text.toUtf8();
}

} // namespace kelvara
