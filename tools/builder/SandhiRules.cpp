/*
 * Reads the sandhi rules file through readTextTable, which handles the header, the cell counts and
 * repeated rule numbers. It then checks each row's rule number, weight and joint letters, and
 * turns the rule into a SandhiRule row with its Pali converted by dpd::csx.
 */
#include "builder/SandhiRules.h"

#include "builder/TsvTable.h"
#include "dpd/DpdEntry.h"
#include "storage/DatabaseError.h"

namespace kelvara {

namespace {

// Parses the trimmed cell as an int. On failure the message names the place and what the cell
// should hold, such as "weight".
int wholeNumber(const QString& cell, const QString& where, const QString& what) {
    bool ok = false;
    const int number = cell.trimmed().toInt(&ok);
    if (!ok) {
        throw DatabaseError(QStringLiteral("%1: the %2 \"%3\" is not a whole number").arg(where, what, cell));
    }
    return number;
}

} // namespace

QVector<QVariantList> readSandhiRules(const QString& path) {
    const QVector<QStringList> table = readTextTable(
        path, {QStringLiteral("index"), QStringLiteral("chA"), QStringLiteral("chB"), QStringLiteral("ch1"),
               QStringLiteral("ch2"), QStringLiteral("eg"), QStringLiteral("weight")});
    QVector<QVariantList> rows;
    rows.reserve(table.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QStringList& cells = table[i];
        // i + 1 counts data rows from one, not file lines, so comments and the header are not
        // counted.
        const QString where = QStringLiteral("%1, rule %2").arg(path, QString::number(i + 1));
        const int index = wholeNumber(cells[0], where, QStringLiteral("rule number"));
        const QString before = cells[1].trimmed();
        const QString after = cells[2].trimmed();
        // Checked after trimming, so a cell of only spaces is refused as well.
        if (before.isEmpty() || after.isEmpty()) {
            throw DatabaseError(
                QStringLiteral("%1: a rule needs the letters on both sides of the joint").arg(where));
        }
        // The example cell is converted as written, without trimming.
        rows.append({index, dpd::csx(before), dpd::csx(after), dpd::csx(cells[3].trimmed()),
                     dpd::csx(cells[4].trimmed()), dpd::csx(cells[5]),
                     wholeNumber(cells[6], where, QStringLiteral("weight"))});
    }
    return rows;
}

} // namespace kelvara
