// The runner's contract that every command relies on: option and argument checking, help, exit
// codes, errors on stderr, and how results and messages are printed.
#include "cli/CliInput.h"
#include "cli/CliJsonRuns.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "support/CasePrinter.h"
#include "support/CliJson.h"
#include "support/ValuePrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

// ---- bad usage ----

struct UsageCase : NamedCase {
    // Checks the command-line runner both through the built-in command table and through a small
    // test table of commands written to exercise it. Usage errors are table-driven: each must exit
    // 2 with the given text on stderr and, when a global --json comes before the command word, a
    // JSON error on stdout too. The test table's commands fill CliOutput, throw database or CLI
    // errors, or return refusals, pinning how partial results are dropped, how messages are
    // ordered and titled, and how stored letters are shown or kept under --csx. The last groups
    // test the input helpers and how stored values become JSON.
    QStringList args;
    // Matched with contains, so the check holds whatever usage text follows the error line.
    QString errFragment;
};

// Each name labels one generated test, so the names must be unique and valid test names, as
// GoogleTest requires.
const UsageCase kUsageCases[] = {
    {"no_arguments", {}, u"Usage: kelvara-cli"_s},
    {"options_only", {"--csx"}, u"no command given"_s},
    {"unknown_command", {"frob", "x"}, u"unknown command 'frob'"_s},
    {"unknown_command_json", {"--json", "frob", "x"}, u"unknown command 'frob'"_s},
    {"command_case_matters", {"Compose", "a"}, u"unknown command 'Compose'"_s},
    {"unknown_option", {"--bogus", "compose", "a"}, u"unknown option '--bogus'"_s},
    {"unknown_option_json", {"--json", "--bogus", "compose", "a"}, u"unknown option '--bogus'"_s},
    // --json is seen wherever it stands among the global options, even after the one refused
    {"unknown_option_before_json", {"--bogus", "--json", "compose", "a"}, u"unknown option '--bogus'"_s},
    {"unknown_option_after_command", {"compose", "--bogus"}, u"unknown option '--bogus'"_s},
    {"json_after_command", {"compose", "--json", "kAA"}, u"'--json' must come before the command word"_s},
    {"csx_after_argument", {"strip", "kAA", "--csx"}, u"'--csx' must come before the command word"_s},
    {"compose_missing_argument", {"compose"}, u"compose: missing argument"_s},
    {"strip_missing_argument", {"--json", "strip"}, u"strip: missing argument"_s},
    {"codes_missing_argument", {"codes"}, u"codes: missing argument"_s},
    {"compose_extra_argument", {"compose", "a", "b"}, u"compose: too many arguments"_s},
    {"codes_extra_argument", {"codes", "a", "b"}, u"codes: too many arguments"_s},
    {"codes_extra_argument_json", {"--csx", "--json", "codes", "a", "b"}, u"codes: too many arguments"_s},
    {"help_extra_argument", {"help", "compose"}, u"help: too many arguments"_s},
};

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

// Whether the global options before the command word ask for JSON.
bool asksForJson(const QStringList& args) {
    // Stops at the first argument without a leading dash, the command word, so a --json after it
    // does not count: compose --json kAA gives false, while --bogus --json compose a gives true.
    for (const QString& arg : args) {
        if (!arg.startsWith(u'-')) {
            return false;
        }
        if (arg == u"--json"_s) {
            return true;
        }
    }
    return false;
}

