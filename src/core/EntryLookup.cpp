/*
 * Reads one entry by Pali and Defn with a parameterised select; if several rows match, only the
 * first is returned.
 */
#include "core/EntryLookup.h"

namespace kelvara {

std::optional<DictionaryEntry> findDictionaryEntry(const DataFiles& files, const QString& pali, qint16 defn) {
    const Database db = files.dictionary();
    const Rows rows = db.query(kEntrySelect + QStringLiteral("where pali = ? and defn = ?"), {pali, defn});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return DictionaryEntry::fromRow(rows, 0);
}

} // namespace kelvara
