/*
 * Turns Canon counts into the counts and display order of an inflection screen's rows.
 * readRowCounts reads every spelling's Canon total and, only when some row stands for an entry,
 * the estimated shares. shareOf sums the shares of a row's entries at its place. commonestFirst
 * then sorts row indices by the rank that results from those counts.
 */
#include "inflection/RowCounts.h"

#include "usage/CanonTotals.h"
#include "usage/PlaceShares.h"

#include <algorithm>
#include <numeric>

namespace kelvara {

RowReading wholeEntryReading(const QString& pali, qint16 defn) {
    // Empty list and person: the row stands for every place of the entry together.
    return {{{pali, defn}}, std::nullopt, std::nullopt};
}

std::optional<double> shareOf(const FormShares& shares, const QString& form, const RowReading& reading) {
    if (!reading.hasEntry()) {
        return std::nullopt;
    }
    // Only a person row in a given list is checked: if none of its entries is known in that list,
    // the row gets no share rather than a share of zero.
    if (reading.person && reading.list) {
        const bool known =
            std::any_of(reading.entries.cbegin(), reading.entries.cend(), [&](const EntryKey& entry) {
                return shares.knowsList(entry.pali, entry.defn, *reading.list);
            });
        if (!known) {
            return std::nullopt;
        }
    }
    double sum = 0.0;
    for (const EntryKey& entry : reading.entries) {
        sum += shares.of(form, entry.pali, entry.defn, reading.list, reading.person);
    }
    return sum;
}

std::optional<QVector<RowCount>> readRowCounts(const DataFiles& files, const QStringList& forms,
                                               const QVector<RowReading>& readings) {
    const std::optional<CanonTotals> totals = readCanonTotals(files, forms);
    if (!totals) {
        return std::nullopt;
    }
    const bool anyEntry = std::any_of(readings.cbegin(), readings.cend(),
                                      [](const RowReading& reading) { return reading.hasEntry(); });
    const std::optional<FormShares> shares =
        anyEntry ? FormShares::read(files, forms) : std::optional<FormShares>();
    QVector<RowCount> counts;
    counts.reserve(forms.size());
    for (qsizetype row = 0; row < forms.size(); ++row) {
        RowCount count{totals->value(forms[row], 0), std::nullopt};
        if (shares) {
            // readings.value gives an empty reading past its end, so a row without a reading gets
            // no share.
            count.share = shareOf(*shares, forms[row], readings.value(row));
        }
        counts.append(count);
    }
    return counts;
}

QVector<int> commonestFirst(const QVector<RowCount>& counts) {
    QVector<int> order(counts.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort with > keeps ties in their present order; for example, ranks {3, 7, 3} give the
    // order {1, 0, 2}.
    std::stable_sort(order.begin(), order.end(),
                     [&](int left, int right) { return counts[left].rank() > counts[right].rank(); });
    return order;
}

} // namespace kelvara
