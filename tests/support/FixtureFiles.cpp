/*
 * Writes fixture database files: the schema for a named file, then rows for each table through one
 * insert statement per table, on connections that skip waiting for the disk.
 */
#include "support/FixtureFiles.h"

#include "storage/Schema.h"

#include <QStringList>

namespace kelvara::test {

namespace {

// Tables are filled in the order given; each row needs exactly as many values as the table has
// columns.
void insertAll(const Database& db, const QVector<TableRows>& tables) {
    for (const TableRows& table : tables) {
        db.executeMany(insertStatement(table.table), table.rows);
    }
}

} // namespace

QString insertStatement(const QString& table) {
    const TableLayout& layout = tableLayout(table);
    // For a table of three columns this gives "?, ?, ?".
    const QStringList parameters(layout.columns.size(), QStringLiteral("?"));
    return QStringLiteral("insert into %1 values (%2)")
        .arg(layout.name, parameters.join(QStringLiteral(", ")));
}

Database fixtureConnection(Database db) {
    db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    return db;
}

void createDatabaseFile(const QDir& folder, const QString& file, const QVector<TableRows>& tables) {
    Database db = fixtureConnection(Database::create(folder.filePath(file)));
    db.inTransaction([&] {
        createSchema(db, file);
        insertAll(db, tables);
    });
}

void insertRows(const QDir& folder, const QString& file, const QVector<TableRows>& tables) {
    Database db = fixtureConnection(Database(file, folder));
    db.inTransaction([&] { insertAll(db, tables); });
}

} // namespace kelvara::test
