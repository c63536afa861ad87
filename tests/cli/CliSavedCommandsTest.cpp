// The saved-word commands over a small dictionary and Ancillary.mdb: identifiers through adds,
// deletes and clears, the rows as the grid holds them, the full list, and the exported bytes.
#include "cli/CliJsonRuns.h"
#include "saved/SavedTexts.h"
#include "support/CasePrinter.h"
#include "support/CliJson.h"
#include "support/EntryBuilders.h"
#include "support/FolderTest.h"
#include "support/SmallDictionary.h"
#include "support/ValuePrinters.h"

#include <QDir>
#include <QFile>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

// A working folder for the saved-word commands: the small dictionary, and Ancillary.mdb unless a
// test leaves it out.
class SavedFolderTest : public FolderTest {
protected:
    void createDictionary() const { m_folder.createDictionary(smallDictionary()); }
    void createBoth() const {
        createDictionary();
        m_folder.createAncillary();
    }
};

QVector<int> savedIds() {
    QVector<int> ids;
    for (const QJsonValue row : runJson({"saved", "list"}).value(u"rows"_s).toArray()) {
        ids.append(row.toObject().value(u"SavedWordID"_s).toInt());
    }
    return ids;
}

QJsonArray added(const QString& codes) {
    return messageList({{texts::kWordAdded, codes + texts::kAddedSuffix}});
}

// ---- a session of saved-word commands, one step after another ----

struct SavedStep {
    QStringList args; // after "saved"
    QJsonArray messages;
    QVector<int> idsAfter; // SavedWordID of the list afterwards, in the grid's order
    QString error = {};    // when the step is refused: the run's error (exit code 1)
};

QString noSavedWord(int id) {
    return u"saved delete: no saved word has the identifier %1"_s.arg(id);
}

using SavedSession = SavedFolderTest;

TEST_F(SavedSession, IdentifiersFollowAddsDeletesAndClears) {
    createBoth();
    const SavedStep steps[] = {
        {{"clear"}, {}, {}}, // an empty list: nothing happens
        {{"add", "dhamma", "2"}, added(u"dhamma"_s), {1}},
        {{"add", "vaa", "1"}, added(u"vaa"_s), {1, 2}}, // the confirmation spells ā in typing codes
        {{"add", "gata", "1"}, added(u"gata"_s), {1, 2, 3}},
        {{"add", "dhamma", "2"}, added(u"dhamma"_s), {1, 2, 3, 4}}, // repeats are kept
        {{"delete", "2"}, {}, {1, 3, 4}},
        {{"delete", "2"}, {}, {1, 3, 4}, noSavedWord(2)},   // already gone: refused, nothing deleted
        {{"delete", "99"}, {}, {1, 3, 4}, noSavedWord(99)}, // never there
        {{"add", "ti", "1"}, added(u"ti"_s), {1, 3, 4, 5}}, // 2 is not given again while 4 is in use
        {{"delete", "5"}, {}, {1, 3, 4}},
        // Each run starts from the highest identifier in the list, so the highest deleted one comes back.
        {{"add", "ti", "1"}, added(u"ti"_s), {1, 3, 4, 5}},
        {{"clear"}, {}, {}},
        {{"add", "vā", "1"}, added(u"vaa"_s), {1}}, // counting starts again after a clear
    };
    for (const SavedStep& step : steps) {
        SCOPED_TRACE(step.args.join(u' ').toStdString());
        const QStringList args = QStringList{u"saved"_s} + step.args;
        if (step.error.isEmpty()) {
            const QJsonObject result = runJson(args);
            EXPECT_EQ(result.keys(), QStringList{u"messages"_s});
            EXPECT_EQ(messagesOf(result), step.messages);
        } else {
            EXPECT_EQ(expectJsonError(args, 1), step.error);
        }
        EXPECT_EQ(savedIds(), step.idsAfter);
    }
}

using SavedCommands = SavedFolderTest;

