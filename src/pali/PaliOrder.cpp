#include "pali/PaliOrder.h"

#include <QVector>

namespace kelvara {

namespace {

// The alphabet as CSX+ letters; an entry of two characters is an aspirate.
const QVector<QString>& alphabet() {
    static const QVector<QString> letters = {
        QStringLiteral("a"),       QStringLiteral("\u00E0"),  QStringLiteral("i"),
        QStringLiteral("\u00E3"),  QStringLiteral("u"),       QStringLiteral("\u00E5"),
        QStringLiteral("e"),       QStringLiteral("o"),       QStringLiteral("k"),
        QStringLiteral("kh"),      QStringLiteral("g"),       QStringLiteral("gh"),
        QStringLiteral("\u00EF"),  QStringLiteral("c"),       QStringLiteral("ch"),
        QStringLiteral("j"),       QStringLiteral("jh"),      QStringLiteral("\u00A4"),
        QStringLiteral("\u00F1"),  QStringLiteral("\u00F1h"), QStringLiteral("\u00F3"),
        QStringLiteral("\u00F3h"), QStringLiteral("\u00F5"),  QStringLiteral("t"),
        QStringLiteral("th"),      QStringLiteral("d"),       QStringLiteral("dh"),
        QStringLiteral("n"),       QStringLiteral("p"),       QStringLiteral("ph"),
        QStringLiteral("b"),       QStringLiteral("bh"),      QStringLiteral("m"),
        QStringLiteral("y"),       QStringLiteral("r"),       QStringLiteral("l"),
        QStringLiteral("v"),       QStringLiteral("s"),       QStringLiteral("h"),
        QStringLiteral("\u00EB"),  QStringLiteral("\u00FC"),
    };
    return letters;
}

// The rank of the letter that starts at `pos`, and how many characters it takes.
std::pair<int, int> letterAt(const QString& word, qsizetype pos) {
    const QVector<QString>& letters = alphabet();
    if (pos + 1 < word.size() && word[pos + 1] == QChar(u'h')) {
        const int aspirate = static_cast<int>(letters.indexOf(word.mid(pos, 2)));
        if (aspirate >= 0) {
            return {aspirate, 2};
        }
    }
    const int single = static_cast<int>(letters.indexOf(QString(word[pos])));
    if (single >= 0) {
        return {single, 1};
    }
    return {static_cast<int>(letters.size()) + word[pos].unicode(), 1};
}

} // namespace

int comparePali(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const auto [rankA, lengthA] = letterAt(a, i);
        const auto [rankB, lengthB] = letterAt(b, j);
        if (rankA != rankB) {
            return rankA < rankB ? -1 : 1;
        }
        i += lengthA;
        j += lengthB;
    }
    if (i < a.size()) {
        return 1;
    }
    if (j < b.size()) {
        return -1;
    }
    return 0;
}

} // namespace kelvara
