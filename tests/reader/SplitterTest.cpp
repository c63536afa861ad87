// The splitter over a small dictionary with a form index and the DPD's sandhi rules: a table of
// joints (plain, vowel and consonant rules, niggahita, the quotation particle), the ranking, words
// it must not split, and a dictionary without the index.
#include "reader/Splitter.h"
#include "pali/PaliText.h"
#include "storage/Database.h"
#include "support/FolderTest.h"
#include "support/ReaderFixture.h"
#include "support/ValuePrinters.h"

namespace kelvara::test {
using namespace Qt::StringLiterals;
namespace {

class SplitterTest : public FolderTest {
protected:
    void SetUp() override { createReaderFixture(m_folder); }

    // The best split as "piece + piece", each piece with its rule's number after a colon when a
    // sandhi rule joined it; "" when there is none.
    QString bestSplit(const QString& unicode) const {
        const Lexicon lexicon = Lexicon::read(m_folder.files());
        const QVector<Split> splits = Splitter(lexicon).split(fromDisplay(unicode));
        return splits.isEmpty() ? QString() : shown(splits.first());
    }

    static QString shown(const Split& split) {
        QStringList pieces;
        for (const SplitPiece& piece : split.pieces) {
            pieces.append(toDisplay(piece.form) + (piece.rule == 0 ? QString() : u":rule"_s));
        }
        return pieces.join(u" + "_s);
    }
};

TEST_F(SplitterTest, CutsAtEachKindOfJoint) {
    const struct {
        const char* joint;
        QString word;
        QString expected;
    } cases[] = {
        // Compound members side by side: a bare stem, then an inflected form.
        {"plain compound", u"ārammaṇapaccayena"_s, u"ārammaṇa + paccayena"_s},
        {"plain particle", u"nakusalo"_s, u"na + kusalo"_s},
        // a + ā: the short vowel gives way to the long one.
        {"vowel elided", u"cānanda"_s, u"ca + ānanda:rule"_s},
        // a + i: ā, and iti loses its i; a + a: ā, and api loses its a.
        {"vowels merged", u"cāti"_s, u"ca + iti:rule"_s},
        {"vowels merged before a consonant", u"cāpi"_s, u"ca + api:rule"_s},
        // pi, the form api takes after a vowel, stands plainly.
        {"enclitic after a vowel", u"abhivaggenapi"_s, u"abhivaggena + pi"_s},
        // ṃ becomes m before a vowel.
        {"niggahita before a vowel", u"ṭhānametaṃ"_s, u"ṭhānaṃ + etaṃ:rule"_s},
        // Three words: yaṃ, pi (api after ṃ), āvuso.
        {"three pieces", u"yaṃpāvuso"_s, u"yaṃ + pi + āvuso:rule"_s},
        // The quotation particle marked by an apostrophe: the joint is where the mark is.
        {"quotation particle", u"assasāmī’ti"_s, u"assasāmi + iti:rule"_s},
        {"known form stays whole", u"kusalo"_s, u"kusalo"_s},
        {"no known pieces", u"xyzqwv"_s, u""_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bestSplit(c.word).toStdString(), c.expected.toStdString()) << c.joint;
    }
}

// Every split the splitter offers gives back the written word when its pieces are joined again by
// its rules: the rule's ch1 ends the piece before and ch2 starts the piece after.
TEST_F(SplitterTest, EverySplitRejoinsToTheWrittenWord) {
    const Lexicon lexicon = Lexicon::read(m_folder.files());
    const Splitter splitter(lexicon);
    for (const QString& unicode : {u"ārammaṇapaccayena"_s, u"cānanda"_s, u"cāti"_s, u"ṭhānametaṃ"_s,
                                   u"yaṃpāvuso"_s, u"assasāmīti"_s, u"kusalamevaca"_s, u"ānandāti"_s}) {
        const QString word = fromDisplay(unicode);
        const QVector<Split> splits = splitter.split(word, 20);
        EXPECT_FALSE(splits.isEmpty()) << unicode.toStdString();
        for (const Split& split : splits) {
            QString joined = split.pieces.first().form;
            for (qsizetype i = 1; i < split.pieces.size(); ++i) {
                const SplitPiece& piece = split.pieces[i];
                if (piece.rule == 0) {
                    joined += piece.form;
                    continue;
                }
                const SandhiRule& rule = lexicon.rules()[piece.rule - 1];
                ASSERT_EQ(rule.index, piece.rule);
                ASSERT_TRUE(joined.endsWith(rule.ch1)) << shown(split).toStdString();
                ASSERT_TRUE(piece.form.startsWith(rule.ch2)) << shown(split).toStdString();
                joined =
                    joined.chopped(rule.ch1.size()) + rule.chA + rule.chB + piece.form.mid(rule.ch2.size());
            }
            EXPECT_EQ(joined, word) << shown(split).toStdString();
        }
    }
}

TEST_F(SplitterTest, RanksFewerPiecesThenCommonerPiecesFirst) {
    const Lexicon lexicon = Lexicon::read(m_folder.files());
    const QVector<Split> splits = Splitter(lexicon).split(fromDisplay(u"kusalamevaca"_s));
    ASSERT_FALSE(splits.isEmpty());
    for (qsizetype i = 1; i < splits.size(); ++i) {
        EXPECT_FALSE(splits[i].rankedBefore(splits[i - 1])) << i;
        EXPECT_GE(splits[i].pieces.size(), splits[i - 1].pieces.size());
    }
    // Among two-piece cuts of the same length, the one whose pieces the Canon uses more comes first.
    Split rare{{{u"aa"_s, 0}, {u"bb"_s, 0}}, 2.0, 0};
    Split common{{{u"aa"_s, 0}, {u"bb"_s, 0}}, 5.0, 0};
    Split commonHeavy{{{u"aa"_s, 0}, {u"bb"_s, 3}}, 5.0, 3};
    Split three{{{u"aa"_s, 0}, {u"bb"_s, 0}, {u"cc"_s, 0}}, 90.0, 0};
    EXPECT_TRUE(common.rankedBefore(rare));
    EXPECT_TRUE(common.rankedBefore(commonHeavy));
    EXPECT_TRUE(rare.rankedBefore(three));
}

TEST_F(SplitterTest, ReturnsAtMostTheFewAskedAndNoPieceOfOneLetter) {
    const Lexicon lexicon = Lexicon::read(m_folder.files());
    const QVector<Split> splits = Splitter(lexicon).split(fromDisplay(u"nakusalo"_s), 2);
    EXPECT_LE(splits.size(), 2);
    for (const Split& split : Splitter(lexicon).split(fromDisplay(u"ārammaṇapaccayena"_s), 10)) {
        for (const SplitPiece& piece : split.pieces) {
            EXPECT_GE(piece.form.size(), 2) << toDisplay(piece.form).toStdString();
        }
    }
    EXPECT_TRUE(Splitter(lexicon).split(QString(200, QChar(u'a'))).isEmpty());
}

TEST_F(SplitterTest, WithoutTheFormIndexOnlyHeadwordsArePieces) {
    m_folder.files().dictionary().execute(u"drop table AttestedForm"_s);
    const Lexicon lexicon = Lexicon::read(m_folder.files());
    EXPECT_FALSE(lexicon.hasFormIndex());
    EXPECT_TRUE(lexicon.hasRules());
    // paccayena is a form only the index knows; na and ca are indeclinable headwords.
    EXPECT_EQ(bestSplit(u"ārammaṇapaccayena"_s), QString());
    EXPECT_EQ(bestSplit(u"naca"_s), u"na + ca"_s);
}

} // namespace
} // namespace kelvara::test
