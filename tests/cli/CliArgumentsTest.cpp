// How words on the command line are read, over a small dictionary: Unicode as it stands, ASCII typed
// key by key into the search box, ASCII as it stands with --literal; and control characters in
// arguments or data, which never reach the terminal raw.
#include "cli/CliJsonRuns.h"
#include "support/CasePrinter.h"
#include "support/EntryBuilders.h"
#include "support/FolderTest.h"
#include "support/SmallDictionary.h"
#include "support/ValuePrinters.h"

#include <QJsonDocument>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

// The small dictionary and entries whose spellings tell the ways of reading apart: "aa" stored as
// two letters beside the same word with ā, a Pali letter beside "aa", ṃ, capitals; and a Meaning
// holding control characters.
QVector<DictionaryEntry> wordsDictionary() {
    QVector<DictionaryEntry> entries = smallDictionary();
    const std::pair<QString, QString> extra[] = {
        {u"tatiyaanattasutta"_s, u"third discourse (aa)"_s},
        {u"tatiyānattasutta"_s, u"third discourse (ā)"_s},
        {u"paṭhamaanattasutta"_s, u"first discourse"_s},
        {u"evaṃ"_s, u"thus"_s},
        {u"Sāriputta"_s, u"a name"_s},
        {u"Buddha"_s, u"a title"_s},
        {u"ranga"_s, u"\x1b[31mred\x1b[0m\tcolour"_s},
    };
    for (const auto& [unicode, meaning] : extra) {
        entries.append(dictionaryEntry({.pali = pali(unicode),
                                        .defn = 1,
                                        .meaning = meaning,
                                        .source = u"test"_s,
                                        .group = u"I"_s,
                                        .regular = u"Y"_s}));
    }
    return entries;
}

class WordsFolder : public FolderTest {
protected:
    void SetUp() override {
        m_folder.createDictionary(wordsDictionary());
        m_folder.createAncillary();
        m_folder.createCanonWord({canonRow(u"dhammo"_s)}, CanonIndex::IndexedAfterRows);
    }
};

QStringList palisOf(const QJsonObject& result) {
    QStringList palis;
    for (const QJsonValue row : result.value(u"rows"_s).toArray()) {
        palis.append(row.toObject().value(u"Pali"_s).toString());
    }
    return palis;
}

// ---- Unicode, ASCII and --literal ----

struct WordCase : NamedCase {
    QStringList options; // global options before the command word
    QString word;        // as given on the command line
    QString read;        // the word as the run reads it, shown in Unicode
    QStringList found;   // the Pali of the entries an exact search finds; the first has Defn 1
};

const WordCase kWordCases[] = {
    // ASCII: typed into the search box, so codes compose and letters are lower-cased
    {"ascii_codes_compose", {}, u"vaa"_s, u"vā"_s, {u"vā"_s}},
    {"ascii_capitals_lowered", {}, u"VAA"_s, u"vā"_s, {u"vā"_s}},
    {"ascii_aa_composes", {}, u"tatiyaanattasutta"_s, u"tatiyānattasutta"_s, {u"tatiyānattasutta"_s}},
    {"ascii_dot_m_composes", {}, u"eva.m"_s, u"evaṃ"_s, {u"evaṃ"_s}},
    {"ascii_capital_of_a_name_lowered", {}, u"Buddha"_s, u"buddha"_s, {}},
    // Unicode: taken as it stands
    {"unicode", {}, u"vā"_s, u"vā"_s, {u"vā"_s}},
    {"unicode_decomposed", {}, u"va\u0304"_s, u"vā"_s, {u"vā"_s}},
    {"unicode_decomposed_in_a_word",
     {},
     u"tatiya\u0304nattasutta"_s,
     u"tatiyānattasutta"_s,
     {u"tatiyānattasutta"_s}},
    {"unicode_aa_stands", {}, u"paṭhamaanattasutta"_s, u"paṭhamaanattasutta"_s, {u"paṭhamaanattasutta"_s}},
    {"unicode_dot_above_m_read_as_dot_below", {}, u"evaṁ"_s, u"evaṃ"_s, {u"evaṃ"_s}},
    {"unicode_capital_kept", {}, u"Sāriputta"_s, u"Sāriputta"_s, {u"Sāriputta"_s}},
    {"unicode_codes_not_composed", {}, u"vā.m"_s, u"vā.m"_s, {}},
    // --literal: ASCII taken as it stands too
    {"literal_aa_stands",
     {"--literal"},
     u"tatiyaanattasutta"_s,
     u"tatiyaanattasutta"_s,
     {u"tatiyaanattasutta"_s}},
    {"literal_codes_not_composed", {"--literal"}, u"vaa"_s, u"vaa"_s, {}},
    {"literal_dot_m_stands", {"--literal"}, u"eva.m"_s, u"eva.m"_s, {}},
    {"literal_capital_kept", {"--literal"}, u"Buddha"_s, u"Buddha"_s, {u"Buddha"_s}},
    {"literal_plain_word", {"--literal"}, u"dhamma"_s, u"dhamma"_s, {u"dhamma"_s, u"dhamma"_s}},
    {"literal_unicode", {"--literal"}, u"tatiyānattasutta"_s, u"tatiyānattasutta"_s, {u"tatiyānattasutta"_s}},
    {"literal_after_csx", {"--csx", "--literal"}, u"Buddha"_s, u"Buddha"_s, {u"Buddha"_s}},
};

