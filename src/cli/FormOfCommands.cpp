// The inflected-form search's command: every entry a form belongs to, with the form's places.
#include "cli/CliInput.h"
#include "cli/Command.h"
#include "cli/FormOfOutput.h"
#include "lookup/DoubtfulReading.h"
#include "lookup/FormLookup.h"

#include <QJsonArray>

namespace kelvara::cli {

namespace {

void runFormOf(const Invocation& invocation, CliOutput& out) {
    const QString form = pastedWord(invocation.args[0], out.mode().literal);
    FormLookup lookup(invocation.files);
    const FormLookupResult found = lookup.lookup(form, ignoreAccentsOption(invocation));
    QVector<QStringList> lines;
    for (const FormOf& row : found.rows) {
        lines.append({out.cell(row.entry[DictionaryEntry::Pali]), out.cell(row.entry[DictionaryEntry::Defn]),
                      row.placeNames().join(QStringLiteral("; ")),
                      out.cell(row.entry[DictionaryEntry::Meaning])});
    }
    out.setText(QStringLiteral("form"), form);
    out.set(QStringLiteral("rows"), formOfArray(out, found.rows));
    out.set(QStringLiteral("doubtful"), doubtfulValue(found));
    out.addTable(lines);
    // A second reading nearly as likely as the first is named under the rows, not left to be found.
    if (const FormOf* alternative = doubtfulEntry(found)) {
        out.addLine(doubtfulLine(out, *alternative));
    }
    out.addLine(found.rows.size() == 1 ? QStringLiteral("1 entry")
                                       : QStringLiteral("%1 entries").arg(found.rows.size()));
    out.addMessages(found.messages);
}

} // namespace

CommandTable formOfCommands() {
    return {
        {QStringLiteral("form-of"),
         QStringLiteral("[--accents use|ignore] FORM"),
         QStringLiteral("the entries FORM is an inflected form of, with its places (the fifth search type)"),
         1,
         1,
         runFormOf,
         {kAccentsOption}},
    };
}

} // namespace kelvara::cli
