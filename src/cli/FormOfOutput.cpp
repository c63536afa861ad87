#include "cli/FormOfOutput.h"

#include "lookup/DoubtfulReading.h"

#include <cmath>

namespace kelvara::cli {

QJsonObject formOfObject(const CliOutput& out, const FormOf& row) {
    QJsonObject object = out.entryObject(row.entry);
    QJsonArray places;
    for (const QString& name : row.placeNames()) {
        places.append(name);
    }
    object.insert(QStringLiteral("places"), places);
    object.insert(QStringLiteral("attested"), row.attested);
    object.insert(QStringLiteral("share"), std::round(row.share * 10.0) / 10.0);
    return object;
}

QJsonArray formOfArray(const CliOutput& out, const QVector<FormOf>& rows) {
    QJsonArray array;
    for (const FormOf& row : rows) {
        array.append(formOfObject(out, row));
    }
    return array;
}

QJsonValue doubtfulValue(const FormLookupResult& found) {
    return doubtfulEntry(found) != nullptr ? QJsonValue(found.doubtful) : QJsonValue(QJsonValue::Null);
}

QJsonValue alternativeValue(const CliOutput& out, const FormOf* alternative) {
    if (alternative == nullptr) {
        return QJsonValue::Null;
    }
    QJsonObject object;
    for (const DictionaryEntry::Field field :
         {DictionaryEntry::Pali, DictionaryEntry::Defn, DictionaryEntry::Meaning}) {
        object.insert(DictionaryEntry::fieldName(field), out.value(alternative->entry[field]));
    }
    return object;
}

QString doubtfulLine(const CliOutput& out, const FormOf& alternative) {
    return doubtfulReadingText(alternative.entry,
                               [&out](const QString& stored) { return out.shown(stored); });
}

} // namespace kelvara::cli
