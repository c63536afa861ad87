// The usage screen's command: the chart of a form's occurrences in the Canon, and its sandhi check.
#include "cli/CliInput.h"
#include "cli/Command.h"
#include "storage/Database.h"
#include "usage/UsageCheck.h"
#include "usage/UsageTexts.h"

#include <QJsonArray>

namespace kelvara::cli {

namespace {

const QString kSandhiOption = QStringLiteral("--sandhi");

// The chart's columns as the grid shows them (Length is hidden there and left out here).
QStringList shownColumns() {
    QStringList columns = texts::kUsageColumns;
    columns.removeAll(QStringLiteral("Length"));
    return columns;
}

void runUsage(const Invocation& invocation, CliOutput& out) {
    // As the usage screen does when it opens for the form, and when its button is pressed.
    UsageCheck usage(invocation.files, typedWord(invocation.args[0], out.mode().literal));
    usage.countExactForm();
    Messages messages;
    if (invocation.hasFlag(kSandhiOption)) {
        messages = usage.checkSandhiVariations();
    }

    // The chart as this run's own fill left it, not as another program may have refilled it since.
    const Rows& chart = usage.chart();
    const QStringList columns = shownColumns();
    QJsonArray rows;
    QVector<QStringList> lines{columns};
    for (int row = 0; row < chart.count(); ++row) {
        QJsonObject object;
        QStringList line;
        for (const QString& column : columns) {
            const QVariant stored = chart[row][chart.columnIndex(column)];
            object.insert(column, out.value(stored));
            line.append(out.cell(stored));
        }
        rows.append(object);
        lines.append(line);
    }
    out.setText(QStringLiteral("word"), usage.state().word);
    out.set(QStringLiteral("rows"), rows);
    out.addLine(QStringLiteral("Usage of ") + out.shown(usage.state().word));
    out.addTable(lines);
    out.addMessages(messages);
}

} // namespace

CommandTable usageCommands() {
    Command usage{
        QStringLiteral("usage"),
        QStringLiteral("FORM [--sandhi]"),
        QStringLiteral("the usage chart of FORM in the Canon; with --sandhi after Check Sandhi Variations"),
        1,
        1,
        runUsage};
    usage.flags = {kSandhiOption};
    return {usage};
}

} // namespace kelvara::cli
