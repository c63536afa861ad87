#pragma once

#include "storage/Database.h"

#include <QString>
#include <QVariant>
#include <array>

namespace kelvara {

// The twelve fields of one dictionary row, each possibly null, in the fixed order in which the
// results screen holds them, the saved-word list stores them and the export writes them.
struct DictionaryEntry {
    enum Field {
        Pali,
        Defn,
        NoAccentSort,
        Grammar,
        Meaning,
        Source,
        InflectGroup,
        InflectInfo,
        BaseWord,
        BaseDefn,
        FuncStem,
        Regular,
        FieldCount
    };

    std::array<QVariant, FieldCount> values;

    QVariant& operator[](Field field) { return values[field]; }
    const QVariant& operator[](Field field) const { return values[field]; }

    // The column name of a field: "Pali", "Defn", … "Regular".
    static QString fieldName(int field);
    // The entry in `row` of a result whose select list names the twelve columns (any order).
    static DictionaryEntry fromRow(const Rows& rows, int row);
};

// Empty text that is not null, so that it is stored as '' and exported as "" (a null QString is
// bound as NULL).
inline QString emptyText() {
    return QString(QLatin1StringView(""));
}

// The twelve fields of PaliDictionary in field order, as a select names them.
inline const QString kEntryFields =
    QStringLiteral("pali, defn, noAccentSort, grammar, meaning, source, "
                   "InflectGroup, InflectInfo, BaseWord, BaseDefn, FuncStem, Regular");
// The start of a select on PaliDictionary that reads the twelve fields in field order, up to and
// including "from PaliDictionary "; the caller adds the where clause.
inline const QString kEntrySelect =
    QStringLiteral("select ") + kEntryFields + QStringLiteral(" from PaliDictionary ");

} // namespace kelvara
