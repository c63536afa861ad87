// The frequency map: every form of an entry's screen with its counts in the seven collections.
#include "cli/CliInput.h"
#include "cli/Command.h"
#include "inflection/FrequencyMap.h"
#include "inflection/InflectTexts.h"
#include "usage/CanonTotals.h"
#include "usage/PlaceShares.h"
#include "usage/UsageTexts.h"

#include <QJsonArray>
#include <cmath>

namespace kelvara::cli {

namespace {

// The collections as CanonWord names them (the usage chart's headings after Total and Length).
QStringList collectionNames() {
    return texts::kUsageColumns.mid(3);
}

QJsonObject countsObject(const CanonCounts& counts, qint64 total, bool available) {
    QJsonObject object;
    const QStringList names = collectionNames();
    for (int c = 0; c < kCanonCollectionCount; ++c) {
        object.insert(names[c], available ? QJsonValue(counts[static_cast<size_t>(c)]) : QJsonValue());
    }
    object.insert(QStringLiteral("Total"), available ? QJsonValue(total) : QJsonValue());
    return object;
}

// The estimated occurrences in the form's places, rounded to a whole number as the window shows
// them; null without an estimate.
QJsonValue hereValue(std::optional<double> here) {
    return here ? QJsonValue(std::llround(*here)) : QJsonValue();
}

void runFrequency(const Invocation& invocation, CliOutput& out) {
    const DictionaryEntry entry = entryArgument(invocation.files, invocation.args, 0, out);
    const FrequencyMap map = frequencyMap(invocation.files, entry);
    QJsonArray rows;
    QVector<QStringList> lines;
    for (const FrequencyRow& row : map.rows) {
        QJsonObject object = countsObject(row.counts, row.total, map.countsAvailable);
        object.insert(texts::kFrequencyHere, hereValue(row.here));
        object.insert(QStringLiteral("form"), out.shown(row.form));
        object.insert(QStringLiteral("places"), QJsonArray::fromStringList(row.places));
        rows.append(object);
        lines.append({out.shown(row.form), map.countsAvailable ? QString::number(row.total) : QString(),
                      row.here ? shareHereText(*row.here) : QString(),
                      row.places.join(QStringLiteral("; "))});
    }
    out.set(QStringLiteral("entry"), out.entryObject(entry));
    out.set(QStringLiteral("rows"), rows);
    QJsonObject totals = countsObject(map.totals, map.total, map.countsAvailable);
    totals.insert(texts::kFrequencyHere,
                  hereValue(map.sharesAvailable ? std::optional<double>(map.here) : std::nullopt));
    out.set(QStringLiteral("totals"), totals);
    out.addTable(lines);
    out.addLine(map.countsAvailable
                    ? QStringLiteral("%1 forms, %2").arg(map.rows.size()).arg(canonTotalText(map.total))
                    : QStringLiteral("%1 forms; the Canon counts are unavailable").arg(map.rows.size()));
    out.addMessages(map.messages);
}

} // namespace

CommandTable frequencyCommands() {
    return {
        {QStringLiteral("frequency"), QStringLiteral("PALI DEFN"),
         QStringLiteral("every form of the entry's declension or conjugation with its counts in the seven "
                        "collections of the Canon, and the entry's totals"),
         2, 2, runFrequency},
    };
}

} // namespace kelvara::cli
