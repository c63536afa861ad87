// What a run's exit code and streams say about it, over a small dictionary: 0 and the result on
// stdout when the command did what it says; 1 when the data refuses it (as a message with the result,
// or as one error line when there is no result) or a file cannot be used; 2 for a wrong command line.
// Each case runs once as text and once with --json, where the error is a JSON object too.
#include "cli/CliJsonRuns.h"
#include "inflection/InflectTexts.h"
#include "saved/SavedTexts.h"
#include "support/CasePrinter.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"
#include "support/SmallDictionary.h"
#include "support/ValuePrinters.h"
#include "usage/UsageTexts.h"

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

// The working folder a case starts from: the three files, and what the case changes in them.
enum class Setup {
    Files,        // the small dictionary, Ancillary.mdb with an empty list, a small CanonWord.mdb
    OneSaved,     // as Files, with dhamma 1 saved under identifier 1
    FullList,     // as Files, with the highest identifier (32767) in use
    NoDictionary, // as Files, without Dictionary.mdb
    NoAncillary,  // as Files, without Ancillary.mdb
    NoCanonWord,  // as Files, without CanonWord.mdb
};

void prepare(const FixtureFolder& folder, Setup setup) {
    if (setup != Setup::NoDictionary) {
        folder.createDictionary(smallDictionary());
    }
    if (setup != Setup::NoAncillary) {
        folder.createAncillary();
    }
    if (setup != Setup::NoCanonWord) {
        folder.createCanonWord({canonRow(u"dhammo"_s), canonRow(u"dhammoti"_s)},
                               CanonIndex::IndexedAfterRows);
    }
    if (setup == Setup::OneSaved || setup == Setup::FullList) {
        const int id = setup == Setup::OneSaved ? 1 : 32767;
        folder.addRows(kAncillaryFile, {{u"SavedWord"_s, {savedWordRow(id, smallDictionary()[0])}}});
    }
}

// Where a run reports what happened.
enum class Stream {
    Stdout, // the result and its messages; stderr stays empty
    Stderr, // one error line; stdout stays empty (under --json: the error object alone)
};

struct ExitCase : NamedCase {
    Setup setup;
    QStringList args;
    int exitCode;
    Stream stream;
    // Stdout: a message's title, or empty when `text` is a line of the result.
    QString title;
    // Stdout: the message text or result line (empty: nothing is printed). Stderr: part of the line.
    QString text;
};

