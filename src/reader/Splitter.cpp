#include "reader/Splitter.h"

#include "reader/PassageWords.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace kelvara {

namespace {

constexpr qsizetype kMinPieceLetters = 2;

QString jointKey(QChar before, QChar after) {
    return QString(before) + after;
}

} // namespace

bool Split::rankedBefore(const Split& other) const {
    if (pieces.size() != other.pieces.size()) {
        return pieces.size() < other.pieces.size();
    }
    if (frequency != other.frequency) {
        return frequency > other.frequency;
    }
    return weight < other.weight;
}

QStringList Split::forms() const {
    QStringList list;
    for (const SplitPiece& piece : pieces) {
        list.append(piece.form);
    }
    return list;
}

Splitter::Splitter(const Lexicon& lexicon) : m_lexicon(lexicon) {
    for (const SandhiRule& rule : m_lexicon.rules()) {
        if (!rule.chA.isEmpty() && !rule.chB.isEmpty()) {
            m_rulesByJoint[jointKey(rule.chA.back(), rule.chB.front())].append(&rule);
        }
    }
}

// The best completions from each point of the word, computed once each: a point is a place in the
// written word and the rule by which the piece starting there was joined (its ch2 begins the piece).
struct Splitter::Search {
    const Splitter& splitter;
    QString word;
    QSet<qsizetype> marks; // joints the text marks with an apostrophe
    bool keepMarks = true;
    int few = 5;
    QHash<qint64, QVector<Split>> memo;

    // Does a piece written over [from, to) step over a marked joint?
    bool crossesMark(qsizetype from, qsizetype to) const {
        return keepMarks &&
               std::any_of(marks.cbegin(), marks.cend(), [&](qsizetype m) { return m > from && m < to; });
    }

    void offer(QVector<Split>& best, const QString& piece, int rule, const QVector<Split>& rest) const {
        const Lexicon& lexicon = splitter.m_lexicon;
        const double frequency = std::log1p(static_cast<double>(lexicon.canonCount(piece)));
        const int weight = rule == 0 ? 0 : lexicon.rules()[rule - 1].weight;
        for (const Split& tail : rest) {
            Split split;
            split.pieces.reserve(tail.pieces.size() + 1);
            split.pieces.append({piece, rule});
            split.pieces += tail.pieces;
            split.frequency = tail.frequency + frequency;
            split.weight = tail.weight + weight;
            best.append(std::move(split));
        }
    }

    // The best splits of the word from `pos`, the first piece starting with `prefix` (the ch2 of
    // `rule`, the rule's place in the lexicon's list plus one).
    QVector<Split> from(qsizetype pos, int rule) {
        const qint64 key = pos * 1024 + rule;
        if (const auto known = memo.constFind(key); known != memo.cend()) {
            return *known;
        }
        const Lexicon& lexicon = splitter.m_lexicon;
        const QString prefix = rule == 0 ? QString() : lexicon.rules()[rule - 1].ch2;
        const qsizetype n = word.size();
        QVector<Split> best;
        const QVector<Split> end{Split{}};
        // The piece runs to the end of the word.
        const QString last = prefix + word.mid(pos);
        if (last.size() >= kMinPieceLetters && lexicon.isFinalPiece(last) && !crossesMark(pos, n)) {
            offer(best, last, rule, end);
        }
        for (qsizetype joint = pos + 1; joint < n; ++joint) {
            // A plain joint: the piece is the written letters up to it.
            const QString plain = prefix + word.mid(pos, joint - pos);
            if (!crossesMark(pos, joint) && plain.size() >= kMinPieceLetters && lexicon.isPiece(plain)) {
                offer(best, plain, rule, from(joint, 0));
            }
            // A sandhi joint: the letters on either side of it were ch1 and ch2.
            const auto rules = splitter.m_rulesByJoint.constFind(jointKey(word[joint - 1], word[joint]));
            if (rules == splitter.m_rulesByJoint.cend()) {
                continue;
            }
            for (const SandhiRule* sandhi : *rules) {
                const qsizetype leftEnd = joint - sandhi->chA.size();
                const qsizetype next = joint + sandhi->chB.size();
                if (leftEnd < pos || next > n || crossesMark(pos, joint) || crossesMark(joint, next) ||
                    QStringView(word).mid(leftEnd, sandhi->chA.size()) != sandhi->chA ||
                    QStringView(word).mid(joint, sandhi->chB.size()) != sandhi->chB) {
                    continue;
                }
                const QString left = prefix + word.mid(pos, leftEnd - pos) + sandhi->ch1;
                if (left.size() >= kMinPieceLetters && lexicon.isPiece(left)) {
                    const int nextRule = static_cast<int>(sandhi - lexicon.rules().constData()) + 1;
                    offer(best, left, rule, from(next, nextRule));
                }
            }
        }
        // The same pieces reached by different joints count once, at their best.
        std::stable_sort(best.begin(), best.end(),
                         [](const Split& a, const Split& b) { return a.rankedBefore(b); });
        QVector<Split> kept;
        QSet<QStringList> seen;
        for (Split& split : best) {
            if (kept.size() >= few) {
                break;
            }
            const QStringList forms = split.forms();
            if (!seen.contains(forms)) {
                seen.insert(forms);
                kept.append(std::move(split));
            }
        }
        memo.insert(key, kept);
        return kept;
    }
};

QVector<Split> Splitter::split(const QString& word, int few) const {
    Search search{*this, {}, {}, true, few, {}};
    for (const QChar c : word) {
        if (isJointMark(c)) {
            search.marks.insert(search.word.size());
        } else {
            search.word.append(c);
        }
    }
    if (search.word.isEmpty() || search.word.size() > kMaxLetters || few <= 0) {
        return {};
    }
    QVector<Split> splits = search.from(0, 0);
    if (splits.isEmpty() && !search.marks.isEmpty()) {
        search.keepMarks = false;
        search.memo.clear();
        splits = search.from(0, 0);
    }
    return splits;
}

} // namespace kelvara