TEST_F(SavedCommands, ListHoldsTheSavedEntryUnchangedWithNulls) {
    createBoth();
    runJson({"saved", "add", "dhamma", "2"});
    runJson({"saved", "add", "gata", "1"});
    const QJsonObject result = runJson({"saved", "list"});
    EXPECT_EQ(result.keys(), QStringList{u"rows"_s});
    const QJsonArray rows = result.value(u"rows"_s).toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject(), (QJsonObject{{u"SavedWordID"_s, 1},
                                               {u"Pali"_s, u"dhamma"_s},
                                               {u"Defn"_s, 2},
                                               {u"NoAccentSort"_s, u"dhamma"_s},
                                               {u"Grammar"_s, QJsonValue::Null},
                                               {u"Meaning"_s, u"nature's way"_s},
                                               {u"Source"_s, u"test"_s},
                                               {u"InflectGroup"_s, u"N"_s},
                                               {u"InflectInfo"_s, QJsonValue::Null},
                                               {u"BaseWord"_s, QJsonValue::Null},
                                               {u"BaseDefn"_s, QJsonValue::Null},
                                               {u"FuncStem"_s, QJsonValue::Null},
                                               {u"Regular"_s, u"Y"_s}}));
    const QJsonObject gata = rows[1].toObject();
    EXPECT_EQ(gata.value(u"SavedWordID"_s), QJsonValue(2));
    EXPECT_EQ(gata.value(u"BaseWord"_s), QJsonValue(u"gacchati"_s));
    EXPECT_EQ(gata.value(u"BaseDefn"_s), QJsonValue(1));
    EXPECT_TRUE(gata.value(u"SavedWordID"_s).isDouble());
}

TEST_F(SavedCommands, ListAsText) {
    createBoth();
    EXPECT_EQ(runCaptured({"saved", "list"}).out, u"0 saved words\n"_s);
    runJson({"saved", "add", "dhamma", "2"});
    EXPECT_EQ(runCaptured({"saved", "list"}).out, u"1  dhamma  2    nature's way\n1 saved word\n"_s);
    runJson({"saved", "add", "vaa", "1"});
    EXPECT_EQ(runCaptured({"saved", "list"}).out, u"1  dhamma  2        nature's way\n"
                                                  u"2  vā      1  conj  or\n"
                                                  u"2 saved words\n"_s);
    EXPECT_EQ(runCaptured({"--csx", "saved", "list"}).out.split(u'\n')[1], u"2  v\u00E0      1  conj  or"_s);
    // The confirmation as text.
    EXPECT_EQ(runCaptured({"saved", "add", "gata", "1"}).out,
              u"["_s + texts::kWordAdded + u"] gata"_s + texts::kAddedSuffix + u'\n');
}

TEST_F(SavedCommands, AddOfAnEntryNotInTheDictionaryIsRefusedAndChangesNothing) {
    createBoth();
    const std::pair<QStringList, QString> cases[] = {
        {{"saved", "add", "dhamma", "3"}, u"no entry dhamma 3 in Dictionary.mdb"_s},
        {{"saved", "add", "dhamma", "9"}, u"no entry dhamma 9 in Dictionary.mdb"_s},
        {{"saved", "add", "va", "1"}, u"no entry va 1 in Dictionary.mdb"_s},
        {{"saved", "add", "", "1"}, u"no entry  1 in Dictionary.mdb"_s},
    };
    for (const auto& [args, error] : cases) {
        const CliRun run = runCaptured(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, u"kelvara-cli: "_s + error + u'\n');
        EXPECT_EQ(expectJsonError(args, 1), error);
    }
    EXPECT_EQ(savedIds(), QVector<int>());
}

