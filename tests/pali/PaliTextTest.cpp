#include "pali/PaliText.h"
#include "pali/PaliOrder.h"
#include "pali/TypingComposition.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace kelvara;
using namespace Qt::StringLiterals;

namespace {

// Builds a CSX+ string from Latin-1 code points, so the cases below show the stored bytes.
QString csx(std::initializer_list<char16_t> codes) {
    QString s;
    for (char16_t c : codes) {
        s.append(QChar(c));
    }
    return s;
}

struct ConversionCase {
    QString input;
    QString stripped;
    QString codes;
};

class Conversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, StripAndCodes) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(stripAccents(c.input), c.stripped);
    EXPECT_EQ(accentsToCodes(c.input), c.codes);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, Conversions,
    ::testing::Values(
        ConversionCase{QString(), QString(), QString()},
        ConversionCase{QStringLiteral("dhamma"), QStringLiteral("dhamma"), QStringLiteral("dhamma")},
        // ñāṇa: 0xA4 0xE0 0xF5 a
        ConversionCase{csx({0xA4, 0xE0, 0xF5, u'a'}), QStringLiteral("nana"), QStringLiteral("~naa.na")},
        ConversionCase{csx({0xEF}), QStringLiteral("n"), QStringLiteral("\"n")},
        // 0xF1 is the Pali ṭ, not ñ.
        ConversionCase{csx({0xF1}), QStringLiteral("t"), QStringLiteral(".t")},
        ConversionCase{csx({0xE0, 0xE3, 0xE5, 0xFC, 0xEF, 0xA4, 0xF1, 0xF3, 0xF5, 0xEB}),
                       QStringLiteral("aiumnntdnl"), QStringLiteral("aaiiuu.m\"n~n.t.d.n.l")},
        // Capitals, Latin-1 capitals and other Latin-1 letters pass unchanged.
        ConversionCase{csx({u'A', 0xC0, 0xD1, 0xE9}), csx({u'A', 0xC0, 0xD1, 0xE9}),
                       csx({u'A', 0xC0, 0xD1, 0xE9})}));

TEST(DisplayMapping, RoundTripsEveryLetter) {
    const QString stored = csx({0xE0, 0xE3, 0xE5, 0xFC, 0xEF, 0xA4, 0xF1, 0xF3, 0xF5, 0xEB});
    const QString shown = QStringLiteral("āīūṃṅñṭḍṇḷ");
    EXPECT_EQ(toDisplay(stored), shown);
    EXPECT_EQ(fromDisplay(shown), stored);
}

TEST(DisplayMapping, DotAboveNiggahitaReadsAsDotBelow) {
    EXPECT_EQ(fromDisplay(QStringLiteral("saṁgha")), fromDisplay(QStringLiteral("saṃgha")));
    EXPECT_EQ(fromDisplay(QStringLiteral("saṁgha")), csx({u's', u'a', 0xFC, u'g', u'h', u'a'}));
}

// A word as a reader pastes it: the marks around it dropped, capitals lowered, a decomposed
// letter composed, ṁ read as ṃ; a joint's apostrophe inside the word kept.
TEST(PastedWord, BecomesTheStoredForm) {
    const struct {
        QString pasted;
        QString form; // Unicode
    } cases[] = {
        {u"  Tathāgatassa, "_s, u"tathāgatassa"_s},
        {u"“Evaṃ”"_s, u"evaṃ"_s},
        {u"(bhikkhave)…"_s, u"bhikkhave"_s},
        {u"‘dīghaṃ—"_s, u"dīghaṃ"_s},
        {u"[12] Ānando!"_s, u"ānando"_s},
        {u"sa\u0304vatthiya\u0304?"_s, u"sāvatthiyā"_s},
        {u"saṁghaṁ;"_s, u"saṃghaṃ"_s},
        {u"assasāmī’ti’"_s, u"assasāmī’ti"_s},
        {u"SUTAṂ"_s, u"sutaṃ"_s},
        {u"123 .,;"_s, u""_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toDisplay(formFromPasted(c.pasted)), c.form) << c.pasted.toStdString();
    }
}

TEST(DisplayMapping, UnicodeEnyeIsPaliEnyeNotRetroflexT) {
    // The Unicode ñ the user sees is the CSX+ 0xA4; the CSX+ 0xF1 is shown as ṭ.
    EXPECT_EQ(fromDisplay(QStringLiteral("ñ")), csx({0xA4}));
    EXPECT_EQ(toDisplay(csx({0xF1})), QStringLiteral("ṭ"));
}

