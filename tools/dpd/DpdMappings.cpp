/*
 * Turns the rows of the builder's mapping tables into the lookup structures of Mappings.
 * dpdMappingTables lists each table file with its column names. rowsOf fetches a table's rows by
 * file name and checks that every row has as many cells as that list gives columns, throwing
 * DatabaseError otherwise. readMappings then fills each hash, set and ordered list from the cells
 * by position, splitting list cells on spaces.
 */
#include "dpd/DpdMappings.h"

#include "storage/DatabaseError.h"

namespace kelvara {

namespace {

const QString kNounPatterns = QStringLiteral("noun-patterns.tsv");
const QString kIrregularNounPatterns = QStringLiteral("irregular-noun-patterns.tsv");
const QString kNumerals = QStringLiteral("numerals.tsv");
const QString kRootPresents = QStringLiteral("root-presents.tsv");
const QString kPresentEndings = QStringLiteral("present-endings.tsv");
const QString kImperativeEndings = QStringLiteral("imperative-endings.tsv");
const QString kSuppletiveHeads = QStringLiteral("suppletive-heads.tsv");

// The rows of one mapping table, each with the cells of its columns.
const QVector<QStringList>& rowsOf(const DpdTables& tables, const QString& file) {
    const auto rows = tables.mappings.constFind(file);
    if (rows == tables.mappings.cend()) {
        throw DatabaseError(QStringLiteral("The DPD import lacks its mapping table %1").arg(file));
    }
    // The width comes from the entry of dpdMappingTables whose file matches. A file missing from
    // that list leaves the width at 0, so any row with cells fails the check.
    qsizetype width = 0;
    for (const DpdMappingTable& table : dpdMappingTables()) {
        width = table.file == file ? table.columns.size() : width;
    }
    for (const QStringList& row : *rows) {
        if (row.size() != width) {
            throw DatabaseError(QStringLiteral("The DPD mapping table %1 has a row of %2 cells, not %3")
                                    .arg(file)
                                    .arg(row.size())
                                    .arg(width));
        }
    }
    // The reference points into `tables`, so it stays usable only while `tables` lives unchanged.
    return *rows;
}

// A cell holding a list: its words, separated by spaces.
QStringList words(const QString& cell) {
    // Runs of spaces and leading or trailing spaces yield no empty words: "a  b " gives ["a",
    // "b"], and an empty cell gives an empty list.
    return cell.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Keeps the file's row order, because the classes are tried in that order.
QVector<dpd::EndingClass> endingClasses(const DpdTables& tables, const QString& file) {
    QVector<dpd::EndingClass> classes;
    for (const QStringList& row : rowsOf(tables, file)) {
        classes.append({row[0], row[1]});
    }
    return classes;
}

} // namespace

const QVector<DpdMappingTable>& dpdMappingTables() {
    // rowsOf checks rows against these column counts, and readMappings reads cells by index, so
    // changing a table's columns means changing both.
    static const QVector<DpdMappingTable> tables{
        {kNounPatterns,
         {QStringLiteral("Pattern"), QStringLiteral("InflectInfo"), QStringLiteral("Endings")}},
        {kIrregularNounPatterns,
         {QStringLiteral("Pattern"), QStringLiteral("TemplateWord"), QStringLiteral("InflectInfo")}},
        {kNumerals, {QStringLiteral("Numeral")}},
        {kRootPresents, {QStringLiteral("Root"), QStringLiteral("PresentStems")}},
        {kPresentEndings, {QStringLiteral("Ending"), QStringLiteral("InflectInfo")}},
        {kImperativeEndings, {QStringLiteral("Ending"), QStringLiteral("InflectInfo")}},
        {kSuppletiveHeads, {QStringLiteral("Form"), QStringLiteral("Head")}},
    };
    return tables;
}

namespace dpd {

Mappings readMappings(const DpdTables& tables) {
    Mappings mappings;
    // QHash::insert replaces an existing key, so a pattern listed on two rows keeps its last row;
    // the same holds for the other hashes below.
    for (const QStringList& row : rowsOf(tables, kNounPatterns)) {
        mappings.nouns.insert(row[0], {row[1], words(row[2])});
    }
    for (const QStringList& row : rowsOf(tables, kIrregularNounPatterns)) {
        mappings.irregularNouns.insert(row[0], {row[1], row[2]});
    }
    for (const QStringList& row : rowsOf(tables, kNumerals)) {
        mappings.numerals.insert(row[0]);
    }
    for (const QStringList& row : rowsOf(tables, kRootPresents)) {
        mappings.rootPresents.insert(row[0], words(row[1]));
    }
    mappings.presents = endingClasses(tables, kPresentEndings);
    mappings.imperatives = endingClasses(tables, kImperativeEndings);
    for (const QStringList& row : rowsOf(tables, kSuppletiveHeads)) {
        mappings.suppletiveHeads.insert(row[0], row[1]);
    }
    return mappings;
}

} // namespace dpd

} // namespace kelvara
