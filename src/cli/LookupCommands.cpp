// Commands of the results screen: the dictionary search and the Inflect decision.
#include "cli/CliInput.h"
#include "cli/Command.h"
#include "core/EntryLookup.h"
#include "core/WordLength.h"
#include "inflection/InflectDispatch.h"
#include "lookup/LookupTexts.h"
#include "lookup/MeaningSearch.h"
#include "lookup/SearchResults.h"

#include <QJsonArray>

namespace kelvara::cli {

namespace {

const QString kTypeOption = QStringLiteral("--type");
const QString kEmptyText =
    QStringLiteral("search: TEXT is empty; give a word, or the start of one, to look for.");
const QString kNoMeaningWords =
    QStringLiteral("search: TEXT holds no English word (letters or digits) to look for in the meanings.");
const QString kIncludeOption = QStringLiteral("--include");

// English words for the search by meaning: the text as given, Unicode and all. Typing codes would
// turn English into Pali ("vacuum" into "vacūm"), and CSX+ would turn Latin letters such as the ï
// of "naïve" into Pali ones. A text without a word, or too long to be found, is refused.
QString meaningText(const QString& arg) {
    if (const Messages refused = meaningLengthRefusal(arg); !refused.isEmpty()) {
        throw refusalError(refused.first().text);
    }
    if (!arg.isEmpty() && meaningWords(arg).isEmpty()) {
        throw refusalError(kNoMeaningWords);
    }
    return arg;
}

// The main window's settings for this run; unset options keep the values the window starts with.
SearchSettings searchSettings(const Invocation& invocation, const CliOutput& out) {
    SearchSettings settings;
    settings.type = choiceOption(invocation, kTypeOption, QStringLiteral("front"),
                                 {QStringLiteral("exact"), QStringLiteral("front"), QStringLiteral("end"),
                                  QStringLiteral("anywhere"), QStringLiteral("meaning")},
                                 QVector<SearchType>{SearchType::Exact, SearchType::Front, SearchType::End,
                                                     SearchType::Anywhere, SearchType::Meaning});
    settings.text = settings.type == SearchType::Meaning ? meaningText(invocation.args[0])
                                                         : typedWord(invocation.args[0], out.mode().literal);
    settings.ignoreAccents = ignoreAccentsOption(invocation);
    settings.include = invocation.option(kIncludeOption, texts::kIncludeEntries.first());
    return settings;
}

QString countLine(int count) {
    return count == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(count);
}

void runSearch(const Invocation& invocation, CliOutput& out) {
    const SearchSettings settings = searchSettings(invocation, out);
    // The main window refuses an empty search before the results screen opens.
    if (settings.text.isEmpty()) {
        throw refusalError(kEmptyText);
    }
    QJsonArray rows;
    QVector<QStringList> lines;
    SearchResults results(invocation.files);
    // The statement searches answer with no message; the search by meaning may (unavailable).
    const Messages messages = results.load(settings);
    const int count = results.recordCount();
    for (int row = 0; row < count; ++row) {
        const DictionaryEntry entry = results.entry(row);
        rows.append(out.entryObject(entry));
        lines.append({out.cell(entry[DictionaryEntry::Pali]), out.cell(entry[DictionaryEntry::Defn]),
                      out.cell(entry[DictionaryEntry::Grammar]), out.cell(entry[DictionaryEntry::Meaning])});
    }
    out.addMessages(messages);
    out.set(QStringLiteral("count"), count);
    out.set(QStringLiteral("rows"), rows);
    out.addTable(lines);
    out.addLine(countLine(count));
}

QString screenName(InflectScreen screen) {
    switch (screen) {
    case InflectScreen::Noun:
        return QStringLiteral("frmInflectNoun");
    case InflectScreen::Verb:
        return QStringLiteral("frmInflectVerb");
    case InflectScreen::None:
        break;
    }
    return QString();
}

void runInflect(const Invocation& invocation, CliOutput& out) {
    DictionaryEntry entry = entryArgument(invocation.files, invocation.args, 0, out);
    // As Inflect does for that row once the user has selected it on the results screen.
    const InflectDecision decision = decideInflect(true, entry);
    const QString screen = screenName(decision.opens);
    out.set(QStringLiteral("opens"), screen.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(screen));
    out.addLine(screen.isEmpty() ? QStringLiteral("opens no screen") : QStringLiteral("opens ") + screen);
    out.addMessages(decision.messages);
}

} // namespace

CommandTable lookupCommands() {
    return {
        {QStringLiteral("search"),
         QStringLiteral(
             "[--type exact|front|end|anywhere|meaning] [--accents use|ignore] [--include CLASS] TEXT"),
         QStringLiteral(
             "the dictionary entries the results screen shows for TEXT (default: front, use, All words)"),
         1,
         1,
         runSearch,
         {kTypeOption, kAccentsOption, kIncludeOption}},
        {QStringLiteral("inflect"), QStringLiteral("PALI DEFN"),
         QStringLiteral("the screen Inflect opens for the entry, or the messages it shows instead"), 2, 2,
         runInflect},
    };
}

} // namespace kelvara::cli
