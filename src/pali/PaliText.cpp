/*
 * Converts text between stored CSX+ letters and their shown Unicode, plain or typed forms. The
 * three forward conversions share mapLetters, which looks up each character in the letter table
 * and lets a lambda append the replacement. The reverse conversion scans the same table one
 * character at a time, after composing the text to NFC.
 */
#include "pali/PaliText.h"

#include "pali/PaliLetters.h"

namespace kelvara {

namespace {

// Characters with no table letter are copied as they are. The extra reserve is only headroom,
// since accentsToCodes writes two characters for each letter.
template <typename Replace> QString mapLetters(const QString& text, Replace replace) {
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (const PaliLetter* letter = letterForCsx(c)) {
            replace(out, *letter);
        } else {
            out.append(c);
        }
    }
    return out;
}

} // namespace

QString stripAccents(const QString& text) {
    return mapLetters(text, [](QString& out, const PaliLetter& l) { out.append(l.plain); });
}

QString accentsToCodes(const QString& text) {
    return mapLetters(text, [](QString& out, const PaliLetter& l) { out.append(QLatin1StringView(l.code)); });
}

QString toDisplay(const QString& csx) {
    return mapLetters(csx, [](QString& out, const PaliLetter& l) { out.append(l.unicode); });
}

QChar fromDisplay(QChar shown) {
    // This is tested before the table scan, and it yields the same stored letter as table entry 3.
    if (shown == kNiggahitaDotAbove) {
        return kPaliLetters[3].csx;
    }
    for (const PaliLetter& letter : kPaliLetters) {
        if (letter.unicode == shown) {
            return letter.csx;
        }
    }
    return shown;
}

QString fromDisplay(const QString& shown) {
    // Text pasted from a PDF or a web page may spell ā as a + a combining macron: composed first.
    QString out = shown.normalized(QString::NormalizationForm_C);
    for (QChar& c : out) {
        c = fromDisplay(c);
    }
    return out;
}

QString formFromPasted(const QString& shown) {
    const QString composed = shown.normalized(QString::NormalizationForm_C);
    qsizetype first = 0;
    qsizetype last = composed.size();
    // Leading marks are dropped with the punctuation, but trailing marks stay so that a mark on
    // the last letter survives. For example, "Tathāgatassa," loses only its comma before it is
    // lower-cased.
    while (first < last && !composed[first].isLetter()) {
        ++first;
    }
    while (last > first && !composed[last - 1].isLetter() && !composed[last - 1].isMark()) {
        --last;
    }
    return fromDisplay(composed.mid(first, last - first).toLower());
}

} // namespace kelvara