TEST_F(SavedCommands, AFullListRefusesTheWord) {
    createBoth();
    m_folder.addRows(kAncillaryFile, {{u"SavedWord"_s,
                                       {savedWordRow(32767, dictionaryEntry({.pali = u"x"_s,
                                                                             .defn = 1,
                                                                             .noAccentSort = u"x"_s,
                                                                             .meaning = u"m"_s,
                                                                             .source = u"s"_s,
                                                                             .group = u"N"_s,
                                                                             .regular = u"Y"_s}))}}});
    const QJsonObject result =
        runJsonRefused({"saved", "add", "dhamma", "1"}, texts::kListFullTitle, texts::kListFull);
    EXPECT_EQ(result.keys(), (QStringList{u"error"_s, u"messages"_s}));
    EXPECT_EQ(messagesOf(result), messageList({{texts::kListFullTitle, texts::kListFull}}));
    EXPECT_EQ(savedIds(), QVector<int>{32767});

    // As text the refusal is the message on stdout, and the run still fails.
    const CliRun text = runCaptured({"saved", "add", "dhamma", "1"});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.err, QString());
    EXPECT_EQ(text.out, u"["_s + texts::kListFullTitle + u"] "_s + texts::kListFull + u'\n');
    EXPECT_EQ(savedIds(), QVector<int>{32767});
}

TEST_F(SavedCommands, ExportWritesTheListsBytes) {
    createBoth();
    const QString file = m_folder.filePath(u"words.txt"_s);

    // An empty list is refused and no file is made.
    QJsonObject result = runJsonRefused({"saved", "export", file}, texts::kOops, texts::kNothingToSave);
    EXPECT_EQ(messagesOf(result), messageList({{texts::kOops, texts::kNothingToSave}}));
    EXPECT_FALSE(QFile::exists(file));

    runJson({"saved", "add", "dhamma", "2"});
    runJson({"saved", "add", "vaa", "1"});
    runJson({"saved", "add", "gata", "1"});
    runJson({"saved", "delete", "1"});
    {
        // What was there before is replaced, not appended to.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents that are longer than the export itself, old contents, old contents, old\r\n"
                  "old contents that are longer than the export itself, old contents, old contents, old\r\n"
                  "old contents that are longer than the export itself, old contents, old contents, old\r\n");
    }
    result = runJson({"saved", "export", file});
    EXPECT_EQ(messagesOf(result), messageList({{texts::kDone, texts::kFileExported}}));

    QFile exported(file);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray expected =
        "\"Pali\",\"Defn\",\"NoAccentSort\",\"Grammar\",\"Meaning\",\"Source\",\"InflectGroup\","
        "\"InflectInfo\","
        "\"BaseWord\",\"BaseDefn\",\"FuncStem\",\"Regular\"\r\n"
        "\"v\xE0\",1,\"va\",\"conj\",\"or\",\"test\",\"I\",\"conj\",#NULL#,#NULL#,#NULL#,\"Y\"\r\n"
        "\"gata\",1,\"gata\",\"pp\",\"gone\",\"test\",\"P\",\"pp\",\"gacchati\",1,\"gat\",\"Y\"\r\n";
    EXPECT_EQ(exported.readAll(), expected);

    // The apostrophe and the nulls of the first entry, once it is saved again.
    runJson({"saved", "clear"});
    runJson({"saved", "add", "dhamma", "2"});
    runJson({"saved", "export", file});
    exported.close();
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = exported.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(
        lines[1],
        "\"dhamma\",2,\"dhamma\",#NULL#,\"nature's way\",\"test\",\"N\",#NULL#,#NULL#,#NULL#,#NULL#,\"Y\"\r");
    EXPECT_EQ(lines[2], QByteArray());
}

