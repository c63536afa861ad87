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

// The insert of one saved word: the identifier, then the twelve fields in field order.
const QString kInsertSavedWord =
    QStringLiteral("INSERT INTO SavedWord (SavedWordID, pali, defn, noAccentSort, grammar, meaning, "
                   "source, inflectGroup, inflectInfo, baseword, basedefn, funcstem, regular ) "
                   "VALUES (") +
    placeholders(1 + DictionaryEntry::FieldCount) + u')';

// The insert's parameters for `entry`, its identifier (first) still to be set. Grammar,
// InflectInfo, BaseWord, BaseDefn and FuncStem keep a null; a null Defn becomes 0 and a null in any
// other text column empty text.
QVariantList storedValues(const DictionaryEntry& entry) {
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
    return params;
}

} // namespace

qint16 readMaxSavedId(const DataFiles& files) {
    const Database db = files.ancillary();
    return maxSavedId(db);
}

std::optional<qint16> insertSavedWord(const DataFiles& files, const DictionaryEntry& entry,
                                      qint16 keptMaxId) {
    QVariantList params = storedValues(entry);
    Database db = files.ancillary();
    std::optional<qint16> id;
    db.inTransaction([&] {
        const int next = std::max(maxSavedId(db), keptMaxId) + 1;
        if (next > std::numeric_limits<qint16>::max()) {
            return;
        }
        id = static_cast<qint16>(next);
        params[0] = *id;
        db.execute(kInsertSavedWord, params);
    });
    return id;
}

SavedWordsInsert insertSavedWords(const DataFiles& files, qint16 keptMaxId,
                                  const std::function<QVector<DictionaryEntry>(const Rows& listed)>& choose) {
    Database db = files.ancillary();
    SavedWordsInsert result;
    db.inTransaction([&] {
        // The write lock is held from here, so the rows handed over stay the list's rows until the
        // new ones are in.
        const QVector<DictionaryEntry> entries = choose(db.query(QStringLiteral("select * from SavedWord")));
        const qint16 highest = std::max(maxSavedId(db), keptMaxId);
        result.chosen = entries.size();
        result.room = std::numeric_limits<qint16>::max() - highest;
        result.lastId = highest;
        if (entries.size() > result.room) {
            return;
        }
        QVector<QVariantList> rows;
        rows.reserve(entries.size());
        for (const DictionaryEntry& entry : entries) {
            QVariantList params = storedValues(entry);
            params[0] = ++result.lastId;
            rows.append(params);
        }
        db.executeMany(kInsertSavedWord, rows);
        result.written = true;
    });
    return result;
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
