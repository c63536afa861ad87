/*
 * Maps the Field enumeration to column names by position and builds an entry from a query row by
 * looking up each name, so the names array must follow the enum's order exactly.
 */
#include "core/DictionaryEntry.h"

namespace kelvara {

QString DictionaryEntry::fieldName(int field) {
    static const std::array<QString, FieldCount> names = {
        QStringLiteral("Pali"),         QStringLiteral("Defn"),        QStringLiteral("NoAccentSort"),
        QStringLiteral("Grammar"),      QStringLiteral("Meaning"),     QStringLiteral("Source"),
        QStringLiteral("InflectGroup"), QStringLiteral("InflectInfo"), QStringLiteral("BaseWord"),
        QStringLiteral("BaseDefn"),     QStringLiteral("FuncStem"),    QStringLiteral("Regular")};
    // at() throws std::out_of_range for a field outside 0 to FieldCount-1 instead of reading past
    // the array.
    return names.at(static_cast<size_t>(field));
}

DictionaryEntry DictionaryEntry::fromRow(const Rows& rows, int row) {
    DictionaryEntry entry;
    for (int field = 0; field < FieldCount; ++field) {
        const int column = rows.columnIndex(fieldName(field));
        // A column missing from the result leaves that field a null QVariant.
        if (column >= 0) {
            entry.values[static_cast<size_t>(field)] = rows[row][column];
        }
    }
    return entry;
}

} // namespace kelvara
