#pragma once

#include "storage/DataFiles.h"
#include "storage/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace kelvara::test {

// One row of CanonWord: a form in CSX+ (à is ā, ü is ṃ) and its seven counts (a null QVariant for a
// missing count).
struct CanonRow {
    QString form;
    QVector<QVariant> counts;
};

CanonRow canonRow(const QString& form, QVector<QVariant> counts = {1, 0, 0, 0, 0, 0, 0});

// How CanonWord.mdb is made: the bare table only, or with its indexes (the trigram index and the
// index of the forms' endings) built over rows already there (as the data builder does), or made
// before the rows go in (kept up by the trigram index's triggers and by SQLite).
enum class CanonIndex { Plain, IndexedAfterRows, IndexedBeforeRows };

// Makes CanonWord.mdb in `folder` with `rows`, inside one transaction.
void createCanonWordFile(const QDir& folder, const QVector<CanonRow>& rows, CanonIndex index);

// CanonWordFound of the working directory's Ancillary.mdb as it stands, in its stored order, and
// the forms of its rows.
Rows canonWordFound(const DataFiles& files);
QStringList canonWordFoundForms(const DataFiles& files);

} // namespace kelvara::test
