// compose, strip and codes through the whole runner: argument conversion, the command, and the
// three ways of printing (text, --json, --csx).
#include "support/CasePrinter.h"
#include "support/CliRun.h"
#include "support/ValuePrinters.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

struct TextCase : NamedCase {
    QStringList args;
    QString expected; // the text the command prints
};

// à, ¤ and the other Latin-1 characters below are the stored CSX+ letters that --csx prints.
const TextCase kTextCases[] = {
    // compose: typing codes and Unicode letters, as typed into an empty search box
    {"compose_json", {"--json", "compose", "kAA"}, u"kā"_s},
    {"compose_json_csx", {"--json", "--csx", "compose", "kAA"}, u"k\u00E0"_s},
    {"compose_csx_json", {"--csx", "--json", "compose", "kAA"}, u"k\u00E0"_s},
    {"compose_text", {"compose", "kAA"}, u"kā"_s},
    {"compose_text_csx", {"--csx", "compose", "kAA"}, u"k\u00E0"_s},
    {"compose_tilde_n", {"compose", "~na"}, u"ña"_s},
    {"compose_tilde_n_csx", {"--csx", "compose", "~na"}, u"\u00A4a"_s},
    {"compose_four_a", {"compose", "aaaa"}, u"āā"_s},
    {"compose_four_a_csx", {"--json", "--csx", "compose", "aaaa"}, u"\u00E0\u00E0"_s},
    {"compose_all_codes", {"compose", "aaiiuu.m\"n~n.t.d.n.l"}, u"āīūṃṅñṭḍṇḷ"_s},
    {"compose_upper_case", {"compose", "DHAMMA"}, u"dhamma"_s},
    {"compose_unicode_word", {"compose", "dhammā"}, u"dhammā"_s},
    // Unicode ñ is U+00F1, which stored is ṭ: it must be read as the Pali ñ first.
    {"compose_unicode_enye", {"compose", "ñāṇa"}, u"ñāṇa"_s},
    {"compose_unicode_enye_csx", {"--csx", "compose", "ñāṇa"}, u"\u00A4\u00E0\u00F5a"_s},
    {"compose_dot_above_m", {"compose", "saṁgha"}, u"saṃgha"_s},
    {"compose_unicode_then_code", {"compose", "ā.t"}, u"āṭ"_s},
    {"compose_empty", {"--json", "compose", ""}, u""_s},
    // compose shows what the search box makes of keys: --literal does not stop it composing
    {"compose_literal", {"--literal", "compose", "kAA"}, u"kā"_s},
    {"compose_literal_json", {"--json", "--literal", "compose", "~naa.na"}, u"ñāṇa"_s},
    // after "--" every word is an argument, even one that looks like an option
    {"compose_after_double_dash", {"compose", "--", "--csx"}, u"--csx"_s},
    {"codes_after_double_dash", {"--json", "codes", "--", "-ā"}, u"-aa"_s},
    // strip: literal text, Unicode letters mapped, nothing composed or lower-cased
    {"strip_text", {"strip", "ñāṇa"}, u"nana"_s},
    {"strip_json", {"--json", "strip", "ñāṇa"}, u"nana"_s},
    {"strip_csx", {"--csx", "strip", "ñāṇa"}, u"nana"_s},
    {"strip_tt", {"strip", "ṭ"}, u"t"_s},
    {"strip_enye_is_n", {"strip", "ñ"}, u"n"_s},
    {"strip_all_letters", {"strip", "āīūṃṅñṭḍṇḷ"}, u"aiumnntdnl"_s},
    {"strip_dot_above_m", {"strip", "saṁgha"}, u"samgha"_s},
    {"strip_codes_not_composed", {"strip", "aa.t"}, u"aa.t"_s},
    {"strip_keeps_case", {"strip", "DhAMMĀ"}, u"DhAMMĀ"_s},
    // codes
    {"codes_text", {"codes", "ñāṇa"}, u"~naa.na"_s},
    {"codes_json", {"--json", "codes", "ñāṇa"}, u"~naa.na"_s},
    {"codes_csx", {"--csx", "codes", "ñāṇa"}, u"~naa.na"_s},
    {"codes_velar_n", {"codes", "ṅ"}, u"\"n"_s},
    {"codes_velar_n_json", {"--json", "codes", "ṅ"}, u"\"n"_s},
    {"codes_enye", {"codes", "ñ"}, u"~n"_s},
    {"codes_tt", {"codes", "ṭ"}, u".t"_s},
    {"codes_all_letters", {"codes", "āīūṃṅñṭḍṇḷ"}, u"aaiiuu.m\"n~n.t.d.n.l"_s},
    {"codes_dot_above_m", {"codes", "ṁ"}, u".m"_s},
    {"codes_codes_not_composed", {"codes", "aa.t"}, u"aa.t"_s},
    {"codes_keeps_case", {"codes", "Kā"}, u"Kaa"_s},
    {"codes_empty", {"codes", ""}, u""_s},
};

class TextCommandTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextCommandTest, PrintsTheConvertedText) {
    const TextCase& c = GetParam();
    const CliRun run = runCaptured(c.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    if (c.args.contains(u"--json"_s)) {
        // One object on one line whose only member is the text.
        ASSERT_TRUE(run.out.endsWith(u'\n'));
        EXPECT_EQ(run.out.count(u'\n'), 1);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        ASSERT_TRUE(doc.isObject());
        EXPECT_EQ(doc.object().keys(), QStringList{u"text"_s});
        ASSERT_TRUE(doc.object().value(u"text"_s).isString());
        EXPECT_EQ(doc.object().value(u"text"_s).toString(), c.expected);
    } else {
        EXPECT_EQ(run.out, c.expected + u'\n');
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCommandTest, ::testing::ValuesIn(kTextCases), kCaseName);

TEST(TextCommandJson, IsCompactUtf8) {
    EXPECT_EQ(runCaptured({"--json", "compose", "kAA"}).out, u"{\"text\":\"kā\"}\n"_s);
    EXPECT_EQ(runCaptured({"--json", "--csx", "compose", "kAA"}).out, u"{\"text\":\"k\u00E0\"}\n"_s);
    EXPECT_EQ(runCaptured({"--json", "codes", "ṅ"}).out, u"{\"text\":\"\\\"n\"}\n"_s);
}

} // namespace
} // namespace kelvara::cli::test