TEST_P(UsageErrorTest, ExitsTwoWithALineOnStderrAndNoResult) {
    const UsageCase& c = GetParam();
    const CliRun run = runCaptured(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.errFragment)) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(u'\n'));
    if (asksForJson(c.args)) {
        // The error, and nothing else, as JSON on stdout.
        checkJsonError(run, 2, c.name);
    } else {
        // Without --json a usage error leaves stdout empty, not even a partial line.
        EXPECT_EQ(run.out, QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UsageErrorTest, ::testing::ValuesIn(kUsageCases), kCaseName);

// This test and the next both run --json alone: the usage goes to stderr and the JSON error to
// stdout, so each stream is checked on its own.
TEST(UsageError, JsonWithoutACommandShowsTheUsageOnStderr) {
    const CliRun run = runCaptured({"--json"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith(u"kelvara-cli: no command given\nUsage: kelvara-cli"_s))
        << run.err.toStdString();
}

// Under --json every error is a JSON object on stdout, this one too.
TEST(UsageError, JsonWithoutACommandIsAJsonError) {
    const CliRun run = runCaptured({"--json"});
    EXPECT_EQ(run.exitCode, 2);
    const QJsonObject object = parseObject(run.out);
    EXPECT_EQ(object.value(u"error"_s), QJsonValue(u"no command given"_s));
    // An error object still carries a messages array, empty here.
    EXPECT_EQ(object.value(u"messages"_s), QJsonValue(QJsonArray()));
}

TEST(UsageError, MissingArgumentShowsTheCommandsSynopsis) {
    EXPECT_TRUE(runCaptured({"compose"}).err.contains(u"kelvara-cli compose KEYS"_s));
}

// ---- help ----

TEST(Help, EveryFormListsEveryCommandOnStdout) {
    const CommandTable commands = builtinCommands();
    // All four ways of asking for help, one of them after a global option, must exit 0 with the
    // listing on stdout and nothing on stderr.
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"help"}, QStringList{"--csx", "help"}}) {
        const CliRun run = runCaptured(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QString());
        for (const Command& command : commands) {
            // Each command starts a line of its own.
            EXPECT_TRUE(run.out.contains(u"\n  "_s + (command.name + u' ' + command.synopsis).trimmed()))
                << args.join(u' ').toStdString() << " lacks " << command.name.toStdString();
            // Each command's help text must appear verbatim in the listing.
            EXPECT_TRUE(run.out.contains(command.help)) << command.name.toStdString();
        }
    }
}

TEST(Help, JsonListsTheTableInOrder) {
    const CommandTable commands = builtinCommands();
    const CliRun run = runCaptured({"--json", "help"});
    ASSERT_EQ(run.exitCode, 0);
    // Under --json the listing is an array of name, synopsis and help objects in the table's own
    // order, compared index by index once the sizes match.
    const QJsonArray listed = parseObject(run.out).value(u"commands"_s).toArray();
    ASSERT_EQ(listed.size(), commands.size());
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const QJsonObject entry = listed[i].toObject();
        EXPECT_EQ(entry.value(u"name"_s).toString(), commands[i].name);
        EXPECT_EQ(entry.value(u"synopsis"_s).toString(), commands[i].synopsis);
        EXPECT_EQ(entry.value(u"help"_s).toString(), commands[i].help);
    }
}

TEST(Help, DocumentsTheExitCodesAndTheLiteralOption) {
    const QString text = runCaptured({"help"}).out;
    // The general help must state what each exit code means, where JSON errors go, and list
    // --literal indented like the other options.
    for (const QString& fragment :
         {u"Exit codes: 0 the command did what it says; 1 it was refused"_s,
          u"a database or file could not be used"_s, u"2 the command line was wrong"_s,
          u"With --json an error is a JSON object on stdout"_s, u"  --literal  "_s}) {
        EXPECT_TRUE(text.contains(fragment)) << fragment.toStdString();
    }
}

TEST(Help, TableHasNoDuplicateCommandWords) {
    QStringList names;
    // Besides being unique, each entry must have help text and a non-empty run function.
    for (const Command& command : builtinCommands()) {
        EXPECT_FALSE(names.contains(command.name)) << command.name.toStdString();
        EXPECT_FALSE(command.help.isEmpty()) << command.name.toStdString();
        EXPECT_TRUE(command.run) << command.name.toStdString();
        names.append(command.name);
    }
}

// ---- commands of a test table: errors, messages, output that must not leak ----

