/*
 * Builds a CanonWord.mdb fixture from rows, each a form followed by its counts, and reads
 * CanonWordFound back from the ancillary file of a DataFiles.
 */
#include "support/CanonWord.h"

#include "storage/Schema.h"
#include "support/FixtureFiles.h"

namespace kelvara::test {

CanonRow canonRow(const QString& form, QVector<QVariant> counts) {
    return {form, std::move(counts)};
}

// The table, any indexes and all rows are made in one transaction. index decides whether
// createIndexes runs before the inserts, after them, or not at all.
void createCanonWordFile(const QDir& folder, const QVector<CanonRow>& rows, CanonIndex index) {
    QVector<QVariantList> values;
    for (const CanonRow& row : rows) {
        // Each row becomes its form followed by its counts, in column order.
        values.append(QVariantList{row.form} + QVariantList(row.counts.begin(), row.counts.end()));
    }
    Database canon = fixtureConnection(Database::create(folder.filePath(kCanonWordFile)));
    canon.inTransaction([&] {
        canon.execute(createTableStatement(tableLayout(QStringLiteral("CanonWord"))));
        if (index == CanonIndex::IndexedBeforeRows) {
            createIndexes(canon, kCanonWordFile);
        }
        canon.executeMany(insertStatement(QStringLiteral("CanonWord")), values);
        if (index == CanonIndex::IndexedAfterRows) {
            createIndexes(canon, kCanonWordFile);
        }
    });
}

Rows canonWordFound(const DataFiles& files) {
    return files.ancillary().query(QStringLiteral("select * from CanonWordFound"));
}

QStringList canonWordFoundForms(const DataFiles& files) {
    QStringList forms;
    // The form is the first column of each row.
    for (const QVector<QVariant>& row : canonWordFound(files).values) {
        forms.append(row[0].toString());
    }
    return forms;
}

} // namespace kelvara::test
