/*
 * Gives a FixtureFolder its file-making methods by handing the folder's path to the fixture
 * helpers; dictionary entries become PaliDictionary rows on the way.
 */
#include "support/FixtureFolder.h"

#include "support/EntryBuilders.h"

namespace kelvara::test {

namespace {

// Keeps the entries' order, so the rows go in as stored order.
TableRows dictionaryRows(const QVector<DictionaryEntry>& entries) {
    TableRows rows{QStringLiteral("PaliDictionary"), {}};
    for (const DictionaryEntry& entry : entries) {
        rows.rows.append(dictionaryRow(entry));
    }
    return rows;
}

} // namespace

void FixtureFolder::createDictionary(const QVector<DictionaryEntry>& entries) const {
    createDatabaseFile(QDir(path()), kDictionaryFile, {dictionaryRows(entries)});
}

void FixtureFolder::createAncillary(const QVector<TableRows>& tables) const {
    createDatabaseFile(QDir(path()), kAncillaryFile, tables);
}

void FixtureFolder::createCanonWord(const QVector<CanonRow>& rows, CanonIndex index) const {
    createCanonWordFile(QDir(path()), rows, index);
}

// Appends to a Dictionary.mdb already made, in one transaction per call; the file is not created
// here.
void FixtureFolder::addEntries(const QVector<DictionaryEntry>& entries) const {
    addRows(kDictionaryFile, {dictionaryRows(entries)});
}

void FixtureFolder::addRows(const QString& file, const QVector<TableRows>& tables) const {
    insertRows(QDir(path()), file, tables);
}

} // namespace kelvara::test
