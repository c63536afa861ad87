// Commands of the saved-word list: its grid, Save Word on the results screen, and the main window's
// Delete Row, Delete List, Export List, Import List and Export for Flashcards.
#include "cli/CliInput.h"
#include "cli/Command.h"
#include "lookup/SearchResults.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"

#include <QJsonArray>

namespace kelvara::cli {

namespace {

// Name of the identifier column in the saved-word grid; it is used both to find a row by its
// identifier and as the key under which each listed row carries that identifier.
const QString kSavedWordID = QStringLiteral("SavedWordID");

// The first row of `grid` whose `column` holds `value`; -1 if none does.
int findRow(const TableModel& grid, const QString& column, qint16 value) {
    // A linear scan from the top, so when several rows hold the same value the earliest one is
    // returned.
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QVariant stored = grid.value(row, column);
        // The null check is needed because a null QVariant converts to 0, so without it an empty
        // cell would match a value of 0; the stored value is converted to a 64-bit integer before
        // it is compared with the 16-bit argument.
        if (!stored.isNull() && stored.toLongLong() == value) {
            return row;
        }
    }
    // An empty grid also gives -1; each caller turns -1 into an error before anything is selected.
    return -1;
}

// The saved-word list as the main window holds it after start-up.
struct LoadedList {
    // The list is loaded in the constructor, so no command below ever works on an unloaded list.
    explicit LoadedList(const DataFiles& files) : list(files) { list.load(); }
    SavedWordList list;
};

// Builds two views of the same rows in one pass, in the grid's order: a JSON array holding each
// entry's object plus its identifier, and a five-column text table of ID, Pali, Defn, Grammar and
// Meaning.
void runSavedList(const Invocation& invocation, CliOutput& out) {
    LoadedList saved(invocation.files);
    const TableModel& grid = saved.list.model();
    QJsonArray rows;
    QVector<QStringList> lines;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QVariant id = grid.value(row, kSavedWordID);
        // fromRow finds each of the twelve fields by column name, so the grid's column order does
        // not matter, and any field the grid lacks stays null.
        const DictionaryEntry entry = DictionaryEntry::fromRow(grid.rows(), row);
        QJsonObject object = out.entryObject(entry);
        object.insert(kSavedWordID, out.value(id));
        rows.append(object);
        lines.append({out.cell(id), out.cell(entry[DictionaryEntry::Pali]),
                      out.cell(entry[DictionaryEntry::Defn]), out.cell(entry[DictionaryEntry::Grammar]),
                      out.cell(entry[DictionaryEntry::Meaning])});
    }
    out.set(QStringLiteral("rows"), rows);
    out.addTable(lines);
    // The singular is used for exactly one row; an empty list prints "0 saved words".
    out.addLine(grid.rowCount() == 1 ? QStringLiteral("1 saved word")
                                     : QStringLiteral("%1 saved words").arg(grid.rowCount()));
}

void runSavedAdd(const Invocation& invocation, CliOutput& out) {
    // The command table fixes this command's arguments at two, so args[0] (PALI) and args[1]
    // (DEFN) always exist here.
    const QString pali = typedWord(invocation.args[0], out.mode().literal);
    const qint16 defn = int16Argument(invocation.args[1], QStringLiteral("DEFN"));
    // The results screen of an exact search for the word, with the row of that Defn selected.
    SearchSettings settings;
    settings.text = pali;
    settings.type = SearchType::Exact;
    SearchResults results(invocation.files);
    results.load(settings);
    // Within the exact results, Defn tells apart entries that share the same Pali; the first row
    // holding that Defn is taken.
    const int row = findRow(results.model(), DictionaryEntry::fieldName(DictionaryEntry::Defn), defn);
    // The error is thrown before any row is selected and before the saved list is constructed, so
    // a missing entry leaves the list untouched.
    if (row < 0) {
        throw noEntryError(out, pali, defn);
    }
    // The row is selected before saveWord runs, matching the screen's order: a selection first,
    // then the button.
    results.rowChanged(row);
    LoadedList saved(invocation.files);
    // Whatever saveWord reports, confirmation or refusal, becomes the command's messages.
    out.addMessages(results.saveWord(saved.list));
}

void runSavedDelete(const Invocation& invocation, CliOutput& out) {
    const qint16 id = int16Argument(invocation.args[0], QStringLiteral("ID"));
    LoadedList saved(invocation.files);
    // An identifier with no row is a row the user cannot select: nothing is deleted.
    const int row = findRow(saved.list.model(), kSavedWordID, id);
    if (row < 0) {
        throw refusalError(QStringLiteral("saved delete: no saved word has the identifier %1").arg(id));
    }
    // Delete Row acts on the selected row, so the row found by identifier is selected first.
    saved.list.rowChanged(row);
    out.addMessages(saved.list.deleteRow());
}