// Stored (CSX+) "dhammā": à is the stored ā.
const QString kStoredDhamma = u"dhamm\u00E0"_s;

// Builds commands that exercise the runner rather than the dictionary. The two numbers after the
// help text bound how many arguments a command takes, with Command::kAnyNumber leaving the upper
// bound open; emptyFolder is captured by value for the command that opens the dictionary there.
CommandTable testCommands(const QString& emptyFolder) {
    return {
        // Starts a result, then opens the dictionary in a folder that does not hold it.
        {u"open-dictionary"_s, QString(), u"test"_s, 0, 0,
         [emptyFolder](const Invocation&, CliOutput& out) {
             // The result is filled before the database open throws, so the test can show that the
             // runner drops partial output when a command fails.
             out.setText(u"text"_s, u"partial"_s);
             out.addLine(u"partial"_s);
             Database dictionary(kDictionaryFile, QDir(emptyFolder));
         }},
        {u"report"_s, QString(), u"test"_s, 0, 0,
         [](const Invocation&, CliOutput& out) {
             out.setText(u"text"_s, kStoredDhamma);
             out.addLine(out.shown(kStoredDhamma));
             // The second message has an empty title, which the output fills with the program
             // name.
             out.addMessages({{kStoredDhamma + u" added"_s, u"Word added"_s}, {u"No match."_s, QString()}});
             out.addMessage({u"third"_s, u"\u00F1 title"_s});
         }},
        {u"report-none"_s, QString(), u"test"_s, 0, 0,
         [](const Invocation&, CliOutput& out) { out.addMessages({}); }},
        // A result whose messages hold a confirmation and two refusals.
        {u"refuse"_s, QString(), u"test"_s, 0, 0,
         [](const Invocation&, CliOutput& out) {
             out.set(u"count"_s, 2);
             out.addLine(u"result line"_s);
             out.addMessages({{u"first done"_s, u"Done"_s},
                              Message::refusal(kStoredDhamma + u" refused"_s, u"No"_s),
                              Message::refusal(u"second refusal"_s, u"No"_s)});
         }},
        {u"missing-entry"_s, u"DEFN"_s, u"test"_s, 1, 1,
         [](const Invocation& invocation, CliOutput& out) {
             // indexArgument checks DEFN against 1 to 9 before noEntryError builds the refusal, so
             // a bad index ends as a usage error and a good one as a missing entry.
             throw noEntryError(out, kStoredDhamma, indexArgument(invocation.args[0], u"DEFN"_s, 1, 9));
         }},
        {u"any"_s, u"[WORD...]"_s, u"test"_s, 0, Command::kAnyNumber,
         [](const Invocation& invocation, CliOutput& out) {
             // Reports how many arguments arrived, so the test can see that none were dropped or
             // taken as options.
             out.set(u"count"_s, static_cast<int>(invocation.args.size()));
         }},
    };
}

class TestTable : public ::testing::Test {
protected:
    // Without the temporary folder there is nowhere to point the dictionary, so the fixture stops
    // early.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    // Each run builds a fresh table pointing at this empty folder, where the dictionary file never
    // exists.
    CliRun run(const QStringList& args) { return runCaptured(testCommands(m_folder.path()), args); }

    QTemporaryDir m_folder;
};

TEST_F(TestTable, MissingDatabaseFileExitsOneWithTheDataLayersMessage) {
    QString expected;
    // The expected message comes from the data layer itself, opening the same missing file, so the
    // test follows its wording instead of copying it.
    try {
        Database dictionary(kDictionaryFile, QDir(m_folder.path()));
    } catch (const DatabaseError& error) {
        expected = error.message();
    }
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_TRUE(expected.contains(kDictionaryFile));

    const CliRun text = run({"open-dictionary"});
    EXPECT_EQ(text.exitCode, 1);
    // Text mode prints no partial result either: stdout stays empty and stderr holds one prefixed
    // line.
    EXPECT_EQ(text.out, QString()) << "a failed command printed its partial result";
    EXPECT_EQ(text.err, u"kelvara-cli: "_s + expected + u'\n');

    // Under --json the error alone is the result: the partial one is not printed.
    const CliRun json = run({"--json", "open-dictionary"});
    EXPECT_EQ(checkJsonError(json, 1, "--json open-dictionary"), expected);
    EXPECT_FALSE(json.out.contains(u"partial"_s));
}

