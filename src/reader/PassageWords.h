#pragma once

#include <QString>
#include <QVector>

namespace kelvara {

// One word of a passage: where it stands in the text (UTF-16 positions), as written, and its form
// as the dictionary is searched for it (CSX+, lower case; an apostrophe marking a joint kept).
struct PassageWord {
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
    QString form;
};

// An apostrophe that marks a joint inside a word (' ’ ‘), and a word's form without such marks, as
// the dictionary is searched for it.
bool isJointMark(QChar c);
QString withoutJointMarks(QString form);

// The words of a passage (Unicode), in text order. A word is a run of letters (with their combining
// marks); an apostrophe between two letters (assasāmī’ti) belongs to the word, one at either end
// is a quotation mark. Digits, punctuation and spaces separate words and are left out.
QVector<PassageWord> passageWords(const QString& text);

} // namespace kelvara
