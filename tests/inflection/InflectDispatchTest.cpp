/*
 * Checks how decideInflect chooses which inflection screen an entry opens, or which single message
 * explains why none opens. It decides from the entry's word class letter in InflectGroup and its
 * code in InflectInfo. A parameterised table covers each class and its edge codes, and each row
 * names the expected screen and message. Two separate tests cover the refusal when nothing is
 * selected, and the way decideInflect writes a missing BaseWord back into the entry it is given.
 */
#include "inflection/InflectDispatch.h"
#include "inflection/InflectTexts.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {

// A null QVariant stands for a field that is missing from the database, as distinct from an empty
// string.
const QVariant kNull;

// One row of the table: the class and code to put in the entry, the screen expected, and the
// message text and title expected; an empty text means decideInflect must return no message at
// all.
struct DispatchCase : NamedCase {
    QVariant group;
    QVariant info;
    InflectScreen opens;
    QString text; // empty: no message
    QString title;
};

// Builds a bare entry with only the fields decideInflect reads; BaseWord defaults to null, so a
// test can see whether the decision filled it.
DictionaryEntry entry(const QVariant& group, const QVariant& info, const QVariant& baseWord = kNull) {
    DictionaryEntry e;
    e[DictionaryEntry::Pali] = QStringLiteral("x");
    e[DictionaryEntry::InflectGroup] = group;
    e[DictionaryEntry::InflectInfo] = info;
    e[DictionaryEntry::BaseWord] = baseWord;
    return e;
}

class InflectDecisionTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(InflectDecisionTest, OpensAScreenOrSaysWhy) {
    const DispatchCase& c = GetParam();
    // The base word "base" is given so the reference case can show it substituted into its
    // sentence.
    DictionaryEntry selected = entry(c.group, c.info, QStringLiteral("base"));
    const InflectDecision decision = decideInflect(true, selected);
    EXPECT_EQ(decision.opens, c.opens);
    if (c.text.isEmpty()) {
        EXPECT_TRUE(decision.messages.isEmpty());
    } else {
        // ASSERT stops the case before it reads messages[0] when the count is wrong.
        ASSERT_EQ(decision.messages.size(), 1);
        EXPECT_EQ(decision.messages[0].text, c.text);
        EXPECT_EQ(decision.messages[0].title, c.title);
    }
}