class WordTest : public WordsFolder, public ::testing::WithParamInterface<WordCase> {};

// search, inflect, saved add and usage all read their word the same way.
TEST_P(WordTest, EveryCommandReadsTheWordAlike) {
    const WordCase& c = GetParam();
    const QJsonObject search = runJson(c.options + QStringList{u"search"_s, u"--type"_s, u"exact"_s, c.word});
    const bool csx = c.options.contains(u"--csx"_s);
    QStringList found;
    for (const QString& shown : c.found) {
        found.append(csx ? pali(shown) : shown);
    }
    EXPECT_EQ(palisOf(search), found);

    const QString read = csx ? pali(c.read) : c.read;
    EXPECT_EQ(runJson(c.options + QStringList{u"usage"_s, c.word}).value(u"word"_s).toString(), read);

    const QStringList inflect = c.options + QStringList{u"inflect"_s, c.word, u"1"_s};
    const QStringList add = c.options + QStringList{u"saved"_s, u"add"_s, c.word, u"1"_s};
    if (c.found.isEmpty()) {
        const QString missing = u"no entry %1 1 in Dictionary.mdb"_s.arg(read);
        EXPECT_EQ(expectJsonError(inflect, 1), missing);
        EXPECT_EQ(expectJsonError(add, 1), missing);
        EXPECT_EQ(runJson({"saved", "list"}).value(u"rows"_s).toArray().size(), 0);
    } else {
        runJson(inflect);
        runJson(add);
        const QJsonArray saved =
            runJson(c.options + QStringList{u"saved"_s, u"list"_s}).value(u"rows"_s).toArray();
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(saved[0].toObject().value(u"Pali"_s).toString(), found[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WordTest, ::testing::ValuesIn(kWordCases), kCaseName);

// ---- control characters ----

// The first character of `text` that would steer a terminal (C0 but the line feed, DEL, C1), or
// null when there is none.
QChar firstControl(const QString& text) {
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if ((code < 0x20 && code != u'\n') || code == 0x7f || (code >= 0x80 && code < 0xa0)) {
            return c;
        }
    }
    return QChar();
}

// Whether any text value in `value`, however deep, contains `text`.
bool holdsText(const QJsonValue& value, const QString& text) {
    if (value.isString()) {
        return value.toString().contains(text);
    }
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray()) {
            if (holdsText(item, text)) {
                return true;
            }
        }
    }
    if (value.isObject()) {
        for (const QJsonValue item : value.toObject()) {
            if (holdsText(item, text)) {
                return true;
            }
        }
    }
    return false;
}

enum class Stream { Stdout, Stderr };

struct ControlCase : NamedCase {
    QStringList args;
    int exitCode;
    Stream stream;   // where the text shows
    QString escaped; // how it shows as text: every control character as \xNN
    QString raw;     // what the JSON output holds, its own escapes decoded (empty: nothing to find)
};

