/*
 * Builds dictionary entries from named test fields and turns them into value lists for
 * PaliDictionary and SavedWord inserts.
 */
#include "support/EntryBuilders.h"

#include "pali/PaliText.h"

namespace kelvara::test {

QString pali(const QString& unicode) {
    return fromDisplay(unicode);
}

DictionaryEntry dictionaryEntry(const EntryFields& fields) {
    DictionaryEntry e;
    e[DictionaryEntry::Pali] = fields.pali;
    e[DictionaryEntry::Defn] = fields.defn;
    // A null noAccentSort means the caller left it out, so it is derived from the Pali with
    // stripAccents; any value given is kept as is.
    e[DictionaryEntry::NoAccentSort] =
        fields.noAccentSort.isNull() ? QVariant(stripAccents(fields.pali)) : fields.noAccentSort;
    e[DictionaryEntry::Grammar] = fields.grammar;
    e[DictionaryEntry::Meaning] = fields.meaning;
    e[DictionaryEntry::Source] = fields.source;
    e[DictionaryEntry::InflectGroup] = fields.group;
    e[DictionaryEntry::InflectInfo] = fields.info;
    e[DictionaryEntry::BaseWord] = fields.baseWord;
    e[DictionaryEntry::BaseDefn] = fields.baseDefn;
    e[DictionaryEntry::FuncStem] = fields.stem;
    e[DictionaryEntry::Regular] = fields.regular;
    return e;
}

QVariantList dictionaryRow(const DictionaryEntry& entry) {
    return QVariantList(entry.values.begin(), entry.values.end());
}

// The identifier comes first, then the entry's values in their stored order.
QVariantList savedWordRow(int id, const DictionaryEntry& entry) {
    return QVariantList{id} + dictionaryRow(entry);
}

} // namespace kelvara::test
