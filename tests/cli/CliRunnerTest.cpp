// The runner's contract that every command relies on: option and argument checking, help, exit
// codes, errors on stderr, and how results and messages are printed.
#include "cli/CliInput.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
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
    QStringList args;
    QString errFragment;
};

const UsageCase kUsageCases[] = {
    {"no_arguments", {}, u"Usage: kelvara-cli"_s},
    {"options_only", {"--json"}, u"no command given"_s},
    {"unknown_command", {"frob", "x"}, u"unknown command 'frob'"_s},
    {"command_case_matters", {"Compose", "a"}, u"unknown command 'Compose'"_s},
    {"unknown_option", {"--bogus", "compose", "a"}, u"unknown option '--bogus'"_s},
    {"unknown_option_after_command", {"compose", "--bogus"}, u"unknown option '--bogus'"_s},
    {"json_after_command", {"compose", "--json", "kAA"}, u"'--json' must come before the command word"_s},
    {"csx_after_argument", {"strip", "kAA", "--csx"}, u"'--csx' must come before the command word"_s},
    {"compose_missing_argument", {"compose"}, u"compose: missing argument"_s},
    {"strip_missing_argument", {"--json", "strip"}, u"strip: missing argument"_s},
    {"codes_missing_argument", {"codes"}, u"codes: missing argument"_s},
    {"compose_extra_argument", {"compose", "a", "b"}, u"compose: too many arguments"_s},
    {"codes_extra_argument", {"codes", "a", "b"}, u"codes: too many arguments"_s},
    {"help_extra_argument", {"help", "compose"}, u"help: too many arguments"_s},
};

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrorTest, ExitsTwoWithALineOnStderrAndNothingOnStdout) {
    const UsageCase& c = GetParam();
    const CliRun run = runCaptured(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.contains(c.errFragment)) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Cases, UsageErrorTest, ::testing::ValuesIn(kUsageCases), caseName);

TEST(UsageError, MissingArgumentShowsTheCommandsSynopsis) {
    EXPECT_TRUE(runCaptured({"compose"}).err.contains(u"kelvara-cli compose KEYS"_s));
}

// ---- help ----

TEST(Help, EveryFormListsEveryCommandOnStdout) {
    const CommandTable commands = builtinCommands();
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"help"}, QStringList{"--csx", "help"}}) {
        const CliRun run = runCaptured(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QString());
        for (const Command& command : commands) {
            EXPECT_TRUE(run.out.contains(u"  "_s + (command.name + u' ' + command.synopsis).trimmed()))
                << args.join(u' ').toStdString() << " lacks " << command.name.toStdString();
            EXPECT_TRUE(run.out.contains(command.help)) << command.name.toStdString();
        }
    }
}

TEST(Help, JsonListsTheTableInOrder) {
    const CommandTable commands = builtinCommands();
    const CliRun run = runCaptured({"--json", "help"});
    ASSERT_EQ(run.exitCode, 0);
    const QJsonArray listed = parseObject(run.out).value(u"commands"_s).toArray();
    ASSERT_EQ(listed.size(), commands.size());
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const QJsonObject entry = listed[i].toObject();
        EXPECT_EQ(entry.value(u"name"_s).toString(), commands[i].name);
        EXPECT_EQ(entry.value(u"synopsis"_s).toString(), commands[i].synopsis);
        EXPECT_EQ(entry.value(u"help"_s).toString(), commands[i].help);
    }
}

TEST(Help, TableHasNoDuplicateCommandWords) {
    QStringList names;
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

CommandTable testCommands(const QString& emptyFolder) {
    return {
        // Starts a result, then opens the dictionary in a folder that does not hold it.
        {u"open-dictionary"_s, QString(), u"test"_s, 0, 0,
         [emptyFolder](const Invocation&, CliOutput& out) {
             out.setText(u"text"_s, u"partial"_s);
             out.addLine(u"partial"_s);
             Database dictionary(kDictionaryFile, QDir(emptyFolder));
         }},
        {u"report"_s, QString(), u"test"_s, 0, 0,
         [](const Invocation&, CliOutput& out) {
             out.setText(u"text"_s, kStoredDhamma);
             out.addLine(out.shown(kStoredDhamma));
             out.addMessages({{kStoredDhamma + u" added"_s, u"Word added"_s}, {u"No match."_s, QString()}});
             out.addMessage({u"third"_s, u"\u00F1 title"_s});
         }},
        {u"report-none"_s, QString(), u"test"_s, 0, 0,
         [](const Invocation&, CliOutput& out) { out.addMessages({}); }},
        {u"missing-entry"_s, u"DEFN"_s, u"test"_s, 1, 1,
         [](const Invocation& invocation, CliOutput& out) {
             throw noEntryError(out, kStoredDhamma, indexArgument(invocation.args[0], u"DEFN"_s, 1, 9));
         }},
        {u"any"_s, u"[WORD...]"_s, u"test"_s, 0, Command::kAnyNumber,
         [](const Invocation& invocation, CliOutput& out) {
             out.set(u"count"_s, static_cast<int>(invocation.args.size()));
         }},
    };
}

class TestTable : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    CliRun run(const QStringList& args) { return runCaptured(testCommands(m_folder.path()), args); }

    QTemporaryDir m_folder;
};

