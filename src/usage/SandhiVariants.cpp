/*
 * Decides whether a Canon form found by the sandhi search ends in an accepted way for the word's
 * last letter. A fixed table lists, for each of nine letters, accepted endings, each being that
 * letter followed by a tail allowed after the stem. isSandhiVariant finds the stem in the form,
 * takes what follows as the tail, and accepts the form when the last letter plus that tail is in
 * the list.
 */
#include "usage/SandhiVariants.h"

#include <QHash>

namespace kelvara {

using namespace Qt::StringLiterals;

namespace {

struct CandidateRow {
    const char16_t* lastLetter;
    QStringList candidates;
};

// Letters in CSX+: à ã å are the long vowels, ü the niggahita, ¤ the palatal nasal.
const QVector<CandidateRow>& candidateRows() {
    // Every candidate begins with its row's own letter and is at least two characters long.
    static const QVector<CandidateRow> rows{
        {u"a", {u"aa"_s, u"a\u00e0"_s, u"a\u00e0ti"_s, u"aapi"_s, u"a\u00e0pi"_s, u"aaca"_s, u"a\u00e0ca"_s}},
        {u"\u00e0", {u"\u00e0\u00e0"_s, u"\u00e0\u00e0ti"_s, u"\u00e0\u00e0pi"_s, u"\u00e0\u00e0ca"_s}},
        {u"i", {u"ii"_s, u"i\u00e3"_s, u"i\u00e3ti"_s, u"iipi"_s, u"i\u00e3pi"_s, u"iica"_s, u"i\u00e3ca"_s}},
        {u"\u00e3", {u"\u00e3\u00e3"_s, u"\u00e3\u00e3ti"_s, u"\u00e3\u00e3pi"_s, u"\u00e3\u00e3ca"_s}},
        {u"u", {u"uu"_s, u"u\u00e5"_s, u"u\u00e5ti"_s, u"uupi"_s, u"u\u00e5pi"_s, u"uuca"_s, u"u\u00e5ca"_s}},
        {u"\u00e5", {u"\u00e5\u00e5"_s, u"\u00e5\u00e5ti"_s, u"\u00e5\u00e5pi"_s, u"\u00e5\u00e5ca"_s}},
        {u"e", {u"ee"_s, u"eeti"_s, u"eepi"_s, u"eeca"_s}},
        {u"o", {u"oo"_s, u"ooti"_s, u"oopi"_s, u"ooca"_s}},
        {u"\u00fc",
         {u"\u00fc\u00fc"_s, u"\u00fcn"_s, u"\u00fc\u00a4"_s, u"\u00fcm"_s, u"\u00fcnti"_s, u"\u00fcmpi"_s,
          u"\u00fc\u00a4ca"_s}},
    };
    return rows;
}

// The 1-based position at which the last occurrence of `part` in `text` begins, 0 when absent.
qsizetype lastPosition(const QString& text, const QString& part) {
    // lastIndexOf's -1 for an absent part becomes 0, and a match at index 0 becomes 1.
    return text.lastIndexOf(part, Qt::CaseSensitive) + 1;
}

} // namespace

const QStringList& acceptedCandidates(const QString& lastLetter) {
    static const QHash<QString, QStringList> byLetter = [] {
        QHash<QString, QStringList> table;
        for (const CandidateRow& row : candidateRows()) {
            table.insert(QString::fromUtf16(row.lastLetter), row.candidates);
        }
        return table;
    }();
    // A letter outside the table gets this shared empty list, so the returned reference is always
    // valid.
    static const QStringList none;
    const auto found = byLetter.constFind(lastLetter);
    return found == byLetter.cend() ? none : *found;
}

const QStringList& candidateLastLetters() {
    static const QStringList letters = [] {
        QStringList list;
        for (const CandidateRow& row : candidateRows()) {
            list.append(QString::fromUtf16(row.lastLetter));
        }
        return list;
    }();
    return letters;
}

bool isSandhiVariant(const QString& form, const SandhiStems& stems) {
    const QStringList& accepted = acceptedCandidates(stems.lastLetter);
    if (accepted.isEmpty()) {
        return false;
    }
    // S is the 1-based position where the tail starts.
    const qsizetype stemAt = lastPosition(form, stems.stem);
    qsizetype tailAt = 0;
    if (stemAt != 0 || !stems.longFirst) {
        // For the usage word "deva" (stem "dev") and the form "devapi", the stem starts at 1, so
        // tailAt is 4 and the tail is "api"; "a" + "api" = "aapi" is accepted.
        tailAt = stemAt + stems.stem.size();
    } else {
        tailAt = lastPosition(form, stems.altStem) + stems.altStem.size();
    }
    // For "Devapi", the case-sensitive stem is absent, so tailAt is 3, the tail starts at index 2,
    // and "avapi" is rejected.
    const qsizetype tailIndex = std::max<qsizetype>(tailAt - 1, 0);
    // A form that ends where the stem ends leaves an empty tail; the last letter alone matches no
    // candidate.
    const QString tail = tailIndex < form.size() ? form.mid(tailIndex) : QString();
    return accepted.contains(stems.lastLetter + tail);
}

} // namespace kelvara
