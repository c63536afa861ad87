/*
 * Splits a passage into words in one scan of its UTF-16 units: a word begins at a letter and runs
 * over letters and combining marks. Each word records its start, length, written text and the form
 * that formFromPasted derives from it.
 */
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

bool isJointMark(QChar c) {
    return c == QChar(u'\'') || c == QChar(u'\u2019') || c == QChar(u'\u2018');
}

QString withoutJointMarks(QString form) {
    form.removeIf(isJointMark);
    return form;
}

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
        // An apostrophe is taken into the word only when a letter follows it. The left quote ‘ is
        // not an apostrophe here, so it always ends a word.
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
