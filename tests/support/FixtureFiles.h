#pragma once

#include "storage/Database.h"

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

// `db` set to commit without waiting for the disk, as a fixture's files never need to outlive a
// crash. The code under test opens its own connections, which keep the usual setting.
Database fixtureConnection(Database db);

// Makes `file` (Dictionary.mdb, CanonWord.mdb or Ancillary.mdb) in `folder` with its tables and
// indexes, then the given rows, all inside one transaction on a fixture connection: one commit
// instead of one per statement.
void createDatabaseFile(const QDir& folder, const QString& file, const QVector<TableRows>& tables = {});

// Adds rows to the tables of `file`, which must exist in `folder`, inside one transaction.
void insertRows(const QDir& folder, const QString& file, const QVector<TableRows>& tables);

} // namespace kelvara::test
