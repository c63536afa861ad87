// Which selections made in other programs open the look-up, and the reading of one word for it.
#include "reader/SelectedWord.h"
#include "storage/DatabaseError.h"

#include "support/FixtureFolder.h"
#include "support/SampleData.h"

#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

struct SelectionCase {
    const char* name;
    QString selection;
    QString word; // empty: nothing is looked up
};

class PaliWordOfSelection : public testing::TestWithParam<SelectionCase> {};

// Each selection goes through paliWordOfSelection alone, with no filter state, so every case
// stands on its own and the expected word is compared exactly, including its case and marks.
TEST_P(PaliWordOfSelection, KeepsOnePaliWordAndNothingElse) {
    EXPECT_EQ(paliWordOfSelection(GetParam().selection), GetParam().word);
}

// The cases show the rules: whitespace and punctuation around the word are dropped, while
// capitals, both niggahita letters and an apostrophe inside the word are kept. A second word, a
// digit, any letter outside Pali, other scripts or 81 letters give an empty result. The name
// generator turns each case's name into the test's name, so the names must stay unique and be
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Selections, PaliWordOfSelection,
    testing::Values(SelectionCase{"PlainWord", u"dhamma"_s, u"dhamma"_s},
                    SelectionCase{"Diacritics", u"sa\u1e43y\u014dga"_s, QString()}, // ō is no Pali letter
                    SelectionCase{"Niggahita", u"dhamma\u1e43"_s, u"dhamma\u1e43"_s},
                    SelectionCase{"NiggahitaDotAbove", u"dhamma\u1e41"_s, u"dhamma\u1e41"_s},
                    SelectionCase{"Capitalised", u"Bhikkhave"_s, u"Bhikkhave"_s},
                    SelectionCase{"SpacesAndNewlineAround", u"  sati\n"_s, u"sati"_s},
                    SelectionCase{"PunctuationAround", u"\u201cdhammo,\u201d"_s, u"dhammo"_s},
                    SelectionCase{"JointApostropheKept", u"assas\u0101m\u012b\u2019ti"_s,
                                  u"assas\u0101m\u012b\u2019ti"_s},
                    SelectionCase{"TwoWords", u"evam me"_s, QString()},
                    SelectionCase{"EnglishWithLettersPaliLacks", u"wisdom"_s, QString()},
                    SelectionCase{"LetterF", u"fire"_s, QString()},
                    SelectionCase{"Digits", u"sati2"_s, QString()},
                    SelectionCase{"DigitsApart", u"12 sati"_s, QString()},
                    SelectionCase{"OnlyPunctuation", u"--"_s, QString()},
                    SelectionCase{"Empty", QString(), QString()},
                    SelectionCase{"Cyrillic", u"\u0434\u0445\u0430\u043c\u043c\u0430"_s, QString()},
                    SelectionCase{"Devanagari", u"\u0927\u092e\u094d\u092e"_s, QString()},
                    SelectionCase{"TooLongForAWord", QString(81, u'a'), QString()}),
    [](const testing::TestParamInfo<SelectionCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SelectionFilter, AnnouncesAWordOnceUntilAnotherIsSelected) {
    SelectionFilter filter;
    EXPECT_EQ(filter.accept(u"sati"_s), u"sati"_s);
    // The platform announces the same selection again (a drag, a second click): not reopened.
    EXPECT_EQ(filter.accept(u"sati"_s), QString());
    // The filter compares the trimmed word, so " sati " counts as the sati it already announced.
    EXPECT_EQ(filter.accept(u" sati "_s), QString());
    // Text that is not Pali is ignored and does not count as another word.
    EXPECT_EQ(filter.accept(u"the quick fox"_s), QString());
    // The non-Pali text left the remembered word as sati, so sati is still a repeat here.
    EXPECT_EQ(filter.accept(u"sati"_s), QString());
    // Accepting dhamma replaces the remembered word, which is why sati is announced again on the
    // next line.
    EXPECT_EQ(filter.accept(u"dhamma"_s), u"dhamma"_s);
    EXPECT_EQ(filter.accept(u"sati"_s), u"sati"_s);
}

TEST(WordLookup, ReadsOneWordWithItsEntries) {
    FixtureFolder folder;
    buildSampleData(folder.path());
    WordLookup lookup(folder.files());
    // The second spelling is capitalised and ends in the dotted-above niggahita, so the lookup
    // must find entries for a word written differently from the first.
    for (const QString& word : {u"dhammo"_s, u"Dhamma\u1e41"_s}) {
        const std::shared_ptr<const PassageReading> reading = lookup.read(word);
        ASSERT_EQ(reading->words.size(), 1) << word.toStdString();
        const FormReading& form = reading->readingOf(reading->words.first());
        EXPECT_EQ(form.analysis.kind, WordKind::Form) << word.toStdString();
        EXPECT_TRUE(form.entriesRead);
        ASSERT_FALSE(form.pieces.isEmpty());
        EXPECT_FALSE(form.pieces.first().entries.isEmpty()) << word.toStdString();
    }
}

// Read ahead on its own thread, the lexicon serves the first word as one read at that word does;
// a failure of the read ahead comes out at the first word.
TEST(WordLookup, AReadAheadLexiconServesTheFirstWord) {
    FixtureFolder folder;
    buildSampleData(folder.path());
    WordLookup ahead(folder.files());
    // Calling preload twice must be harmless; the read below must still succeed and match a lookup
    // that never preloaded.
    ahead.preload();
    ahead.preload();
    // This lookup never preloads, so it reads its lexicon at its first read and serves as the
    // expected result. The comparison covers the kind, the number of pieces and the first piece's
    // entry count.
    WordLookup atFirstWord(folder.files());
    const std::shared_ptr<const PassageReading> readAhead = ahead.read(u"dhammo"_s);
    const std::shared_ptr<const PassageReading> readAtFirstWord = atFirstWord.read(u"dhammo"_s);
    const PassageReading& read = *readAhead;
    const PassageReading& expected = *readAtFirstWord;
    ASSERT_EQ(read.words.size(), 1);
    const FormReading& form = read.readingOf(read.words.first());
    const FormReading& expectedForm = expected.readingOf(expected.words.first());
    EXPECT_EQ(form.analysis.kind, expectedForm.analysis.kind);
    ASSERT_EQ(form.pieces.size(), expectedForm.pieces.size());
    EXPECT_EQ(form.pieces.first().entries.size(), expectedForm.pieces.first().entries.size());

    // The folder holds no sample data. preload runs outside EXPECT_THROW, so a throw there would
    // fail the test; the DatabaseError must surface at the first read instead.
    FixtureFolder empty;
    WordLookup failing(empty.files());
    failing.preload();
    EXPECT_THROW(failing.read(u"dhammo"_s), DatabaseError);
}

} // namespace
