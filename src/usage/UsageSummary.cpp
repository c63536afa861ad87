/*
 * Builds the line beside the usage chart by adding up the chart's Total column and picking one of
 * three texts: the exact form, a sandhi check that found no rows, or a sandhi check with its
 * spelling count and total.
 */
#include "usage/UsageSummary.h"

#include "pali/PaliText.h"
#include "usage/CanonTotals.h"
#include "usage/UsageTexts.h"

#include <QLocale>

namespace kelvara {

QString usageSummary(const QString& word, const Rows& chart, bool sandhiChecked) {
    const int totalColumn = chart.columnIndex(QStringLiteral("Total"));
    qint64 total = 0;
    for (const QVector<QVariant>& row : chart.values) {
        // A chart with no Total column adds 0 for every row, so the total stays 0 and the exact
        // case says the word is not in the Canon.
        total += totalColumn >= 0 ? row[totalColumn].toLongLong() : 0;
    }
    const QString shown = toDisplay(word);
    if (!sandhiChecked) {
        return texts::kCountedExact.arg(shown, total > 0 ? canonTotalText(total) : texts::kNotInCanon);
    }
    if (chart.isEmpty()) {
        return texts::kCountedSandhi.arg(shown, texts::kNoSpellingInCanon);
    }
    // Each chart row counts as one spelling: 12 rows give "12 spellings", and larger counts get
    // English thousands separators from QLocale.
    const QString spellings = chart.count() == 1
                                  ? texts::kOneSpelling
                                  : texts::kSpellings.arg(QLocale(QLocale::English).toString(chart.count()));
    return texts::kCountedSandhi.arg(shown, spellings + QStringLiteral(", ") + canonTotalText(total));
}

} // namespace kelvara