TEST_F(SavedCommands, ExportCardsWritesTheCardsBytes) {
    createBoth();
    const QString file = m_folder.filePath(u"cards.txt"_s);
    runJsonRefused({"saved", "export-cards", file}, texts::kOops, texts::kNothingToSave);
    EXPECT_FALSE(QFile::exists(file));

    runJson({"saved", "add", "dhamma", "2"});
    runJson({"saved", "add", "vaa", "1"});
    runJson({"saved", "add", "gata", "1"});
    const QJsonObject result = runJson({"saved", "export-cards", file});
    EXPECT_EQ(messagesOf(result), messageList({{texts::kDone, texts::kFileExported}}));
    QFile exported(file);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        exported.readAll(),
        QByteArray("#separator:tab\n#html:false\n#columns:Pali\tMeaning\tGrammar\tTags\n#tags column:4\n"
                   "dhamma\tnature's way\t\tkelvara Nouns_&_Adjectives\n"
                   "v\xc4\x81\tor\tconj\tkelvara Indeclinables\n"
                   "gata\tgone\tpp\tkelvara Participles/Verbals\n"));
    // The saved list is as it was.
    EXPECT_EQ(savedIds(), (QVector<int>{1, 2, 3}));

    // Onto a database file: refused, the file untouched.
    runJsonRefused({"saved", "export-cards", m_folder.filePath(kAncillaryFile)}, texts::kOwnDatabaseFileTitle,
                   texts::kOwnDatabaseFile);
    EXPECT_EQ(savedIds(), (QVector<int>{1, 2, 3}));
}

QJsonArray savedRows() {
    return runJson({"saved", "list"}).value(u"rows"_s).toArray();
}

QString importedText(int added, int skipped) {
    return texts::kImported.arg(added == 1 ? texts::kOneWord : texts::kWords.arg(added)).arg(skipped);
}

// Export, clear, import: the same rows; a second import adds nothing. Its result says how many
// words were added and skipped.
TEST_F(SavedCommands, ImportBringsBackAnExportedList) {
    createBoth();
    runJson({"saved", "add", "dhamma", "2"});
    runJson({"saved", "add", "vaa", "1"});
    runJson({"saved", "add", "gata", "1"});
    const QJsonArray before = savedRows();
    const QString file = m_folder.filePath(u"words.TXT"_s);
    runJson({"saved", "export", file});
    runJson({"saved", "clear"});

    QJsonObject result = runJson({"saved", "import", file});
    EXPECT_EQ(result,
              (QJsonObject{{u"added"_s, 3},
                           {u"skipped"_s, 0},
                           {u"badLines"_s, QJsonArray()},
                           {u"messages"_s, messageList({{texts::kImportedTitle, importedText(3, 0)}})}}));
    EXPECT_EQ(savedRows(), before);

    const CliRun again = runCaptured({"saved", "import", u"words.TXT"_s}); // a name in the working folder
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, QString());
    EXPECT_EQ(again.out, u"["_s + texts::kImportedTitle + u"] "_s + importedText(0, 3) + u'\n');
    EXPECT_EQ(savedRows(), before);

    // Delete List's backup comes back the same way.
    runJson({"saved", "clear"});
    const QStringList backups = QDir(m_folder.path()).entryList({u"SavedWord-backup-*.TXT"_s}, QDir::Files);
    ASSERT_EQ(backups.size(), 2); // one for each clear of a list that held words
    result = runJson({"saved", "import", m_folder.filePath(backups.last())});
    EXPECT_EQ(result.value(u"added"_s), QJsonValue(3));
    EXPECT_EQ(savedRows(), before);
}

