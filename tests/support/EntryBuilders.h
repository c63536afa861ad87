#pragma once

#include "core/DictionaryEntry.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace kelvara::test {

// Pali written in Unicode in a test, as the program stores it (CSX+).
QString pali(const QString& unicode);

// The twelve fields of a dictionary entry for a test, in the table's order, for designated
// initialisers: dictionaryEntry({.pali = u"dhamma"_s, .defn = 1, .group = u"N"_s}). A field left
// out is null, except NoAccentSort, which is made from the Pali unless given.
struct EntryFields {
    QString pali = {}; // as stored (CSX+)
    int defn = 1;
    QVariant noAccentSort = {};
    QVariant grammar = {};
    QVariant meaning = {};
    QVariant source = {};
    QVariant group = {};
    QVariant info = {};
    QVariant baseWord = {};
    QVariant baseDefn = {};
    QVariant stem = {};
    QVariant regular = {};
};

DictionaryEntry dictionaryEntry(const EntryFields& fields);

// The entry as a row of PaliDictionary.
QVariantList dictionaryRow(const DictionaryEntry& entry);

// A row of SavedWord: the identifier, then the entry's twelve fields.
QVariantList savedWordRow(int id, const DictionaryEntry& entry);

} // namespace kelvara::test