void runSavedClear(const Invocation& invocation, CliOutput& out) {
    LoadedList saved(invocation.files);
    // Nothing that deleteList returns is forwarded; the command adds an empty message list
    // instead.
    saved.list.deleteList();
    out.addMessages({});
}

void runSavedExport(const Invocation& invocation, CliOutput& out) {
    // An empty FILE is rejected as a usage error before the list is even loaded.
    if (invocation.args[0].isEmpty()) {
        throw usageError(QStringLiteral("saved export: FILE must name a file"));
    }
    LoadedList saved(invocation.files);
    // The refusal check comes before writing; a non-empty answer is shown and exportSavedList is
    // never called.
    const Messages refused = saved.list.exportRefusal();
    if (!refused.isEmpty()) {
        out.addMessages(refused);
        return;
    }
    out.addMessages(saved.list.exportSavedList(fileArgument(invocation.args[0])));
}

// The same steps as Export List, including the same refusal check, but the list is written as
// flashcards.
void runSavedExportCards(const Invocation& invocation, CliOutput& out) {
    if (invocation.args[0].isEmpty()) {
        throw usageError(QStringLiteral("saved export-cards: FILE must name a file"));
    }
    LoadedList saved(invocation.files);
    const Messages refused = saved.list.exportRefusal();
    if (!refused.isEmpty()) {
        out.addMessages(refused);
        return;
    }
    out.addMessages(saved.list.exportFlashcards(fileArgument(invocation.args[0])));
}

// Import List: the messages, and each malformed line of a refused file on a line of its own.
void runSavedImport(const Invocation& invocation, CliOutput& out) {
    if (invocation.args[0].isEmpty()) {
        throw usageError(QStringLiteral("saved import: FILE must name a file"));
    }
    LoadedList saved(invocation.files);
    const SavedListImportResult result = saved.list.importSavedList(fileArgument(invocation.args[0]));
    QJsonArray badLines;
    // Each reported problem is output twice: as a {line, problem} object in badLines and as a text
    // line of its own.
    for (const SavedListProblem& problem : result.problems) {
        badLines.append(QJsonObject{{QStringLiteral("line"), problem.line},
                                    {QStringLiteral("problem"), problem.problem}});
        out.addLine(texts::kLineProblem.arg(problem.line).arg(problem.problem));
    }
    // Fewer problems may be listed than malformedLines counts; the remainder is summed up in one
    // line. For example, 25 malformed lines with 20 listed prints one extra line counting the
    // other 5.
    if (result.malformedLines > result.problems.size()) {
        out.addLine(texts::kMoreMalformedLines.arg(result.malformedLines - result.problems.size()));
    }
    // added, skipped and badLines are set on every path that reaches here, so machine output
    // always carries all three keys.
    out.set(QStringLiteral("added"), result.added);
    out.set(QStringLiteral("skipped"), result.skipped);
    out.set(QStringLiteral("badLines"), badLines);
    out.addMessages(result.messages);
}

} // namespace

// In each entry, the two numbers after the help text match how many args the handler reads: 2, 2
// for PALI DEFN, 1, 1 for a FILE or an ID, and 0, 0 for none.
CommandTable savedCommands() {
    return {
        {QStringLiteral("saved list"), QString(), QStringLiteral("the saved-word list, in the grid's order"),
         0, 0, runSavedList},
        {QStringLiteral("saved add"), QStringLiteral("PALI DEFN"),
         QStringLiteral("Save Word for the entry, as on the results screen"), 2, 2, runSavedAdd},
        {QStringLiteral("saved delete"), QStringLiteral("ID"),
         QStringLiteral("Delete Row for the saved word with identifier ID"), 1, 1, runSavedDelete},
        {QStringLiteral("saved clear"), QString(), QStringLiteral("Delete List: every saved word"), 0, 0,
         runSavedClear},
        {QStringLiteral("saved export"), QStringLiteral("FILE"),
         QStringLiteral("Export List to FILE (replaced if it exists)"), 1, 1, runSavedExport},
        {QStringLiteral("saved import"), QStringLiteral("FILE"),
         QStringLiteral(
             "Import List: adds the words of FILE, written by Export List or Delete List's backup, "
             "that the list lacks"),
         1, 1, runSavedImport},
        {QStringLiteral("saved export-cards"), QStringLiteral("FILE"),
         QStringLiteral("Export for Flashcards: the list to FILE as tab-separated cards that Anki imports "
                        "(replaced if it exists)"),
         1, 1, runSavedExportCards},
    };
}

} // namespace kelvara::cli
