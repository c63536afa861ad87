#include "lookup/ReadingRank.h"

#include "core/EntryClass.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace kelvara {

namespace {

QString paliOf(const FormOf& row) {
    return row.entry[DictionaryEntry::Pali].toString();
}

QString groupOf(const FormOf& row) {
    return paliOf(row) + u'\t' + readingClass(row.entry);
}

// The summed estimates of a set of rows: their share of the form, and their own occurrences.
struct Estimate {
    double share = 0.0;
    double prior = 0.0;

    // -1, 0 or 1 as this estimate is greater than, equal to or less than `other` (larger first).
    int compare(const Estimate& other) const {
        if (share != other.share) {
            return share > other.share ? -1 : 1;
        }
        if (prior != other.prior) {
            return prior > other.prior ? -1 : 1;
        }
        return 0;
    }
};

// Shares within a thousandth of each other are the same estimate reached by sums in another order.
bool nearlyEqual(double a, double b) {
    return std::abs(a - b) <= 1e-3 * std::max(std::abs(a), std::abs(b));
}

struct Totals {
    QHash<QString, Estimate> headwords;
    QHash<QString, Estimate> groups;
};

Totals totalsOf(const QVector<FormOf>& rows) {
    Totals totals;
    for (const FormOf& row : rows) {
        for (Estimate* estimate : {&totals.headwords[paliOf(row)], &totals.groups[groupOf(row)]}) {
            estimate->share += row.share;
            estimate->prior += row.prior;
        }
    }
    return totals;
}

} // namespace

void rankByReadings(QVector<FormOf>& rows) {
    const Totals totals = totalsOf(rows);
    std::stable_sort(rows.begin(), rows.end(), [&](const FormOf& a, const FormOf& b) {
        const bool grammarA = isGrammarEntry(a.entry);
        const bool grammarB = isGrammarEntry(b.entry);
        if (grammarA != grammarB) {
            return grammarB;
        }
        if (paliOf(a) != paliOf(b)) {
            return totals.headwords.value(paliOf(a)).compare(totals.headwords.value(paliOf(b))) < 0;
        }
        const int group = totals.groups.value(groupOf(a)).compare(totals.groups.value(groupOf(b)));
        if (group != 0) {
            return group < 0;
        }
        // Sandhi entries of one spelling are told apart by the words they join (ceva as ca + eva
        // before ce + eva); the senses of any other class have the same forms, and keep the order of
        // the form index (the DPD's), then the dictionary's.
        if (partOfSpeech(a.entry[DictionaryEntry::Grammar].toString()) == QLatin1StringView("sandhi") &&
            !nearlyEqual(a.share, b.share)) {
            return a.share > b.share;
        }
        if ((a.indexOrder < 0) != (b.indexOrder < 0)) {
            return a.indexOrder >= 0;
        }
        if (a.indexOrder != b.indexOrder) {
            return a.indexOrder < b.indexOrder;
        }
        return a.entry[DictionaryEntry::Defn].toInt() < b.entry[DictionaryEntry::Defn].toInt();
    });
}

int doubtfulAlternative(const QVector<FormOf>& rows) {
    if (rows.isEmpty() || isGrammarEntry(rows.first().entry)) {
        return -1;
    }
    const Totals totals = totalsOf(rows);
    const QString first = groupOf(rows.first());
    const double firstShare = totals.groups.value(first).share;
    if (firstShare <= 0.0) {
        return -1;
    }
    int best = -1;
    double bestShare = 0.0;
    for (int i = 1; i < rows.size(); ++i) {
        const QString group = groupOf(rows[i]);
        const double share = totals.groups.value(group).share;
        if (group != first && !isGrammarEntry(rows[i].entry) && share > bestShare) {
            best = i;
            bestShare = share;
        }
    }
    return best >= 0 && bestShare >= kDoubtMargin * firstShare ? best : -1;
}

} // namespace kelvara