using S = QString;
// The noun branch catches "Indeterm" only capitalised, and the indeclinable branch only lowercase,
// so each spelling is tried in both. An unknown class letter has that letter appended to the
// coding-error text, while a null class gets the bare text. Codes the indeclinable branch does not
// know yield neither a screen nor a message.
INSTANTIATE_TEST_SUITE_P(
    ByClass, InflectDecisionTest,
    ::testing::Values(
        DispatchCase{"noun", S("N"), S("masc.a"), InflectScreen::Noun, {}, {}},
        DispatchCase{"nounIndeterm", S("N"), S("Indeterm"), InflectScreen::None, texts::kNoInformation,
                     texts::kIndeterminateNoun},
        DispatchCase{"nounMissing", S("N"), kNull, InflectScreen::None, texts::kNoInformation,
                     texts::kIndeterminateNoun},
        // Only the capitalised form is caught in the noun branch.
        DispatchCase{"nounLowerIndeterm", S("N"), S("indeterm"), InflectScreen::Noun, {}, {}},
        DispatchCase{"participle", S("P"), S("ac.pp"), InflectScreen::Noun, {}, {}},
        DispatchCase{"gerund", S("P"), S("ac.ger"), InflectScreen::None, texts::kNotInflectedParticiples,
                     texts::kIndeclinableParticiples},
        DispatchCase{"infinitiveNoStop", S("P"), S("inf"), InflectScreen::None,
                     texts::kNotInflectedParticiples, texts::kIndeclinableParticiples},
        // Type and class together after the first stop are never exactly "ger".
        DispatchCase{"gerundWithClass", S("P"), S("ac.ger.a"), InflectScreen::Noun, {}, {}},
        DispatchCase{"participleIndeterm", S("P"), S("Indeterm"), InflectScreen::None, texts::kNoInformation,
                     texts::kIndeterminateParticiple},
        DispatchCase{"participleMissing", S("P"), kNull, InflectScreen::None, texts::kNoInformation,
                     texts::kIndeterminateParticiple},
        DispatchCase{"verb", S("V"), S("ac.pres.a"), InflectScreen::Verb, {}, {}},
        DispatchCase{"verbWithoutCode", S("V"), kNull, InflectScreen::Verb, {}, {}},
        DispatchCase{"lowerCaseClass", S("n"), S("masc.a"), InflectScreen::None, texts::kCodingError + S("n"),
                     texts::kSorry},
        DispatchCase{"missingClass", kNull, S("masc.a"), InflectScreen::None, texts::kCodingError,
                     texts::kSorry},
        DispatchCase{"indeclinableMissing", S("I"), kNull, InflectScreen::None, texts::kIndeclinableWord,
                     texts::kIndeclinable},
        DispatchCase{"severalFunctions", S("I"), S("adv,conj"), InflectScreen::None, texts::kSeveralFunctions,
                     texts::kIndeclinable},
        DispatchCase{"adverb", S("I"), S("adv"), InflectScreen::None, texts::kAdverb, texts::kIndeclinable},
        DispatchCase{"conjunction", S("I"), S("conj"), InflectScreen::None, texts::kConjunction,
                     texts::kIndeclinable},
        DispatchCase{"indeterminateWord", S("I"), S("indeterm"), InflectScreen::None, texts::kNoInformation,
                     texts::kIndeterminateWord},
        DispatchCase{"capitalIndetermIsUnknownHere", S("I"), S("Indeterm"), InflectScreen::None, {}, {}},
        DispatchCase{"interjection", S("I"), S("interj"), InflectScreen::None, texts::kInterjection,
                     texts::kIndeclinable},
        DispatchCase{"phrase", S("I"), S("phrase"), InflectScreen::None, texts::kPhrase,
                     texts::kIndeclinable},
        DispatchCase{"prefix", S("I"), S("prefix"), InflectScreen::None, texts::kPrefix,
                     texts::kIndeclinable},
        DispatchCase{"preposition", S("I"), S("prep"), InflectScreen::None, texts::kPreposition,
                     texts::kIndeclinable},
        DispatchCase{"reference", S("I"), S("ref"), InflectScreen::None,
                     S("This word is one of the forms of base. Please see it."), texts::kIndeclinable},
        DispatchCase{"unknownFunction", S("I"), S("sandhi"), InflectScreen::None, {}, {}}),
    kCaseName);

// The first argument is the "something is selected" flag; when it is false the members are never
// consulted, so even a valid noun is refused.
TEST(InflectDecision, NothingSelectedIsRefusedWhateverTheMembersHold) {
    DictionaryEntry selected = entry(QStringLiteral("N"), QStringLiteral("masc.a"));
    const InflectDecision decision = decideInflect(false, selected);
    EXPECT_EQ(decision.opens, InflectScreen::None);
    ASSERT_EQ(decision.messages.size(), 1);
    EXPECT_EQ(decision.messages[0],
              (Message{QStringLiteral("Please select a word first"), QStringLiteral("Try Again")}));
}

// decideInflect takes the entry by reference: for an indeclinable, a null BaseWord becomes a
// non-null empty string, which the reference sentence then shows as an empty gap.
TEST(InflectDecision, ReferenceWithoutBaseWordLeavesItEmptyText) {
    DictionaryEntry selected = entry(QStringLiteral("I"), QStringLiteral("ref"));
    const InflectDecision decision = decideInflect(true, selected);
    ASSERT_EQ(decision.messages.size(), 1);
    EXPECT_EQ(decision.messages[0].text, QStringLiteral("This word is one of the forms of . Please see it."));
    EXPECT_FALSE(selected[DictionaryEntry::BaseWord].isNull());
    EXPECT_EQ(selected[DictionaryEntry::BaseWord].toString(), QString());
    // Any indeclinable fills a missing BaseWord, whatever its message.
    DictionaryEntry adverb = entry(QStringLiteral("I"), QStringLiteral("adv"));
    // The adverb's message ignores BaseWord, yet the field is still filled.
    decideInflect(true, adverb);
    EXPECT_FALSE(adverb[DictionaryEntry::BaseWord].isNull());
    // Other classes leave it null.
    DictionaryEntry noun = entry(QStringLiteral("N"), QStringLiteral("masc.a"));
    decideInflect(true, noun);
    EXPECT_TRUE(noun[DictionaryEntry::BaseWord].isNull());
}

} // namespace