// A file with malformed lines: every bad line printed with its number, the refusal, exit code 1,
// and nothing added.
TEST_F(SavedCommands, ImportOfAFileWithBadLinesNamesEachAndAddsNothing) {
    createBoth();
    runJson({"saved", "add", "dhamma", "2"});
    const QString file = m_folder.filePath(u"bad.TXT"_s);
    {
        QFile bad(file);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(
            "\"Pali\",\"Defn\",\"NoAccentSort\",\"Grammar\",\"Meaning\",\"Source\",\"InflectGroup\","
            "\"InflectInfo\",\"BaseWord\",\"BaseDefn\",\"FuncStem\",\"Regular\"\r\n"
            "\"gata\",1,\"gata\",\"pp\",\"gone\",\"test\",\"P\",\"pp\",\"gacchati\",1,\"gat\",\"Y\"\r\n"
            "\"sacca\",1.5,\"sacca\",#NULL#,\"truth\",\"test\",\"N\",#NULL#,#NULL#,#NULL#,#NULL#,\"Y\"\r\n"
            "\"sacca\",1,\"sacca\",#NULL#,\"truth\",\"test\",\"N\",#NULL#,#NULL#,#NULL#,\"sacc\",\"Y\","
            "\"\"\r\n");
    }
    const QString defn = texts::kProblemNotNumber.arg(u"Defn"_s);
    const QString refusal =
        texts::kImportMalformed.arg(texts::kLinesAre.arg(2), u"bad.TXT"_s, u"lines 3 and 4"_s);
    const CliRun text = runCaptured({"saved", "import", file});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.err, QString());
    EXPECT_EQ(text.out, u"line 3: "_s + defn + u"\nline 4: "_s + texts::kProblemManyItems + u"\n["_s +
                            texts::kNotImportedTitle + u"] "_s + refusal + u'\n');

    const QJsonObject result = runJsonRefused({"saved", "import", file}, texts::kNotImportedTitle, refusal);
    EXPECT_EQ(result.value(u"badLines"_s),
              QJsonValue(QJsonArray{QJsonObject{{u"line"_s, 3}, {u"problem"_s, defn}},
                                    QJsonObject{{u"line"_s, 4}, {u"problem"_s, texts::kProblemManyItems}}}));
    EXPECT_EQ(result.value(u"added"_s), QJsonValue(0));
    EXPECT_EQ(savedIds(), QVector<int>{1});
}

// The program's own database, or a file that is not there, is refused with exit code 1.
TEST_F(SavedCommands, ImportRefusesDatabaseFilesAndMissingFiles) {
    createBoth();
    runJsonRefused({"saved", "import", m_folder.filePath(kAncillaryFile)}, texts::kNotImportedTitle,
                   texts::kImportOwnDatabaseFile);
    const QString missing = m_folder.filePath(u"missing.TXT"_s);
    const JsonRun run = runJsonAny({"saved", "import", missing});
    EXPECT_EQ(run.run.exitCode, 1);
    EXPECT_TRUE(
        run.object.value(u"error"_s).toString().startsWith(texts::kImportUnreadable.arg(missing, QString())))
        << run.run.out.toStdString();
    EXPECT_EQ(savedIds(), QVector<int>());
}

// A device, or a file whose line ends with a line feed alone, is refused with exit code 1 and
// nothing is added; the line is named.
TEST_F(SavedCommands, ImportRefusesADeviceAndALineBrokenByALineFeed) {
    createBoth();
    runJson({"saved", "add", "dhamma", "2"});
    runJsonRefused({"saved", "import", "/dev/zero"}, texts::kNotImportedTitle,
                   texts::kImportUnreadable.arg(u"/dev/zero"_s, texts::kIsNotAFile));

    const QString file = m_folder.filePath(u"broken.TXT"_s);
    {
        QFile broken(file);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(
            "\"Pali\",\"Defn\",\"NoAccentSort\",\"Grammar\",\"Meaning\",\"Source\",\"InflectGroup\","
            "\"InflectInfo\",\"BaseWord\",\"BaseDefn\",\"FuncStem\",\"Regular\"\r\n"
            "\"kamma\",1,\"kamma\",\"nt\",\"action; "
            "deed\",\"DPD\",\"N\",#NULL#,#NULL#,#NULL#,\"kamm\",\"Y\"\n"
            "\"citta\",1,\"citta\",\"nt\",\"mind\",\"DPD\",\"N\",#NULL#,#NULL#,#NULL#,\"citt\",\"Y\"\r\n");
    }
    const QJsonObject result =
        runJsonRefused({"saved", "import", file}, texts::kNotImportedTitle,
                       texts::kImportMalformed.arg(texts::kOneLineIs, u"broken.TXT"_s, u"line 2"_s));
    EXPECT_EQ(result.value(u"badLines"_s),
              QJsonValue(QJsonArray{QJsonObject{{u"line"_s, 2}, {u"problem"_s, texts::kProblemLineFeed}}}));
    EXPECT_EQ(result.value(u"added"_s), QJsonValue(0));
    EXPECT_EQ(savedIds(), QVector<int>{1});
}

