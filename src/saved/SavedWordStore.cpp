#include "saved/SavedWordStore.h"

#include "storage/Database.h"

#include <algorithm>
#include <limits>

namespace kelvara {

namespace {

qint16 maxSavedId(const Database& db) {
    const Rows rows = db.query(QStringLiteral("select max(SavedWordID) as maxSWID from SavedWord"));
    if (rows.isEmpty() || rows[0][0].isNull()) {
        return 0;
    }
    return toInt16(rows[0][0], QStringLiteral("the highest SavedWordID"));
}

} // namespace

qint16 readMaxSavedId(const DataFiles& files) {
    const Database db = files.ancillary();
    return maxSavedId(db);
}

std::optional<qint16> insertSavedWord(const DataFiles& files, const DictionaryEntry& entry,
                                      qint16 keptMaxId) {
    QVariantList params{QVariant()};
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        QVariant value = entry.values[static_cast<size_t>(field)];
        switch (field) {
        case DictionaryEntry::Grammar:
        case DictionaryEntry::InflectInfo:
        case DictionaryEntry::BaseWord:
        case DictionaryEntry::FuncStem:
            break;
        case DictionaryEntry::BaseDefn:
            if (!value.isNull()) {
                value = toInt16(value, QStringLiteral("BaseDefn"));
            }
            break;
        case DictionaryEntry::Defn:
            value = toInt16OrZero(value, QStringLiteral("Defn"));
            break;
        default:
            if (value.isNull()) {
                value = emptyText();
            }
            break;
        }
        params.append(value);
    }
    Database db = files.ancillary();
    std::optional<qint16> id;
    db.inTransaction([&] {
        const int next = std::max(maxSavedId(db), keptMaxId) + 1;
        if (next > std::numeric_limits<qint16>::max()) {
            return;
        }
        id = static_cast<qint16>(next);
        params[0] = *id;
        db.execute(
            QStringLiteral("INSERT INTO SavedWord (SavedWordID, pali, defn, noAccentSort, grammar, meaning, "
                           "source, inflectGroup, inflectInfo, baseword, basedefn, funcstem, regular ) "
                           "VALUES (") +
                placeholders(params.size()) + u')',
            params);
    });
    return id;
}

void deleteSavedWord(const DataFiles& files, qint16 id) {
    const Database db = files.ancillary();
    db.execute(QStringLiteral("delete from SavedWord where SavedWordID = ?"), {id});
}

void deleteAllSavedWords(const DataFiles& files, const std::function<void(const Rows&)>& backUp) {
    Database db = files.ancillary();
    db.inTransaction([&] {
        const Rows rows = db.query(QStringLiteral("select * from SavedWord"));
        if (rows.isEmpty()) {
            return;
        }
        backUp(rows);
        // The write lock is held since the rows were read, so this removes those rows and no other.
        db.execute(QStringLiteral("delete from SavedWord"));
    });
}

} // namespace kelvara