const ControlCase kControlCases[] = {
    // command words and options, echoed in the usage error
    {"unknown_command",
     {"frob\x1b[31m"},
     2,
     Stream::Stderr,
     u"unknown command 'frob\\x1b[31m'"_s,
     u"frob\x1b[31m"_s},
    {"unknown_command_c1", {"frob\u009b31m"}, 2, Stream::Stderr, u"unknown command 'frob\\x9b31m'"_s, {}},
    {"unknown_global_option",
     {"--x\x1b[2J"},
     2,
     Stream::Stderr,
     u"unknown option '--x\\x1b[2J'"_s,
     u"--x\x1b[2J"_s},
    {"unknown_subcommand",
     {"saved", "\abell"},
     2,
     Stream::Stderr,
     u"unknown subcommand '\\x07bell'"_s,
     u"\abell"_s},
    {"unknown_command_option",
     {"search", "--\x1b]0;title\a", "a"},
     2,
     Stream::Stderr,
     u"search: unknown option '--\\x1b]0;title\\x07'"_s,
     u"--\x1b]0;title\a"_s},
    {"defn_not_a_number",
     {"inflect", "dhamma", "1\x1b[0m"},
     2,
     Stream::Stderr,
     u"not '1\\x1b[0m'"_s,
     u"not '1\x1b[0m'"_s},
    // words read as Unicode or with --literal keep them, and show them escaped
    {"no_entry_unicode_word",
     {"inflect", "ā\x1b[31m", "1"},
     1,
     Stream::Stderr,
     u"no entry ā\\x1b[31m 1 in Dictionary.mdb"_s,
     u"ā\x1b[31m"_s},
    {"usage_unicode_word",
     {"usage", "ā\x1b[31m"},
     0,
     Stream::Stdout,
     u"Usage of ā\\x1b[31m"_s,
     u"ā\x1b[31m"_s},
    {"usage_literal_word",
     {"--literal", "usage", "x\x1b[31my"},
     0,
     Stream::Stdout,
     u"Usage of x\\x1b[31my"_s,
     u"x\x1b[31my"_s},
    {"usage_literal_del", {"--literal", "usage", "x\x7fy"}, 0, Stream::Stdout, u"Usage of x\\x7fy"_s, {}},
    {"search_text_typed", {"search", "x\x1b[31m"}, 0, Stream::Stdout, u"0 entries"_s, {}},
    {"search_text_literal", {"--literal", "search", "\x1b[31m"}, 0, Stream::Stdout, u"0 entries"_s, {}},
    // the text commands print their argument
    {"strip", {"strip", "\x1b[31mā"}, 0, Stream::Stdout, u"\\x1b[31ma"_s, u"\x1b[31ma"_s},
    {"codes_c1", {"codes", "ā\u009b1m"}, 0, Stream::Stdout, u"aa\\x9b1m"_s, {}},
    {"codes_tab_and_carriage_return",
     {"codes", "a\tb\rc"},
     0,
     Stream::Stdout,
     u"a\\x09b\\x0dc"_s,
     u"a\tb\rc"_s},
    // a file name in the error of a failed export
    {"export_file_name",
     {"saved", "export", "no-such\x1b[31m/words.txt"},
     1,
     Stream::Stderr,
     u"Kelvara cannot write the file no-such\\x1b[31m/words.txt: "_s,
     u"no-such\x1b[31m/words.txt"_s},
    // data: a Meaning that holds them
    {"meaning_from_the_dictionary",
     {"search", "ranga"},
     0,
     Stream::Stdout,
     u"\\x1b[31mred\\x1b[0m\\x09colour"_s,
     u"\x1b[31mred\x1b[0m\tcolour"_s},
};

class ControlCharacterTest : public WordsFolder, public ::testing::WithParamInterface<ControlCase> {
protected:
    void SetUp() override {
        WordsFolder::SetUp();
        // A list to export.
        runJson({"saved", "add", "dhamma", "1"});
    }
};

TEST_P(ControlCharacterTest, TextShowsThemEscaped) {
    const ControlCase& c = GetParam();
    const CliRun run = runCaptured(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    EXPECT_TRUE(firstControl(run.out).isNull())
        << "raw U+" << std::hex << int(firstControl(run.out).unicode())
        << " on stdout: " << run.out.toStdString();
    EXPECT_TRUE(firstControl(run.err).isNull())
        << "raw U+" << std::hex << int(firstControl(run.err).unicode())
        << " on stderr: " << run.err.toStdString();
    const QString& shown = c.stream == Stream::Stdout ? run.out : run.err;
    EXPECT_TRUE(shown.contains(c.escaped)) << shown.toStdString();
    EXPECT_EQ(c.stream == Stream::Stdout ? run.err : run.out, QString());
}

// JSON escapes the C0 characters itself, and the object holds the text as it was given.
TEST_P(ControlCharacterTest, JsonHoldsThemEscapedByJson) {
    const ControlCase& c = GetParam();
    const JsonRun result = runJsonAny(c.args);
    EXPECT_EQ(result.run.exitCode, c.exitCode);
    for (const QString& stream : {result.run.out, result.run.err}) {
        for (const QChar ch : stream) {
            EXPECT_FALSE(ch.unicode() < 0x20 && ch != u'\n')
                << "raw U+" << std::hex << int(ch.unicode()) << " in " << stream.toStdString();
        }
    }
    EXPECT_TRUE(firstControl(result.run.err).isNull()) << result.run.err.toStdString();
    if (!c.raw.isEmpty()) {
        EXPECT_TRUE(holdsText(result.object, c.raw)) << result.run.out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlCharacterTest, ::testing::ValuesIn(kControlCases), kCaseName);

// DEL and the C1 characters (U+0080 to U+009F; U+009B starts a terminal command as ESC [ does) are
// escaped under --json too, as \u007f and \u009b, though JSON itself needs to escape only C0.
TEST_F(WordsFolder, JsonEscapesDelAndC1Characters) {
    for (const QStringList& args : {QStringList{"frob\u009b31m"}, QStringList{"codes", "ā\u009b1m"},
                                    QStringList{"--literal", "usage", "x\x7fy"}}) {
        const JsonRun result = runJsonAny(args);
        EXPECT_TRUE(firstControl(result.run.out).isNull())
            << "raw U+" << std::hex << int(firstControl(result.run.out).unicode()) << " on stdout for "
            << args.join(u' ').toStdString();
    }
}

} // namespace
} // namespace kelvara::cli::test