TEST_F(TestTable, MessagesComeInOrderWithTheProgramNameForAMissingTitle) {
    // The three messages keep the order in which the command added them.
    const QJsonArray messages = parseObject(run({"--json", "report"}).out).value(u"messages"_s).toArray();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0].toObject(),
              (QJsonObject{{u"title"_s, u"Word added"_s}, {u"text"_s, u"dhammā added"_s}}));
    EXPECT_EQ(messages[1].toObject(), (QJsonObject{{u"title"_s, u"Kelvara"_s}, {u"text"_s, u"No match."_s}}));
    // Titles are shown text too: the stored ṭ (U+00F1) is printed as ṭ.
    EXPECT_EQ(messages[2].toObject(), (QJsonObject{{u"title"_s, u"ṭ title"_s}, {u"text"_s, u"third"_s}}));
}

TEST_F(TestTable, MessagesWithCsxKeepTheStoredLetters) {
    const QJsonObject object = parseObject(run({"--csx", "--json", "report"}).out);
    EXPECT_EQ(object.value(u"text"_s).toString(), kStoredDhamma);
    EXPECT_EQ(object.value(u"messages"_s).toArray()[0].toObject().value(u"text"_s).toString(),
              kStoredDhamma + u" added"_s);
}

TEST_F(TestTable, MessagesAsTextFollowTheResult) {
    const CliRun result = run({"report"});
    EXPECT_EQ(result.exitCode, 0);
    // In text mode the result lines come first, then one line per message with its title in
    // brackets, the program name standing in for the empty title.
    EXPECT_EQ(result.out, u"dhammā\n[Word added] dhammā added\n[Kelvara] No match.\n[ṭ title] third\n"_s);
}

TEST_F(TestTable, AnEmptyMessageListIsStillReported) {
    const QJsonObject object = parseObject(run({"--json", "report-none"}).out);
    ASSERT_TRUE(object.value(u"messages"_s).isArray());
    EXPECT_TRUE(object.value(u"messages"_s).toArray().isEmpty());
}

TEST_F(TestTable, ARefusalAmongTheMessagesExitsOneAfterPrintingTheResult) {
    const CliRun text = run({"refuse"});
    EXPECT_EQ(text.exitCode, 1);
    // A refusal writes nothing to stderr: the result and all messages are printed, yet the exit
    // code is 1.
    EXPECT_EQ(text.err, QString());
    EXPECT_EQ(text.out, u"result line\n[Done] first done\n[No] dhammā refused\n[No] second refusal\n"_s);

    // The first refusal is the run's error, in the run's display form; the messages stay as they are.
    CliRun json = run({"--json", "refuse"});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.err, QString());
    EXPECT_EQ(parseObject(json.out),
              (QJsonObject{{u"count"_s, 2},
                           {u"error"_s, u"dhammā refused"_s},
                           {u"messages"_s, messageList({{u"Done"_s, u"first done"_s},
                                                        {u"No"_s, u"dhammā refused"_s},
                                                        {u"No"_s, u"second refusal"_s}})}}));
    // With --csx the error keeps the stored letters, like every other shown text.
    json = run({"--csx", "--json", "refuse"});
    EXPECT_EQ(parseObject(json.out).value(u"error"_s), QJsonValue(kStoredDhamma + u" refused"_s));

    // Messages that report done actions are no error.
    const CliRun done = run({"--json", "report"});
    EXPECT_EQ(done.exitCode, 0);
    EXPECT_FALSE(parseObject(done.out).contains(u"error"_s));
}

