// The inflected-form search's command: every entry a form belongs to, with the form's places.
#include "cli/CliInput.h"
#include "cli/Command.h"
#include "lookup/FormLookup.h"

#include <QJsonArray>

namespace kelvara::cli {

namespace {

void runFormOf(const Invocation& invocation, CliOutput& out) {
    const QString form = typedWord(invocation.args[0], out.mode().literal);
    FormLookup lookup(invocation.files);
    const FormLookupResult found = lookup.lookup(form);
    QJsonArray rows;
    QVector<QStringList> lines;
    for (const FormOf& row : found.rows) {
        QJsonObject object = out.entryObject(row.entry);
        QJsonArray places;
        for (const QString& name : row.placeNames()) {
            places.append(name);
        }
        object.insert(QStringLiteral("places"), places);
        object.insert(QStringLiteral("attested"), row.attested);
        rows.append(object);
        lines.append({out.cell(row.entry[DictionaryEntry::Pali]), out.cell(row.entry[DictionaryEntry::Defn]),
                      row.placeNames().join(QStringLiteral("; ")),
                      out.cell(row.entry[DictionaryEntry::Meaning])});
    }
    out.setText(QStringLiteral("form"), form);
    out.set(QStringLiteral("rows"), rows);
    out.addTable(lines);
    out.addLine(found.rows.size() == 1 ? QStringLiteral("1 entry")
                                       : QStringLiteral("%1 entries").arg(found.rows.size()));
    out.addMessages(found.messages);
}

} // namespace

CommandTable formOfCommands() {
    return {
        {QStringLiteral("form-of"), QStringLiteral("FORM"),
         QStringLiteral("the entries FORM is an inflected form of, with its places (the fifth search type)"),
         1, 1, runFormOf},
    };
}

} // namespace kelvara::cli
