#pragma once

#include <QDir>
#include <QString>
#include <QVariantList>
#include <QVector>

namespace kelvara::test {

// The rows a fixture puts into one table, each holding every column in the table's order.
struct TableRows {
    QString table;
    QVector<QVariantList> rows;
};

// "insert into <table> values (?, …)" with one parameter for each column of the table.
QString insertStatement(const QString& table);

// Makes `file` (Dictionary.mdb, CanonWord.mdb or Ancillary.mdb) in `folder` with its tables and
// indexes, then the given rows, all inside one transaction: one write to disk instead of one per
// statement.
void createDatabaseFile(const QDir& folder, const QString& file, const QVector<TableRows>& tables = {});

// Adds rows to the tables of `file`, which must exist in `folder`, inside one transaction.
void insertRows(const QDir& folder, const QString& file, const QVector<TableRows>& tables);

} // namespace kelvara::test
