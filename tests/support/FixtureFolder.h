#pragma once

#include "core/DictionaryEntry.h"
#include "support/CanonWord.h"
#include "support/FixtureFiles.h"
#include "support/WorkingFolder.h"

#include <QVector>

namespace kelvara::test {

// A temporary working folder holding the database files a test makes in it. Each file is made
// with its tables, indexes and rows inside one transaction; rows added later go in one transaction
// per call.
class FixtureFolder : public WorkingFolder {
public:
    // Dictionary.mdb holding `entries` in stored order.
    void createDictionary(const QVector<DictionaryEntry>& entries = {}) const;
    // Ancillary.mdb holding the given rows.
    void createAncillary(const QVector<TableRows>& tables = {}) const;
    // CanonWord.mdb holding `rows`, with the indexes as `index` says.
    void createCanonWord(const QVector<CanonRow>& rows, CanonIndex index) const;
    // Adds entries to Dictionary.mdb, and rows to the tables of any file, made before.
    void addEntries(const QVector<DictionaryEntry>& entries) const;
    void addRows(const QString& file, const QVector<TableRows>& tables) const;
};

} // namespace kelvara::test