TEST_F(TestTable, MissingEntryIsARefusalNamedByItsShownPaliAndDefn) {
    // The index is accepted, so the command's own refusal decides the run: exit 1, nothing on
    // stdout, and the entry named in shown form with its index.
    CliRun result = run({"missing-entry", "3"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, QString());
    EXPECT_EQ(result.err, u"kelvara-cli: no entry dhammā 3 in Dictionary.mdb\n"_s);

    result = run({"--csx", "missing-entry", "3"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, u"kelvara-cli: no entry dhamm\u00E0 3 in Dictionary.mdb\n"_s);

    result = run({"--json", "missing-entry", "3"});
    EXPECT_EQ(checkJsonError(result, 1, "--json missing-entry 3"), u"no entry dhammā 3 in Dictionary.mdb"_s);
}

TEST_F(TestTable, IndexOutOfRangeIsAUsageError) {
    // Zero and ten fall outside 1 to 9, and the rest are not whole numbers; the empty string and
    // 2.5 show that nothing is rounded or defaulted.
    for (const char* bad : {"0", "10", "-1", "x", "", "2.5"}) {
        const CliRun result = run({"missing-entry", bad});
        EXPECT_EQ(result.exitCode, 2) << bad;
        EXPECT_TRUE(result.err.contains(u"DEFN must be a whole number from 1 to 9"_s)) << bad;
    }
}

TEST_F(TestTable, UnboundedArgumentsAreCountedAsGiven) {
    EXPECT_EQ(parseObject(run({"--json", "any"}).out).value(u"count"_s), QJsonValue(0));
    // The lone dash is counted as a word, not taken as an option.
    EXPECT_EQ(parseObject(run({"--json", "any", "a", "b", "c", "-"}).out).value(u"count"_s), QJsonValue(4));
}

// ---- input helpers ----

TEST(IndexArgument, AcceptsTheBoundsAndReportsWhatItNames) {
    // Both ends of the range are accepted, and the lower bound may be zero.
    EXPECT_EQ(indexArgument(u"1"_s, u"ROW"_s, 1, 48), 1);
    EXPECT_EQ(indexArgument(u"48"_s, u"ROW"_s, 1, 48), 48);
    EXPECT_EQ(indexArgument(u"0"_s, u"COL"_s, 0, 2), 0);
    try {
        indexArgument(u"49"_s, u"ROW"_s, 1, 48);
        FAIL() << "49 accepted";
    } catch (const CliError& error) {
        // A bad index is a CliError with exit code 2 whose message names the argument and quotes
        // what was given.
        EXPECT_EQ(error.exitCode(), 2);
        EXPECT_EQ(error.message(), u"ROW must be a whole number from 1 to 48, not '49'"_s);
    }
}

TEST(IndexArgument, AnEmptyRangeSaysThereIsNothingToChoose) {
    const struct {
        const char* arg;
        int first;
        int last;
    } cases[] = {{"0", 0, -1}, {"", 0, -1}, {"5", 1, 0}};
    for (const auto& c : cases) {
        try {
            indexArgument(QString::fromLatin1(c.arg), u"--role"_s, c.first, c.last);
            FAIL() << "'" << c.arg << "' accepted from an empty range";
        } catch (const CliError& error) {
            EXPECT_EQ(error.exitCode(), 2);
            EXPECT_EQ(error.message(),
                      u"--role: there is nothing to choose from, so '%1' cannot be chosen"_s.arg(
                          QString::fromLatin1(c.arg)));
        }
    }
}

TEST(TypedWord, IsWhatTheSearchBoxHoldsInStoredForm) {
    // Stored letters: à ā, ¤ ñ, õ ṇ, ü ṃ, ñ ṭ.
    const struct {
        QString arg;
        bool literal;
        QString stored;
    } cases[] = {
        // ASCII is typed key by key: codes compose, letters are lower-cased
        {u"~naa.na"_s, false, u"\u00A4\u00E0\u00F5a"_s},
        {u"SAA.m"_s, false, u"s\u00E0\u00FC"_s},
        // Unicode stands as given: ṁ read as ṃ, nothing composed or lower-cased
        {u"ñāṇa"_s, false, u"\u00A4\u00E0\u00F5a"_s},
        {u"SAṁ"_s, false, u"SA\u00FC"_s},
        {u"ñaa.na"_s, false, u"\u00A4aa.na"_s},
        {u"va\u0304"_s, false, u"v\u00E0"_s}, // decomposed ā is normalised first
        // Only the lower-case letters are Pali letters: a capital passes unchanged.
        {u"SAṀ"_s, false, u"SAṀ"_s},
        // --literal: ASCII stands as given too
        {u"~naa.na"_s, true, u"~naa.na"_s},
        {u"SAA.m"_s, true, u"SAA.m"_s},
        {u"ñāṇa"_s, true, u"\u00A4\u00E0\u00F5a"_s},
    };
    for (const auto& c : cases) {
        // The literal flag only changes how ASCII is read: the Unicode row gives the same stored
        // form with or without it.
        EXPECT_EQ(typedWord(c.arg, c.literal), c.stored)
            << c.arg.toStdString() << (c.literal ? " literal" : "");
    }
    // plainText reads ṁ as typedWord does, but leaves ASCII key codes uncomposed and capitals as
    // they are.
    EXPECT_EQ(plainText(u"SAṁ"_s), u"SA\u00FC"_s);
    EXPECT_EQ(plainText(u"aa.t"_s), u"aa.t"_s);
}

// ---- stored values as JSON ----

TEST(OutputValue, NullsNumbersAndShownText) {
    const CliOutput shownOut;
    // csxOut keeps stored letters in text values while shownOut converts them to their shown form,
    // as the last pair of checks below shows.
    const CliOutput csxOut(OutputMode{true, true});
    EXPECT_TRUE(shownOut.value(QVariant()).isNull());
    // Integers of any width, 16-bit or 64-bit, come out as JSON numbers.
    EXPECT_EQ(shownOut.value(QVariant::fromValue<qint16>(-3)), QJsonValue(-3));
    EXPECT_EQ(shownOut.value(QVariant::fromValue<qlonglong>(40000)), QJsonValue(40000));
    EXPECT_EQ(shownOut.value(QVariant(kStoredDhamma)), QJsonValue(u"dhammā"_s));
    EXPECT_EQ(csxOut.value(QVariant(kStoredDhamma)), QJsonValue(kStoredDhamma));
    // Empty text is text, not null.
    EXPECT_EQ(shownOut.value(QVariant(QString(u""_s))), QJsonValue(QString()));
    EXPECT_TRUE(shownOut.value(QVariant(QString(u""_s))).isString());
}

TEST(OutputValue, ValuesAsTheDatabaseReturnsThem) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A real table is used so the test sees the QVariant types the database layer returns, not
    // ones built by hand.
    const Database db = Database::create(folder.filePath(u"values.sqlite"_s));
    db.execute(u"create table T (Pali text, Defn integer, Grammar text)"_s);
    db.execute(u"insert into T values (?, ?, ?)"_s, {kStoredDhamma, 3, QVariant()});
    const Rows rows = db.query(u"select Pali, Defn, Grammar from T"_s);
    ASSERT_EQ(rows.count(), 1);
    const CliOutput out;
    EXPECT_EQ(out.value(rows[0][0]), QJsonValue(u"dhammā"_s));
    EXPECT_EQ(out.value(rows[0][1]), QJsonValue(3));
    // QJsonValue holds every number as a double, so this checks that the integer column came out
    // as a number rather than as text.
    EXPECT_TRUE(out.value(rows[0][1]).isDouble());
    // A NULL column becomes JSON null, unlike the empty string above, which stays a string.
    EXPECT_TRUE(out.value(rows[0][2]).isNull());
}

} // namespace
} // namespace kelvara::cli::test
