#include "saved/SavedWordStore.h"

#include "data/Database.h"

namespace kelvara {

qint16 readMaxSavedID() {
    const Database db(kAncillaryFile);
    const Rows rows = db.query(QStringLiteral("select max(SavedWordID) as maxSWID from SavedWord"));
    if (rows.isEmpty() || rows[0][0].isNull()) {
        return 0;
    }
    return toInt16(rows[0][0], QStringLiteral("the highest SavedWordID"));
}

void insertSavedWord(qint16 id, const DictionaryEntry& entry) {
    QVariantList params{id};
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
            value = value.isNull() ? qint16(0) : toInt16(value, QStringLiteral("Defn"));
            break;
        default:
            if (value.isNull()) {
                value = QString(QLatin1StringView(""));
            }
            break;
        }
        params.append(value);
    }
    const Database db(kAncillaryFile);
    db.execute(QStringLiteral(
                   "INSERT INTO SavedWord (SavedWordID, pali, defn, noAccentSort, grammar, meaning, source, "
                   "inflectGroup, inflectInfo, baseword, basedefn, funcstem, regular ) VALUES (?, ?, ?, "
                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               params);
}

void deleteSavedWord(qint16 id) {
    const Database db(kAncillaryFile);
    db.execute(QStringLiteral("delete from SavedWord where SavedWordID = ?"), {id});
}

void deleteAllSavedWords() {
    const Database db(kAncillaryFile);
    db.execute(QStringLiteral("delete from SavedWord"));
}

} // namespace kelvara
