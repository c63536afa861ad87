#include "cli/FormOfOutput.h"

namespace kelvara::cli {

QJsonObject formOfObject(const CliOutput& out, const FormOf& row) {
    QJsonObject object = out.entryObject(row.entry);
    QJsonArray places;
    for (const QString& name : row.placeNames()) {
        places.append(name);
    }
    object.insert(QStringLiteral("places"), places);
    object.insert(QStringLiteral("attested"), row.attested);
    return object;
}

QJsonArray formOfArray(const CliOutput& out, const QVector<FormOf>& rows) {
    QJsonArray array;
    for (const FormOf& row : rows) {
        array.append(formOfObject(out, row));
    }
    return array;
}

} // namespace kelvara::cli