struct ComposeCase {
    const char* keys;
    QString boxText;
};

class Composition : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(Composition, KeysTypedIntoAnEmptyBox) {
    EXPECT_EQ(composeKeys(QString::fromUtf8(GetParam().keys)), GetParam().boxText);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Composition,
    ::testing::Values(ComposeCase{"aa", csx({0xE0})}, ComposeCase{"kAA", csx({u'k', 0xE0})},
                      ComposeCase{".M", csx({0xFC})}, ComposeCase{"aaa", csx({0xE0, u'a'})},
                      ComposeCase{"aaaa", csx({0xE0, 0xE0})}, ComposeCase{"~na", csx({0xA4, u'a'})},
                      ComposeCase{"a", QStringLiteral("a")}, ComposeCase{"\"n", csx({0xEF})},
                      ComposeCase{".t.d.n.l", csx({0xF1, 0xF3, 0xF5, 0xEB})},
                      // A lone code character never composes; a backspace breaks a pair.
                      ComposeCase{"a\ba", QStringLiteral("a")},
                      ComposeCase{"Dhamma", QStringLiteral("dhamma")},
                      ComposeCase{"ii.", csx({0xE3, u'.'})}));

TEST(Composition, CharactersFrom128AreNeitherLowerCasedNorComposed) {
    const KeyComposition typed = composeKey(QStringLiteral("a"), QChar(0xC0)); // À
    EXPECT_EQ(typed.insert, QChar(0xC0));
    EXPECT_FALSE(typed.dropsLast);
    // A CSX+ letter typed directly does not form a code with what follows.
    EXPECT_EQ(composeKeys(csx({0xE0, u'a'})), csx({0xE0, u'a'}));
}

TEST(Composition, CaretInTheMiddleUsesTheLastCharacterOfTheWholeText) {
    // "kam" with the caret after "k": typing "m" pairs with the final "m" -> "kaṃ", caret at end.
    const TextBoxState after = typeKey({QStringLiteral("kam"), 1, -1, 0}, QChar(u'.'));
    EXPECT_EQ(after.text, QStringLiteral("k.am")); // ".": "m." is no code, so it is inserted at the caret
    const TextBoxState composed = typeKey({QStringLiteral("ka."), 1, -1, 0}, QChar(u'm'));
    EXPECT_EQ(composed.text, csx({u'k', u'a', 0xFC}));
    EXPECT_EQ(composed.caret, 3);
}

TEST(Composition, NonCodeReplacesTheSelection) {
    const TextBoxState after = typeKey({QStringLiteral("dhamma"), 3, 1, 4}, QChar(u'X'));
    EXPECT_EQ(after.text, QStringLiteral("dxa"));
    EXPECT_EQ(after.caret, 2);
}

TEST(PaliOrder, FollowsThePaliAlphabet) {
    // Each word comes before the next one in the list.
    const QStringList ordered = {QStringLiteral("a"),
                                 QStringLiteral("akkha"),
                                 fromDisplay(QStringLiteral("ākāsa")),
                                 QStringLiteral("iti"),
                                 QStringLiteral("eka"),
                                 QStringLiteral("kusala"),
                                 QStringLiteral("khandha"),
                                 QStringLiteral("gacchati"),
                                 fromDisplay(QStringLiteral("ñāṇa")),
                                 fromDisplay(QStringLiteral("ṭhāna")),
                                 QStringLiteral("tathā"),
                                 QStringLiteral("thera"),
                                 QStringLiteral("dhamma"),
                                 QStringLiteral("natthi"),
                                 QStringLiteral("h"),
                                 fromDisplay(QStringLiteral("ḷ")),
                                 fromDisplay(QStringLiteral("ṃ")),
                                 QStringLiteral("-x")};
    for (int i = 0; i + 1 < ordered.size(); ++i) {
        EXPECT_LT(comparePali(ordered[i], ordered[i + 1]), 0) << i;
        EXPECT_GT(comparePali(ordered[i + 1], ordered[i]), 0) << i;
    }
    EXPECT_EQ(comparePali(QStringLiteral("dhamma"), QStringLiteral("dhamma")), 0);
}

} // namespace
