/*
 * Adds the Canon totals of a list of forms to a command's output as a JSON "counts" object and as
 * a two-column text table. All totals come from one readCanonTotals call; when that yields
 * nothing, a null and an unavailable note take their place.
 */
#include "cli/CanonCountsOutput.h"

#include "usage/CanonTotals.h"
#include "usage/UsageTexts.h"

#include <QLocale>

namespace kelvara::cli {

void addCanonCounts(CliOutput& out, const DataFiles& files, const QStringList& forms) {
    const std::optional<CanonTotals> totals = readCanonTotals(files, forms);
    if (!totals) {
        out.set(QStringLiteral("counts"), QJsonValue(QJsonValue::Null));
        out.addLine(texts::kCanonCountsUnavailable);
        return;
    }
    QJsonObject counts;
    QVector<QStringList> lines;
    for (const QString& form : forms) {
        const QString shown = out.shown(form);
        // Forms that look alike once shown keep only their first row, so JSON keys and text rows
        // stay one per shown form.
        if (counts.contains(shown)) {
            continue;
        }
        // A form the totals do not hold counts as 0.
        const qint64 total = totals->value(form, 0);
        counts.insert(shown, total);
        lines.append({shown, QLocale(QLocale::English).toString(total)});
    }
    out.set(QStringLiteral("counts"), counts);
    out.addLine(QStringLiteral("Canon counts:"));
    out.addTable(lines);
}

} // namespace kelvara::cli
