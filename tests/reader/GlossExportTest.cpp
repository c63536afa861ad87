// The gloss of a read passage (the entry a choice picks, pieces and missing entries, the short
// meaning) and its two files byte for byte, and the list of unknown words; over a reading put
// together by hand, so that each rule shows on one word.
#include "reader/GlossExport.h"
#include "support/CasePrinter.h"
#include "support/EntryBuilders.h"

#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

FormOf formOf(const QString& unicodePali, int defn, const QString& meaning) {
    FormOf row;
    row.entry = dictionaryEntry({.pali = pali(unicodePali), .defn = defn, .meaning = meaning});
    return row;
}

// "Bhagavā tatthapi, xyzqw bhagavā ñāṇaxyz xyzqw": a form with three entries (the second's meaning
// holds markup, quotes and a tab), a split whose second piece has no entry, and unknown words, two
// of them the same.
PassageReading handReading() {
    PassageReading reading;
    reading.text = u"Bhagav\u0101 tatthapi, xyzqw bhagav\u0101 \u00f1\u0101\u1e47axyz xyzqw"_s;
    const auto word = [](qsizetype start, const QString& text) {
        return PassageWord{start, text.size(), text, pali(text.toLower())};
    };
    reading.words = {word(0, u"Bhagav\u0101"_s),
                     word(8, u"tatthapi"_s),
                     word(18, u"xyzqw"_s),
                     word(24, u"bhagav\u0101"_s),
                     word(32, u"\u00f1\u0101\u1e47axyz"_s),
                     word(40, u"xyzqw"_s)};
    FormReading form{{WordKind::Form, {}},
                     {{SplitPiece{pali(u"bhagav\u0101"_s), 0},
                       {formOf(u"bhagavant"_s, 1, u"Blessed One; epithet of the Buddha"_s),
                        formOf(u"bhagavant"_s, 2, u"<fortunate> & \"lucky\"\tman; rich"_s),
                        formOf(u"bhagav\u0101"_s, 1, u"  Sublime One  "_s)}}}};
    FormReading split{{WordKind::Split, {}},
                      {{SplitPiece{u"tattha"_s, 0}, {formOf(u"tattha"_s, 1, u"there; in that place"_s)}},
                       {SplitPiece{u"pi"_s, 0}, {}}}};
    reading.forms.insert(pali(u"bhagav\u0101"_s), form);
    reading.forms.insert(u"tatthapi"_s, split);
    reading.forms.insert(u"xyzqw"_s, FormReading{});
    reading.forms.insert(pali(u"\u00f1\u0101\u1e47axyz"_s), FormReading{});
    return reading;
}

struct GlossCase : NamedCase {
    QHash<QString, EntryChoice> choices;
    GlossFormat format;
    QByteArray expected;
};

const QByteArray kTsvHeader = "word\tsplit\theadword\tmeaning\n";
const QByteArray kSplitLine = "tatthapi\ttattha + pi\ttattha + ?\tthere + ?\n";
const QByteArray kUnknownLines[] = {"xyzqw\t\t\t\n", "\xc3\xb1\xc4\x81\xe1\xb9\x87\x61xyz\t\t\t\n"};

QByteArray htmlPage(const QByteArray& rows) {
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Gloss</title>\n</head>\n"
           "<body>\n<table>\n<thead>\n<tr><th>word</th><th>split</th><th>headword</th><th>meaning</th></tr>\n"
           "</thead>\n<tbody>\n" +
           rows + "</tbody>\n</table>\n</body>\n</html>\n";
}

class GlossFileTest : public ::testing::TestWithParam<GlossCase> {};