TEST_F(TestTable, MissingDatabaseFileExitsOneWithTheDataLayersMessage) {
    QString expected;
    try {
        Database dictionary(kDictionaryFile, QDir(m_folder.path()));
    } catch (const DatabaseError& error) {
        expected = error.message();
    }
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_TRUE(expected.contains(kDictionaryFile));

    for (const QStringList& args :
         {QStringList{"open-dictionary"}, QStringList{"--json", "open-dictionary"}}) {
        const CliRun result = run(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, QString()) << "a failed command printed its partial result";
        EXPECT_EQ(result.err, u"kelvara-cli: "_s + expected + u'\n');
    }
}

TEST_F(TestTable, MessagesComeInOrderWithTheProgramNameForAMissingTitle) {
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
    EXPECT_EQ(result.out, u"dhammā\n[Word added] dhammā added\n[Kelvara] No match.\n[ṭ title] third\n"_s);
}

TEST_F(TestTable, AnEmptyMessageListIsStillReported) {
    const QJsonObject object = parseObject(run({"--json", "report-none"}).out);
    ASSERT_TRUE(object.value(u"messages"_s).isArray());
    EXPECT_TRUE(object.value(u"messages"_s).toArray().isEmpty());
}

TEST_F(TestTable, MissingEntryIsNamedByItsShownPaliAndDefn) {
    CliRun result = run({"missing-entry", "3"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, QString());
    EXPECT_EQ(result.err, u"kelvara-cli: no entry dhammā 3 in Dictionary.mdb\n"_s);

    result = run({"--csx", "missing-entry", "3"});
    EXPECT_EQ(result.err, u"kelvara-cli: no entry dhamm\u00E0 3 in Dictionary.mdb\n"_s);
}

TEST_F(TestTable, IndexOutOfRangeIsAUsageError) {
    for (const char* bad : {"0", "10", "-1", "x", "", "2.5"}) {
        const CliRun result = run({"missing-entry", bad});
        EXPECT_EQ(result.exitCode, 2) << bad;
        EXPECT_TRUE(result.err.contains(u"DEFN must be a whole number from 1 to 9"_s)) << bad;
    }
}

TEST_F(TestTable, UnboundedArgumentsAreCountedAsGiven) {
    EXPECT_EQ(parseObject(run({"--json", "any"}).out).value(u"count"_s), QJsonValue(0));
    EXPECT_EQ(parseObject(run({"--json", "any", "a", "b", "c", "-"}).out).value(u"count"_s), QJsonValue(4));
}

// ---- input helpers ----

TEST(IndexArgument, AcceptsTheBoundsAndReportsWhatItNames) {
    EXPECT_EQ(indexArgument(u"1"_s, u"ROW"_s, 1, 48), 1);
    EXPECT_EQ(indexArgument(u"48"_s, u"ROW"_s, 1, 48), 48);
    EXPECT_EQ(indexArgument(u"0"_s, u"COL"_s, 0, 2), 0);
    try {
        indexArgument(u"49"_s, u"ROW"_s, 1, 48);
        FAIL() << "49 accepted";
    } catch (const CliError& error) {
        EXPECT_EQ(error.exitCode(), 2);
        EXPECT_EQ(error.message(), u"ROW must be a whole number from 1 to 48, not '49'"_s);
    }
}

TEST(TypedWord, IsWhatTheSearchBoxHoldsInStoredForm) {
    // Stored letters: à ā, ¤ ñ, õ ṇ, ü ṃ, ñ ṭ.
    EXPECT_EQ(typedWord(u"~naa.na"_s), u"\u00A4\u00E0\u00F5a"_s);
    EXPECT_EQ(typedWord(u"ñāṇa"_s), u"\u00A4\u00E0\u00F5a"_s);
    EXPECT_EQ(typedWord(u"SAṁ"_s), u"sa\u00FC"_s);
    EXPECT_EQ(plainText(u"SAṁ"_s), u"SA\u00FC"_s);
    // Only the lower-case letters are Pali letters: a capital passes unchanged.
    EXPECT_EQ(typedWord(u"SAṀ"_s), u"saṀ"_s);
    EXPECT_EQ(plainText(u"aa.t"_s), u"aa.t"_s);
}

// ---- stored values as JSON ----

TEST(OutputValue, NullsNumbersAndShownText) {
    const CliOutput shownOut;
    const CliOutput csxOut(OutputMode{true, true});
    EXPECT_TRUE(shownOut.value(QVariant()).isNull());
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
    const Database db = Database::create(folder.filePath(u"values.sqlite"_s));
    db.execute(u"create table T (Pali text, Defn integer, Grammar text)"_s);
    db.execute(u"insert into T values (?, ?, ?)"_s, {kStoredDhamma, 3, QVariant()});
    const Rows rows = db.query(u"select Pali, Defn, Grammar from T"_s);
    ASSERT_EQ(rows.count(), 1);
    const CliOutput out;
    EXPECT_EQ(out.value(rows[0][0]), QJsonValue(u"dhammā"_s));
    EXPECT_EQ(out.value(rows[0][1]), QJsonValue(3));
    EXPECT_TRUE(out.value(rows[0][1]).isDouble());
    EXPECT_TRUE(out.value(rows[0][2]).isNull());
}

} // namespace
} // namespace kelvara::cli::test
