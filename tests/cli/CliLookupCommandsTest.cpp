// search and inflect over a small dictionary: the settings each option stands for, the rows as the
// engine returns them, nulls and numbers in JSON, and the Inflect decision for each word class.
#include "cli/CliJsonRuns.h"
#include "inflection/InflectTexts.h"
#include "lookup/LookupTexts.h"
#include "support/CasePrinter.h"
#include "support/CliJson.h"
#include "support/FolderTest.h"
#include "support/SmallDictionary.h"
#include "support/ValuePrinters.h"

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

// Collects the Pali of each row in printed order; a result without "rows" gives an empty list, and
// a row without "Pali" gives an empty string in its place.
QStringList palisOf(const QJsonObject& result) {
    QStringList palis;
    for (const QJsonValue row : result.value(u"rows"_s).toArray()) {
        palis.append(row.toObject().value(u"Pali"_s).toString());
    }
    return palis;
}

// ---- search: which rows each setting finds ----

struct SearchCase : NamedCase {
    QStringList args;     // after "search"
    QStringList expected; // Pali of the rows, in the order printed
};

// Every row of the small dictionary in stored order, which is what a bare "%" matches anywhere;
// dhamma appears twice because it is stored under Defn 1 and Defn 2.
const QStringList kAll{u"dhamma"_s, u"dhamma"_s, u"gacchati"_s, u"gata"_s,    u"gantvā"_s,
                       u"vata"_s,   u"vā"_s,     u"ti"_s,       u"tass'eva"_s};

// Each expected list is the engine's stored order, not alphabetical: for "ti" at the end, gacchati
// comes before ti because it is stored first. An empty list means the run succeeds with no rows
// and count 0.
const SearchCase kSearchCases[] = {
    // the search types; front, use accents and All words when not given
    {"front_by_default", {"ga"}, {u"gacchati"_s, u"gata"_s, u"gantvā"_s}},
    {"front", {"--type", "front", "dhamma"}, {u"dhamma"_s, u"dhamma"_s}},
    {"exact", {"--type", "exact", "gata"}, {u"gata"_s}},
    {"exact_is_the_whole_word", {"--type", "exact", "ga"}, {}},
    {"end", {"--type", "end", "ti"}, {u"gacchati"_s, u"ti"_s}},
    {"anywhere", {"--type", "anywhere", "cch"}, {u"gacchati"_s}},
    {"options_after_the_text", {"mm", "--type", "anywhere"}, {u"dhamma"_s, u"dhamma"_s}},
    {"typed_letters_lower_cased", {"--type", "exact", "DHAMMA"}, {u"dhamma"_s, u"dhamma"_s}},
    {"no_match", {"xyz"}, {}},
    // wildcards: part of the pattern in the LIKE types, ordinary characters in exact
    {"underscore_front", {"dh_mma"}, {u"dhamma"_s, u"dhamma"_s}},
    {"underscore_exact", {"--type", "exact", "dh_mma"}, {}},
    {"percent_front", {"%ti"}, {u"gacchati"_s, u"ti"_s}},
    {"percent_anywhere", {"--type", "anywhere", "%"}, kAll},
    {"percent_exact", {"--type", "exact", "%"}, {}},
    {"underscore_end", {"--type", "end", "g_ta"}, {u"gata"_s}},
    // an apostrophe is searched for like any other character
    {"apostrophe_front", {"tass'"}, {u"tass'eva"_s}},
    {"apostrophe_exact", {"--type", "exact", "tass'eva"}, {u"tass'eva"_s}},
    {"apostrophe_anywhere", {"--type", "anywhere", "'"}, {u"tass'eva"_s}},
    // accents: ā and a differ unless ignored; Unicode and typing codes are the same letter
    {"use_accents_code", {"vaa"}, {u"vā"_s}},
    {"use_accents_unicode", {"vā"}, {u"vā"_s}},
    {"use_accents_plain", {"va"}, {u"vata"_s}},
    {"use_accents_exact_plain", {"--type", "exact", "va"}, {}},
    {"ignore_accents_code", {"--accents", "ignore", "vaa"}, {u"vata"_s, u"vā"_s}},
    {"ignore_accents_plain", {"--accents", "ignore", "va"}, {u"vata"_s, u"vā"_s}},
    {"ignore_accents_exact", {"--accents", "ignore", "--type", "exact", "va"}, {u"vā"_s}},
    {"ignore_accents_end", {"--type", "end", "--accents", "ignore", "tva"}, {u"gantvā"_s}},
    {"use_accents_end", {"--type", "end", "--accents", "use", "tva"}, {}},
    // the word-class list
    {"include_verbs", {"--include", "Verbs", "ga"}, {u"gacchati"_s}},
    {"include_participles", {"--include", "Participles/Verbals", "ga"}, {u"gata"_s, u"gantvā"_s}},
    {"include_nouns",
     {"--type", "anywhere", "--include", "Nouns & Adjectives", "a"},
     {u"dhamma"_s, u"dhamma"_s}},
    {"include_indeclinables", {"--include", "Indeclinables", "v"}, {u"vata"_s, u"vā"_s}},
    {"include_all_words", {"--include", "All words", "ga"}, {u"gacchati"_s, u"gata"_s, u"gantvā"_s}},
    {"include_other_case_filters_nothing",
     {"--include", "verbs", "ga"},
     {u"gacchati"_s, u"gata"_s, u"gantvā"_s}},
    {"include_extra_space_filters_nothing",
     {"--include", "Verbs ", "ga"},
     {u"gacchati"_s, u"gata"_s, u"gantvā"_s}},
    // a text of spaces is searched for, not refused
    {"spaces", {"--type", "anywhere", "  "}, {}},
    // "--" ends the options, so a text may start with "--"
    {"double_dash_text", {"--type", "exact", "--", "--"}, {}},
};