TEST_P(GlossFileTest, WritesEveryWordInTextOrder) {
    const GlossCase& c = GetParam();
    const QVector<GlossLine> lines = glossLines(handReading(), c.choices);
    EXPECT_EQ(glossBytes(lines, c.format), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlossFileTest,
    ::testing::Values(
        // With no choice the first ranked entry glosses the form; the headword is shown in Unicode.
        GlossCase{{"FirstRankedEntryAsTsv"},
                  {},
                  GlossFormat::Tsv,
                  kTsvHeader + "Bhagav\xc4\x81\t\tbhagavant\tBlessed One\n" + kSplitLine + kUnknownLines[0] +
                      "bhagav\xc4\x81\t\tbhagavant\tBlessed One\n" + kUnknownLines[1] + kUnknownLines[0]},
        // The chosen entry glosses the form; its meaning's tab becomes a space, the rest stays.
        GlossCase{{"ChosenEntryAsTsv"},
                  {{pali(u"bhagav\u0101"_s), EntryChoice{u"bhagavant"_s, 2}}},
                  GlossFormat::Tsv,
                  kTsvHeader + "Bhagav\xc4\x81\t\tbhagavant\t<fortunate> & \"lucky\" man\n" + kSplitLine +
                      kUnknownLines[0] + "bhagav\xc4\x81\t\tbhagavant\t<fortunate> & \"lucky\" man\n" +
                      kUnknownLines[1] + kUnknownLines[0]},
        // A choice for a Pali with a Pali letter, and the meaning trimmed.
        GlossCase{{"ChosenHeadwordWithPaliLetterAsTsv"},
                  {{pali(u"bhagav\u0101"_s), EntryChoice{pali(u"bhagav\u0101"_s), 1}}},
                  GlossFormat::Tsv,
                  kTsvHeader + "Bhagav\xc4\x81\t\tbhagav\xc4\x81\tSublime One\n" + kSplitLine +
                      kUnknownLines[0] + "bhagav\xc4\x81\t\tbhagav\xc4\x81\tSublime One\n" +
                      kUnknownLines[1] + kUnknownLines[0]},
        // A choice naming an entry the form no longer has falls back to the first ranked.
        GlossCase{{"StaleChoiceFallsBack"},
                  {{pali(u"bhagav\u0101"_s), EntryChoice{u"bhagavant"_s, 9}}},
                  GlossFormat::Tsv,
                  kTsvHeader + "Bhagav\xc4\x81\t\tbhagavant\tBlessed One\n" + kSplitLine + kUnknownLines[0] +
                      "bhagav\xc4\x81\t\tbhagavant\tBlessed One\n" + kUnknownLines[1] + kUnknownLines[0]},
        // The web page escapes markup, ampersands and quotes in every cell.
        GlossCase{
            {"ChosenEntryAsHtml"},
            {{pali(u"bhagav\u0101"_s), EntryChoice{u"bhagavant"_s, 2}}},
            GlossFormat::Html,
            htmlPage("<tr><td>Bhagav\xc4\x81</td><td></td><td>bhagavant</td>"
                     "<td>&lt;fortunate&gt; &amp; &quot;lucky&quot;\tman</td></tr>\n"
                     "<tr><td>tatthapi</td><td>tattha + pi</td><td>tattha + ?</td><td>there + ?</td></tr>\n"
                     "<tr><td>xyzqw</td><td></td><td></td><td></td></tr>\n"
                     "<tr><td>bhagav\xc4\x81</td><td></td><td>bhagavant</td>"
                     "<td>&lt;fortunate&gt; &amp; &quot;lucky&quot;\tman</td></tr>\n"
                     "<tr><td>\xc3\xb1\xc4\x81\xe1\xb9\x87\x61xyz</td><td></td><td></td><td></td></tr>\n"
                     "<tr><td>xyzqw</td><td></td><td></td><td></td></tr>\n")}),
    kCaseName);

TEST(GlossExportTest, EmptyReadingGivesTheHeaderAlone) {
    EXPECT_EQ(glossTsv({}), kTsvHeader);
    EXPECT_EQ(glossHtml({}), htmlPage(""));
}

struct MeaningCase : NamedCase {
    QString meaning;
    QString expected;
};

class ShortMeaningTest : public ::testing::TestWithParam<MeaningCase> {};

TEST_P(ShortMeaningTest, IsTheFirstSense) {
    EXPECT_EQ(shortMeaning(GetParam().meaning), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortMeaningTest,
    ::testing::Values(MeaningCase{{"OneSense"}, u"village"_s, u"village"_s},
                      MeaningCase{{"Senses"}, u"there; in that place; then"_s, u"there"_s},
                      MeaningCase{{"CommaIsNotASense"}, u"goes, walks; reaches"_s, u"goes, walks"_s},
                      MeaningCase{{"Trimmed"}, u"  monk ; beggar"_s, u"monk"_s},
                      MeaningCase{{"EmptyFirstSense"}, u"; later"_s, QString()},
                      MeaningCase{{"Empty"}, QString(), QString()}),
    kCaseName);

struct FormatCase : NamedCase {
    QString fileName;
    GlossFormat expected;
};

class GlossFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(GlossFormatTest, FollowsTheFileName) {
    EXPECT_EQ(glossFormatFor(GetParam().fileName), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlossFormatTest,
                         ::testing::Values(FormatCase{{"Html"}, u"/home/u/gloss.html"_s, GlossFormat::Html},
                                           FormatCase{{"HtmUpperCase"}, u"GLOSS.HTM"_s, GlossFormat::Html},
                                           FormatCase{{"Tsv"}, u"gloss.tsv"_s, GlossFormat::Tsv},
                                           FormatCase{{"Txt"}, u"gloss.txt"_s, GlossFormat::Tsv},
                                           FormatCase{{"NoSuffix"}, u"/tmp/html"_s, GlossFormat::Tsv},
                                           FormatCase{
                                               {"HtmlInsideTheName"}, u"gloss.html.txt"_s, GlossFormat::Tsv}),
                         kCaseName);

TEST(UnknownWordsTest, AreTheDistinctFormsInTextOrder) {
    const QStringList words = unknownWords(handReading());
    EXPECT_EQ(words, (QStringList{u"xyzqw"_s, u"\u00f1\u0101\u1e47axyz"_s}));
    EXPECT_EQ(unknownWordsText(words), QByteArray("xyzqw\n\xc3\xb1\xc4\x81\xe1\xb9\x87\x61xyz\n"));
}

} // namespace
