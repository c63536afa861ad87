// The conjugation screen's command: load a verb's paradigm, conjugate a finite form, save a
// person form.
#include "cli/CanonCountsOutput.h"
#include "cli/CliInput.h"
#include "cli/Command.h"
#include "core/EntryLookup.h"
#include "inflection/VerbParadigm.h"
#include "saved/SavedWordList.h"

#include <QJsonArray>

namespace kelvara::cli {

namespace {

// Both are pair options, each taking a list number and then a row number.
const QString kConjugateOption = QStringLiteral("--conjugate");
const QString kSaveOption = QStringLiteral("--save");

// Each form passes through out.shown, so the JSON carries the forms as the output mode displays
// them.
QJsonArray formsOf(const CliOutput& out, const QStringList& forms) {
    QJsonArray array;
    for (const QString& form : forms) {
        array.append(out.shown(form));
    }
    return array;
}

// The same conversion, joined with ", " for one table cell; an empty list gives an empty string.
QString joined(const CliOutput& out, const QStringList& forms) {
    QStringList shown;
    for (const QString& form : forms) {
        shown.append(out.shown(form));
    }
    return shown.join(QStringLiteral(", "));
}

// The steps run in a fixed order: open the entry, optionally conjugate a finite form, optionally
// save a person form, then print. Because printing comes last, the tables reflect the selections
// these steps made.
void runParadigm(const Invocation& invocation, CliOutput& out) {
    // The screen loads for any entry, whatever Inflect would decide for it.
    VerbParadigm paradigm(invocation.files);
    Messages messages = paradigm.open(entryArgument(invocation.files, invocation.args, 0, out));
    messages = openingMessages(messages, paradigm.allForms().isEmpty());
    if (invocation.options.contains(kConjugateOption)) {
        // The lambda gives the row count of finite list l, so ROW is checked against that list's
        // own length, while LIST is checked against kFiniteListCount.
        const auto [list, row] = listAndRowArgument(
            invocation.optionPair(kConjugateOption), kConjugateOption, kFiniteListCount,
            [&](int l) { return static_cast<int>(paradigm.finiteLists()[l].rows.size()); });
        // conjugate works on the finite form selected just before it.
        paradigm.selectFinite(list, row);
        messages += paradigm.conjugate();
    }
    if (invocation.options.contains(kSaveOption)) {
        const auto [person, row] =
            listAndRowArgument(invocation.optionPair(kSaveOption), kSaveOption, kPersonCount, [&](int l) {
                return static_cast<int>(paradigm.personLists()[l].rows.size());
            });
        paradigm.selectPerson(person, row);
        // A saved-word list is loaded only when --save is given; saveWord stores the person form
        // selected just before it.
        SavedWordList saved(invocation.files);
        saved.load();
        messages += paradigm.saveWord(saved);
    }

    QJsonArray finite;
    // Stays null unless some finite list reports a selection; if several do, the last of them
    // wins.
    QJsonValue selected(QJsonValue::Null);
    QVector<QStringList> lines;
    for (int list = 0; list < kFiniteListCount; ++list) {
        const FormList& forms = paradigm.finiteLists()[list];
        finite.append(formsOf(out, forms.rows));
        if (forms.selected >= 0) {
            selected = QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("row"), forms.selected}};
        }
        // Empty finite lists are left out of the text table but still appear as empty JSON arrays,
        // so each array's index equals its list number.
        if (!forms.isEmpty()) {
            lines.append({QString::number(list),
                          texts::kVoiceCaptions[voiceOfFinite(list)] + u' ' +
                              texts::kTenseCaptions[tenseOfFinite(list)],
                          joined(out, forms.rows) +
                              (forms.selected >= 0 ? QStringLiteral("  [selected: %1]").arg(forms.selected)
                                                   : QString())});
        }
    }
    QJsonArray participles;
    for (int list = 0; list < kParticipleListCount; ++list) {
        participles.append(formsOf(out, paradigm.participleLists()[list]));
        if (!paradigm.participleLists()[list].isEmpty()) {
            // Participle lists are numbered by voice, then by type: list / kParticipleTypeCount
            // picks the voice caption and list % kParticipleTypeCount the participle caption. For
            // instance, if kParticipleTypeCount were 3, list 4 would be voice 1, type 1.
            lines.append({QStringLiteral("p%1").arg(list),
                          texts::kVoiceCaptions[list / kParticipleTypeCount] + u' ' +
                              texts::kParticipleCaptions[list % kParticipleTypeCount],
                          joined(out, paradigm.participleLists()[list])});
        }
    }
    // The indeterminate forms get a single row, labelled "-", only when there are any.
    if (!paradigm.indeterminateForms().isEmpty()) {
        lines.append(
            {QStringLiteral("-"), texts::kIndeterminateFrame, joined(out, paradigm.indeterminateForms())});
    }
    QJsonArray persons;
    QVector<QStringList> personLines;
    // Every person row is printed, empty or not, unlike the finite and participle tables.
    for (int person = 0; person < kPersonCount; ++person) {
        persons.append(formsOf(out, paradigm.personLists()[person].rows));
        personLines.append({QString::number(person), texts::kPersonDescriptions[person],
                            joined(out, paradigm.personLists()[person].rows)});
    }

    out.set(QStringLiteral("finite"), finite);
    out.set(QStringLiteral("participles"), participles);
    out.set(QStringLiteral("indeterminate"), formsOf(out, paradigm.indeterminateForms()));
    out.set(QStringLiteral("selected"), selected);
    out.set(QStringLiteral("caption"), paradigm.conjugatedCaption());
    out.set(QStringLiteral("persons"), persons);
    out.addTable(lines);
    out.addLine(paradigm.conjugatedCaption());
    out.addTable(personLines);
    // The Canon counts cover allForms(), every form of the paradigm, not only the shown selection.
    if (invocation.hasFlag(kCountsOption)) {
        addCanonCounts(out, invocation.files, paradigm.allForms());
    }
    out.addMessages(messages);
}

} // namespace

// --conjugate and --save each take two values, while --counts is a bare flag.
CommandTable verbCommands() {
    Command paradigm{
        QStringLiteral("paradigm"),
        QStringLiteral("PALI DEFN [--conjugate LIST ROW] [--save PERSON ROW]"),
        QStringLiteral("the conjugation screen for the entry: its finite forms, participles and conjugation; "
                       "--conjugate conjugates form ROW of finite list LIST, --save then saves form ROW of "
                       "person list PERSON; --counts adds each form's total in the Canon"),
        2,
        2,
        runParadigm};
    paradigm.pairOptions = {kConjugateOption, kSaveOption};
    paradigm.flags = {kCountsOption};
    return {paradigm};
}

} // namespace kelvara::cli