const ExitCase kCases[] = {
    // done: exit 0
    {"search_finds", Setup::Files, {"search", "dhamma"}, 0, Stream::Stdout, {}, u"2 entries"_s},
    {"search_finds_nothing", Setup::Files, {"search", "xyz"}, 0, Stream::Stdout, {}, u"0 entries"_s},
    {"inflect_opens",
     Setup::Files,
     {"inflect", "dhamma", "1"},
     0,
     Stream::Stdout,
     {},
     u"opens frmInflectNoun"_s},
    // a message that answers is no refusal
    {"inflect_answers",
     Setup::Files,
     {"inflect", "vaa", "1"},
     0,
     Stream::Stdout,
     texts::kIndeclinable,
     texts::kConjunction},
    {"usage", Setup::Files, {"usage", "dhammo", "--sandhi"}, 0, Stream::Stdout, {}, u"Usage of dhammo"_s},
    {"saved_add",
     Setup::Files,
     {"saved", "add", "dhamma", "1"},
     0,
     Stream::Stdout,
     texts::kWordAdded,
     u"dhamma added"_s},
    {"saved_delete", Setup::OneSaved, {"saved", "delete", "1"}, 0, Stream::Stdout, {}, {}},
    {"saved_clear", Setup::OneSaved, {"saved", "clear"}, 0, Stream::Stdout, {}, {}},
    {"saved_clear_empty_list", Setup::Files, {"saved", "clear"}, 0, Stream::Stdout, {}, {}},
    {"saved_export",
     Setup::OneSaved,
     {"saved", "export", "words.txt"},
     0,
     Stream::Stdout,
     texts::kDone,
     texts::kFileExported},

    // refused with a message the screens show: exit 1, the result and the message on stdout
    {"saved_add_to_a_full_list",
     Setup::FullList,
     {"saved", "add", "dhamma", "1"},
     1,
     Stream::Stdout,
     texts::kListFullTitle,
     texts::kListFull},
    {"saved_export_of_an_empty_list",
     Setup::Files,
     {"saved", "export", "words.txt"},
     1,
     Stream::Stdout,
     texts::kOops,
     texts::kNothingToSave},
    {"saved_export_onto_ancillary",
     Setup::OneSaved,
     {"saved", "export", "Ancillary.mdb"},
     1,
     Stream::Stdout,
     texts::kOwnDatabaseFileTitle,
     texts::kOwnDatabaseFile},
    {"saved_export_onto_dictionary",
     Setup::OneSaved,
     {"saved", "export", "./Dictionary.mdb"},
     1,
     Stream::Stdout,
     texts::kOwnDatabaseFileTitle,
     texts::kOwnDatabaseFile},
    {"saved_export_onto_canonword",
     Setup::OneSaved,
     {"saved", "export", "CanonWord.mdb"},
     1,
     Stream::Stdout,
     texts::kOwnDatabaseFileTitle,
     texts::kOwnDatabaseFile},
    {"usage_check_of_a_short_word",
     Setup::Files,
     {"usage", "ca", "--sandhi"},
     1,
     Stream::Stdout,
     texts::kTooShortTitle,
     texts::kTooShortText},

    // refused with no result to show: exit 1, one line on stderr
    {"inflect_no_entry",
     Setup::Files,
     {"inflect", "dhamma", "3"},
     1,
     Stream::Stderr,
     {},
     u"no entry dhamma 3 in Dictionary.mdb"_s},
    {"saved_add_no_entry",
     Setup::Files,
     {"saved", "add", "vaa", "2"},
     1,
     Stream::Stderr,
     {},
     u"no entry vā 2 in Dictionary.mdb"_s},
    {"decline_no_entry",
     Setup::Files,
     {"decline", "dhamma", "3"},
     1,
     Stream::Stderr,
     {},
     u"no entry dhamma 3 in Dictionary.mdb"_s},
    {"paradigm_no_entry",
     Setup::Files,
     {"paradigm", "gacchati", "2"},
     1,
     Stream::Stderr,
     {},
     u"no entry gacchati 2 in Dictionary.mdb"_s},
    {"saved_delete_unknown_identifier",
     Setup::OneSaved,
     {"saved", "delete", "7"},
     1,
     Stream::Stderr,
     {},
     u"saved delete: no saved word has the identifier 7"_s},
    {"saved_delete_from_an_empty_list",
     Setup::Files,
     {"saved", "delete", "1"},
     1,
     Stream::Stderr,
     {},
     u"saved delete: no saved word has the identifier 1"_s},

    // a wrong command line: exit 2, one line on stderr
    {"unknown_command", Setup::Files, {"look", "dhamma"}, 2, Stream::Stderr, {}, u"unknown command 'look'"_s},
    {"missing_argument",
     Setup::OneSaved,
     {"saved", "delete"},
     2,
     Stream::Stderr,
     {},
     u"saved delete: missing argument"_s},
    {"defn_not_a_number",
     Setup::Files,
     {"inflect", "dhamma", "one"},
     2,
     Stream::Stderr,
     {},
     u"DEFN must be a whole number from -32768 to 32767, not 'one'"_s},
    {"identifier_not_a_number",
     Setup::OneSaved,
     {"saved", "delete", "1x"},
     2,
     Stream::Stderr,
     {},
     u"ID must be a whole number from -32768 to 32767, not '1x'"_s},
    {"search_type_unknown",
     Setup::Files,
     {"search", "--type", "middle", "a"},
     2,
     Stream::Stderr,
     {},
     u"search: the option '--type' takes exact|front|end|anywhere|meaning, not 'middle'"_s},
    {"saved_export_empty_file_name",
     Setup::OneSaved,
     {"saved", "export", ""},
     2,
     Stream::Stderr,
     {},
     u"saved export: FILE must name a file"_s},

    // a file that cannot be used: exit 1, one line on stderr
    {"no_dictionary", Setup::NoDictionary, {"search", "dhamma"}, 1, Stream::Stderr, {}, u"Dictionary.mdb"_s},
    {"no_ancillary", Setup::NoAncillary, {"saved", "list"}, 1, Stream::Stderr, {}, u"Ancillary.mdb"_s},
    {"no_canonword", Setup::NoCanonWord, {"usage", "dhammo"}, 1, Stream::Stderr, {}, u"CanonWord.mdb"_s},
    {"saved_export_into_a_missing_folder",
     Setup::OneSaved,
     {"saved", "export", "no-such-folder/words.txt"},
     1,
     Stream::Stderr,
     {},
     u"Kelvara cannot write the file no-such-folder/words.txt: "_s},
    {"saved_export_onto_a_folder",
     Setup::OneSaved,
     {"saved", "export", "."},
     1,
     Stream::Stderr,
     {},
     u"Kelvara cannot write the file .: "_s},
};

class ExitCodeTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitCodeTest, AsText) {
    const ExitCase& c = GetParam();
    const FixtureFolder folder;
    prepare(folder, c.setup);
    const CliRun run = runCaptured(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    if (c.stream == Stream::Stdout) {
        EXPECT_EQ(run.err, QString());
        if (c.text.isEmpty()) {
            EXPECT_EQ(run.out, QString());
        } else {
            const QString line = c.title.isEmpty() ? c.text : u"["_s + c.title + u"] "_s + c.text;
            EXPECT_TRUE(run.out.split(u'\n').contains(line)) << run.out.toStdString();
        }
    } else {
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.startsWith(u"kelvara-cli: "_s)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.text)) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(u'\n'));
    }
}

TEST_P(ExitCodeTest, AsJson) {
    const ExitCase& c = GetParam();
    const FixtureFolder folder;
    prepare(folder, c.setup);
    if (c.stream == Stream::Stderr) {
        EXPECT_TRUE(expectJsonError(c.args, c.exitCode).contains(c.text));
        return;
    }
    if (c.exitCode == 1) {
        runJsonRefused(c.args, c.title, c.text);
        return;
    }
    const JsonRun result = runJsonAny(c.args);
    EXPECT_EQ(result.run.exitCode, 0);
    EXPECT_EQ(result.run.err, QString());
    EXPECT_FALSE(result.object.contains(u"error"_s));
    if (!c.title.isEmpty()) {
        EXPECT_TRUE(
            messagesOf(result.object).contains(QJsonObject{{u"title"_s, c.title}, {u"text"_s, c.text}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitCodeTest, ::testing::ValuesIn(kCases), kCaseName);

} // namespace
} // namespace kelvara::cli::test
