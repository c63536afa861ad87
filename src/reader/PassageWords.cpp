#include "reader/PassageWords.h"

#include "pali/PaliText.h"

namespace kelvara {

namespace {

bool isApostrophe(QChar c) {
    return c == QChar(u'\'') || c == QChar(u'\u2019');
}

bool isWordLetter(QChar c) {
    return c.isLetter() || c.isMark();
}

} // namespace

QVector<PassageWord> passageWords(const QString& text) {
    QVector<PassageWord> words;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!text[i].isLetter()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && (isWordLetter(text[i]) ||
                         (isApostrophe(text[i]) && i + 1 < n && text[i + 1].isLetter() && i > start))) {
            ++i;
        }
        const QString written = text.mid(start, i - start);
        words.append({start, i - start, written, formFromPasted(written)});
    }
    return words;
}

} // namespace kelvara