// FolderTest supplies m_folder; each parameterised case builds its own dictionary, so no case sees
// rows left by another.
class SearchTest : public FolderTest, public ::testing::WithParamInterface<SearchCase> {};

// The dictionary must exist before runJson, or the run fails as a data error instead of returning
// rows.
TEST_P(SearchTest, FindsTheRowsInStoredOrder) {
    m_folder.createDictionary(smallDictionary());
    const SearchCase& c = GetParam();
    const QJsonObject result = runJson(QStringList{u"search"_s} + c.args);
    EXPECT_EQ(palisOf(result), c.expected);
    // The count is checked on its own, so a run that lists the right rows but reports a different
    // number still fails; the cast picks QJsonValue's int constructor for the expected size.
    EXPECT_EQ(result.value(u"count"_s), QJsonValue(static_cast<int>(c.expected.size())));
    // Only the empty text is refused; any search that ran reports no message.
    EXPECT_EQ(messagesOf(result), QJsonArray());
}

// Each SearchCase becomes its own test, named by kCaseName, so a failure points at one case.
INSTANTIATE_TEST_SUITE_P(Cases, SearchTest, ::testing::ValuesIn(kSearchCases), kCaseName);

// ---- search: what is printed ----

using SearchOutput = FolderTest;

// QJsonObject::keys() is sorted, so the expected key list is alphabetical and says nothing about
// the order in which the fields were printed.
TEST_F(SearchOutput, RowsCarryAllTwelveFieldsWithNullsAndNumbers) {
    m_folder.createDictionary(smallDictionary());
    const QJsonObject result = runJson({"search", "--type", "exact", "dhamma"});
    EXPECT_EQ(result.keys(), (QStringList{u"count"_s, u"messages"_s, u"rows"_s}));
    const QJsonArray rows = result.value(u"rows"_s).toArray();
    // ASSERT stops the test here if fewer than two rows came back, before rows[0] and rows[1] are
    // read.
    ASSERT_EQ(rows.size(), 2);
    // Whole-object equality fails on any extra, missing or differently typed field, so an empty
    // column must print as JSON null, not as an empty string or an absent key.
    EXPECT_EQ(rows[0].toObject(), (QJsonObject{{u"Pali"_s, u"dhamma"_s},
                                               {u"Defn"_s, 1},
                                               {u"NoAccentSort"_s, u"dhamma"_s},
                                               {u"Grammar"_s, u"masc"_s},
                                               {u"Meaning"_s, u"teaching"_s},
                                               {u"Source"_s, u"test"_s},
                                               {u"InflectGroup"_s, u"N"_s},
                                               {u"InflectInfo"_s, u"a"_s},
                                               {u"BaseWord"_s, QJsonValue::Null},
                                               {u"BaseDefn"_s, QJsonValue::Null},
                                               {u"FuncStem"_s, u"dhamm"_s},
                                               {u"Regular"_s, u"Y"_s}}));
    // The second dhamma row has Grammar, InflectInfo and FuncStem empty, so it covers the null
    // case for fields the first row fills.
    EXPECT_EQ(rows[1].toObject(), (QJsonObject{{u"Pali"_s, u"dhamma"_s},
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
    // Numbers are JSON numbers, never text.
    EXPECT_TRUE(rows[1].toObject().value(u"Defn"_s).isDouble());
    // count is a JSON number as well, just like Defn.
    EXPECT_TRUE(result.value(u"count"_s).isDouble());

    // Both dhamma rows have BaseWord and BaseDefn null, so gata is the row that shows these two
    // fields filled. If no row came back, [0] yields an undefined value and the checks fail
    // instead of crashing.
    const QJsonObject gata = runJson({"search", "--type", "exact", "gata"}).value(u"rows"_s)[0].toObject();
    EXPECT_EQ(gata.value(u"BaseDefn"_s), QJsonValue(1));
    EXPECT_EQ(gata.value(u"BaseWord"_s), QJsonValue(u"gacchati"_s));
}

// The typed code "aa" is composed into ā before the search, and NoAccentSort drops the accent.
// Under --csx, Pali is printed in its stored spelling instead of Unicode.
TEST_F(SearchOutput, PaliLettersAreUnicodeUnlessCsx) {
    m_folder.createDictionary(smallDictionary());
    const QJsonObject shown =
        runJson({"search", "--type", "exact", "gantvaa"}).value(u"rows"_s)[0].toObject();
    EXPECT_EQ(shown.value(u"Pali"_s), QJsonValue(u"gantvā"_s));
    EXPECT_EQ(shown.value(u"NoAccentSort"_s), QJsonValue(u"gantva"_s));

    const QJsonObject stored =
        runJson({"--csx", "search", "--type", "exact", "gantvaa"}).value(u"rows"_s)[0].toObject();
    EXPECT_EQ(stored.value(u"Pali"_s), QJsonValue(u"gantv\u00E0"_s));
}

// The text form prints one line per row and then the count, using "entry" for exactly one and
// "entries" otherwise, including zero.
TEST_F(SearchOutput, TextIsOneAlignedLinePerRowThenTheCount) {
    m_folder.createDictionary(smallDictionary());
    CliRun run = runCaptured({"search", "dhamma"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    // Columns are separated by two spaces and padded to the widest value; the null Grammar of row
    // 2 is padded to the width of "masc" (4), so eight spaces follow its "2" and the meanings line
    // up.
    EXPECT_EQ(run.out, u"dhamma  1  masc  teaching\n"
                       u"dhamma  2        nature's way\n"
                       u"2 entries\n"_s);

    // In the text form too, the typed "vaa" finds vā; with --csx the same row prints its stored
    // spelling.
    run = runCaptured({"search", "vaa"});
    EXPECT_EQ(run.out, u"vā  1  conj  or\n1 entry\n"_s);
    run = runCaptured({"--csx", "search", "vaa"});
    EXPECT_EQ(run.out, u"v\u00E0  1  conj  or\n1 entry\n"_s);
    run = runCaptured({"search", "xyz"});
    EXPECT_EQ(run.out, u"0 entries\n"_s);
}

// A command line has no button to press: an empty search, or English without a word for the search
// by meaning, is refused in the tool's own words, exit code 1, before any query (no dictionary here).
TEST_F(SearchOutput, TextWithNothingToLookForIsRefusedInTheToolsWords) {
    // No dictionary is created, so these refusals must happen before any query. The cases are the
    // empty text under two types, and, for the meaning type, a lone "%" and a quoted "*-", which
    // hold no word to look for.
    const QStringList cases[] = {
        {"search", ""},
        {"search", "--type", "exact", ""},
        {"search", "--type", "meaning", ""},
        {"search", "--type", "meaning", "%"},
        {"search", "--type", "meaning", "--", "\"*-\""},
    };
    // Each case runs twice: under --json the error text is taken from stdout's object, and without
    // --json stdout must stay empty while stderr carries exactly that text after the tool's
    // prefix.
    for (const QStringList& args : cases) {
        const QString text = expectJsonError(args, 1);
        EXPECT_TRUE(text.startsWith(u"search: TEXT "_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"button"_s)) << text.toStdString();
        const CliRun run = runCaptured(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, u"kelvara-cli: "_s + text + u'\n');
    }
}

// No dictionary is created in this folder; the missing file is a data error, so the exit code is 1
// and not the usage code 2, and the message names the file.
TEST_F(SearchOutput, MissingDictionaryIsADataError) {
    const CliRun run = runCaptured({"search", "dhamma"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.contains(kDictionaryFile)) << run.err.toStdString();
    // Under --json the same error is the one object on stdout.
    EXPECT_EQ(u"kelvara-cli: "_s + expectJsonError({"search", "dhamma"}, 1) + u'\n', run.err);
}

// ---- inflect ----

struct InflectCase : NamedCase {
    // The arguments following "inflect": the Pali, then the Defn.
    QStringList args; // after "inflect"
    // Either the name of the screen the decision opens, as a string, or JSON null when no screen
    // opens.
    QJsonValue opens;
    // Expected in order; an empty vector means the messages array must be empty.
    QVector<std::pair<QString, QString>> messages; // title, text
};

// dhamma 2 has no InflectInfo, so it is indeterminate, and a participle such as gata opens the
// noun screen. The gerund is refused whether typed as a code or in Unicode; ti has no base word,
// so its text is the two form-of parts joined; " 1 " shows the Defn is trimmed before it is read.
const InflectCase kInflectCases[] = {
    {"noun", {"dhamma", "1"}, u"frmInflectNoun"_s, {}},
    {"noun_without_code",
     {"dhamma", "2"},
     QJsonValue::Null,
     {{texts::kIndeterminateNoun, texts::kNoInformation}}},
    {"verb", {"gacchati", "1"}, u"frmInflectVerb"_s, {}},
    {"participle", {"gata", "1"}, u"frmInflectNoun"_s, {}},
    {"gerund",
     {"gantvaa", "1"},
     QJsonValue::Null,
     {{texts::kIndeclinableParticiples, texts::kNotInflectedParticiples}}},
    {"gerund_unicode",
     {"gantvā", "1"},
     QJsonValue::Null,
     {{texts::kIndeclinableParticiples, texts::kNotInflectedParticiples}}},
    {"conjunction", {"vaa", "1"}, QJsonValue::Null, {{texts::kIndeclinable, texts::kConjunction}}},
    {"interjection", {"vata", "1"}, QJsonValue::Null, {{texts::kIndeclinable, texts::kInterjection}}},
    {"form_of_without_base_word",
     {"ti", "1"},
     QJsonValue::Null,
     {{texts::kIndeclinable, texts::kFormOfBefore + texts::kFormOfAfter}}},
    {"defn_with_spaces", {"gata", " 1 "}, u"frmInflectNoun"_s, {}},
};

// Parameterised like SearchTest, with a fresh dictionary for every inflect case.
class InflectTest : public FolderTest, public ::testing::WithParamInterface<InflectCase> {};

TEST_P(InflectTest, DecidesAsForTheSelectedRow) {
    m_folder.createDictionary(smallDictionary());
    const InflectCase& c = GetParam();
    const QJsonObject result = runJson(QStringList{u"inflect"_s} + c.args);
    // Keys are sorted, and an inflect result holds only these two, with no count or rows.
    EXPECT_EQ(result.keys(), (QStringList{u"messages"_s, u"opens"_s}));
    EXPECT_EQ(result.value(u"opens"_s), c.opens);
    // messageList turns the title/text pairs into the JSON form that messagesOf returns, so both
    // sides compare as arrays.
    EXPECT_EQ(messagesOf(result), messageList(c.messages));
}

INSTANTIATE_TEST_SUITE_P(Cases, InflectTest, ::testing::ValuesIn(kInflectCases), kCaseName);

using InflectOutput = FolderTest;

// The text form prints "opens" with the screen name, or "opens no screen" followed by each message
// as "[title] text" on a line of its own.
TEST_F(InflectOutput, TextNamesTheScreenOrNone) {
    m_folder.createDictionary(smallDictionary());
    EXPECT_EQ(runCaptured({"inflect", "gacchati", "1"}).out, u"opens frmInflectVerb\n"_s);
    EXPECT_EQ(runCaptured({"inflect", "vaa", "1"}).out,
              u"opens no screen\n["_s + texts::kIndeclinable + u"] "_s + texts::kConjunction + u'\n');
}

// The small dictionary stores dhamma only as Defn 1 and 2, so Defn 3 names no row. The run fails
// as a data error with exit code 1, not as a refusal message on stdout.
TEST_F(InflectOutput, UnknownEntryIsARefusalNamingIt) {
    m_folder.createDictionary(smallDictionary());
    const CliRun run = runCaptured({"inflect", "dhamma", "3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, u"kelvara-cli: no entry dhamma 3 in Dictionary.mdb\n"_s);
    EXPECT_EQ(expectJsonError({"inflect", "dhamma", "3"}, 1), u"no entry dhamma 3 in Dictionary.mdb"_s);
    // The Pali is named as the run shows it.
    EXPECT_EQ(runCaptured({"inflect", "vaa", "2"}).err, u"kelvara-cli: no entry vā 2 in Dictionary.mdb\n"_s);
    // Under --csx the Pali in the error is spelled as stored, just as it is in search output.
    EXPECT_EQ(runCaptured({"--csx", "inflect", "vaa", "2"}).err,
              u"kelvara-cli: no entry v\u00E0 2 in Dictionary.mdb\n"_s);
    // A Pali that is stored only with ā is not found as plain a.
    EXPECT_EQ(runCaptured({"inflect", "va", "1"}).exitCode, 1);
}

// ---- bad usage of these commands ----

struct UsageCase : NamedCase {
    // Only the full command line; exit code 2 is shared by every usage case, so no code is stored
    // per case.
    QStringList args;
    // A substring of stderr, so a case pins the part of the usage error that matters and not the
    // whole line.
    QString errFragment;
};

// Option values are matched case-sensitively, so "Exact" is refused. Global options such as --json
// are accepted only before the command word, and command options only after it. DEFN must fit
// -32768 to 32767: 32768 is just out of range, and "1.5" and "one" are not whole numbers.
const UsageCase kUsageCases[] = {
    {"search_missing_text", {"search"}, u"search: missing argument"_s},
    {"search_two_texts", {"search", "a", "b"}, u"search: too many arguments"_s},
    {"search_bad_type",
     {"search", "--type", "middle", "a"},
     u"'--type' takes exact|front|end|anywhere|meaning, not 'middle'"_s},
    {"search_type_in_capitals", {"search", "--type", "Exact", "a"}, u"not 'Exact'"_s},
    {"search_bad_accents", {"search", "--accents", "no", "a"}, u"'--accents' takes use|ignore, not 'no'"_s},
    {"search_option_without_value", {"search", "a", "--type"}, u"the option '--type' needs a value"_s},
    {"search_option_twice",
     {"search", "--type", "end", "--type", "exact", "a"},
     u"'--type' is given twice"_s},
    {"search_unknown_option", {"search", "--sort", "x", "a"}, u"search: unknown option '--sort'"_s},
    {"search_global_option_after",
     {"search", "--json", "a"},
     u"'--json' must come before the command word"_s},
    {"search_option_before_command", {"--type", "exact", "search", "a"}, u"unknown option '--type'"_s},
    {"search_option_on_other_command",
     {"inflect", "--type", "exact", "dhamma", "1"},
     u"inflect: unknown option '--type'"_s},
    {"inflect_missing_defn", {"inflect", "dhamma"}, u"inflect: missing argument"_s},
    {"inflect_extra", {"inflect", "dhamma", "1", "2"}, u"inflect: too many arguments"_s},
    {"inflect_defn_not_a_number",
     {"inflect", "dhamma", "one"},
     u"DEFN must be a whole number from -32768 to 32767"_s},
    {"inflect_defn_too_large", {"inflect", "dhamma", "32768"}, u"DEFN must be a whole number"_s},
    {"inflect_defn_fraction", {"inflect", "dhamma", "1.5"}, u"DEFN must be a whole number"_s},
};

// A dictionary is created so that these failures can only come from reading the command line,
// never from missing data.
class LookupUsageTest : public FolderTest, public ::testing::WithParamInterface<UsageCase> {};

// Usage errors exit 2 and print nothing on stdout, which sets them apart from the data errors and
// refusals above, which exit 1.
TEST_P(LookupUsageTest, ExitsTwoWithALineOnStderr) {
    m_folder.createDictionary(smallDictionary());
    const UsageCase& c = GetParam();
    const CliRun run = runCaptured(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.contains(c.errFragment)) << run.err.toStdString();
}

// Each UsageCase becomes its own test, named by kCaseName.
INSTANTIATE_TEST_SUITE_P(Cases, LookupUsageTest, ::testing::ValuesIn(kUsageCases), kCaseName);

} // namespace
} // namespace kelvara::cli::test