TEST_F(SavedCommands, ExportToAFolderThatIsNotThereIsADataError) {
    createBoth();
    runJson({"saved", "add", "dhamma", "1"});
    const QString file = m_folder.filePath(u"no-such-folder/words.txt"_s);
    const CliRun run = runCaptured({"saved", "export", file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    // The line names the file.
    EXPECT_TRUE(run.err.startsWith(u"kelvara-cli: Kelvara cannot write the file "_s + file + u": "_s))
        << run.err.toStdString();
    EXPECT_EQ(u"kelvara-cli: "_s + expectJsonError({"saved", "export", file}, 1) + u'\n', run.err);
}

TEST_F(SavedCommands, MissingAncillaryIsADataError) {
    createDictionary();
    for (const QStringList& args : {QStringList{"saved", "list"}, QStringList{"saved", "clear"},
                                    QStringList{"saved", "add", "dhamma", "1"}}) {
        const CliRun run = runCaptured(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.contains(kAncillaryFile)) << run.err.toStdString();
    }
}

// ---- bad usage ----

struct UsageCase : NamedCase {
    QStringList args;
    QString errFragment;
};

const UsageCase kUsageCases[] = {
    {"no_subcommand",
     {"saved"},
     u"saved: missing subcommand (one of: list, add, delete, clear, export, import, export-cards)"_s},
    {"unknown_subcommand", {"saved", "show"}, u"saved: unknown subcommand 'show'"_s},
    {"subcommand_case_matters", {"saved", "List"}, u"unknown subcommand 'List'"_s},
    {"subcommand_alone", {"list"}, u"unknown command 'list'"_s},
    {"list_extra", {"saved", "list", "x"}, u"saved list: too many arguments"_s},
    {"add_missing_defn",
     {"saved", "add", "dhamma"},
     u"saved add: missing argument (usage: kelvara-cli saved add PALI DEFN)"_s},
    {"add_bad_defn",
     {"saved", "add", "dhamma", "40000"},
     u"DEFN must be a whole number from -32768 to 32767"_s},
    {"delete_missing_id", {"saved", "delete"}, u"saved delete: missing argument"_s},
    {"delete_bad_id", {"saved", "delete", "first"}, u"ID must be a whole number"_s},
    {"clear_extra", {"saved", "clear", "all"}, u"saved clear: too many arguments"_s},
    {"export_missing_file", {"saved", "export"}, u"saved export: missing argument"_s},
    {"export_empty_file_name",
     {"saved", "export", ""},
     u"kelvara-cli: saved export: FILE must name a file\n"_s},
    {"import_missing_file", {"saved", "import"}, u"saved import: missing argument"_s},
    {"import_extra", {"saved", "import", "a.TXT", "b.TXT"}, u"saved import: too many arguments"_s},
    {"import_empty_file_name",
     {"saved", "import", ""},
     u"kelvara-cli: saved import: FILE must name a file\n"_s},
    {"export_cards_missing_file", {"saved", "export-cards"}, u"saved export-cards: missing argument"_s},
    {"export_cards_empty_file_name",
     {"saved", "export-cards", ""},
     u"kelvara-cli: saved export-cards: FILE must name a file\n"_s},
    {"global_option_after", {"saved", "list", "--json"}, u"'--json' must come before the command word"_s},
    {"unknown_option", {"saved", "list", "--all"}, u"saved list: unknown option '--all'"_s},
};

class SavedUsageTest : public SavedFolderTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(SavedUsageTest, ExitsTwoAndLeavesTheListAlone) {
    createBoth();
    runJson({"saved", "add", "dhamma", "1"});
    const UsageCase& c = GetParam();
    const CliRun run = runCaptured(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.contains(c.errFragment)) << run.err.toStdString();
    EXPECT_EQ(savedIds(), QVector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedUsageTest, ::testing::ValuesIn(kUsageCases), kCaseName);

} // namespace
} // namespace kelvara::cli::test
