/*
 * Builds FormShare rows and rebuilds or removes the FormShare table in a fixture's dictionary.
 */
#include "support/FormShareRows.h"

#include "storage/Schema.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFiles.h"

namespace kelvara::test {

namespace {

const QString kFormShare = QStringLiteral("FormShare");

} // namespace

QVariantList formShare(const QString& form, const QString& pali, int defn, const QVariant& list,
                       const QVariant& person, double share) {
    // Stands in for a missing list or person: a null of 64-bit integer type rather than an untyped
    // null.
    const QVariant none{QMetaType(QMetaType::LongLong)};
    return {test::pali(form),
            test::pali(pali),
            defn,
            list.isNull() ? none : list,
            person.isNull() ? none : person,
            share};
}

void replaceFormShares(const DataFiles& files, const QVector<QVariantList>& rows) {
    // Dropping first means a table left by the builder or an earlier call is replaced, never added
    // to.
    dropFormShares(files);
    Database dictionary = files.dictionary();
    dictionary.execute(createTableStatement(tableLayout(kFormShare)));
    dictionary.inTransaction([&] { dictionary.executeMany(insertStatement(kFormShare), rows); });
}

void dropFormShares(const DataFiles& files) {
    files.dictionary().execute(QStringLiteral("drop table if exists FormShare"));
}

} // namespace kelvara::test
