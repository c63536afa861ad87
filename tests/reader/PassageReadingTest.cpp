// A passage read with its entries over the sample data: each distinct form read once, the
// pieces and entries of each kind, the word at a caret position, and a cancel in either stage.
#include "reader/PassageReading.h"
#include "pali/PaliText.h"
#include "support/CasePrinter.h"
#include "support/SampleData.h"
#include "support/WorkingFolder.h"

#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPassage = u"Eva\u1e43 me suta\u1e43. Tatthapi xyzqw, tatthapi gacchati."_s;

class PassageReadingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new WorkingFolder;
        buildSampleData(s_folder->path());
        s_lexicon = std::make_shared<const Lexicon>(Lexicon::read(s_folder->files()));
    }
    static void TearDownTestSuite() {
        s_lexicon.reset();
        delete s_folder;
    }

    WordAnalyser analyser() const { return WordAnalyser(s_folder->files(), s_lexicon); }

    static WorkingFolder* s_folder;
    static std::shared_ptr<const Lexicon> s_lexicon;
};

WorkingFolder* PassageReadingTest::s_folder = nullptr;
std::shared_ptr<const Lexicon> PassageReadingTest::s_lexicon;

// The pieces of a form with the Pali (Unicode) of each piece's entries, in their order.
QStringList piecesOf(const FormReading& reading) {
    QStringList pieces;
    for (const AnalysedPiece& piece : reading.pieces) {
        QStringList entries;
        for (const FormOf& row : piece.entries) {
            entries.append(toDisplay(row.entry[DictionaryEntry::Pali].toString()));
        }
        pieces.append(toDisplay(piece.piece.form) + u": "_s + entries.join(u", "_s));
    }
    return pieces;
}

TEST_F(PassageReadingTest, EachKindHasItsPiecesWithTheirEntries) {
    WordAnalyser words = analyser();
    QVector<std::pair<int, int>> reports;
    const PassageReading reading = readPassageWithEntries(kPassage, words, [&reports](int done, int total) {
        reports.append({done, total});
    });
    EXPECT_FALSE(reading.cancelled);
    EXPECT_EQ(reading.text, kPassage);
    // The sample dictionary has no form index: splits are of headwords only, and the reading says so.
    EXPECT_TRUE(reading.splitLimited);
    ASSERT_EQ(reading.words.size(), 7);
    EXPECT_EQ(reading.forms.size(), 6);

    const auto formOf = [&reading](int word) { return reading.readingOf(reading.words[word]); };
    EXPECT_EQ(formOf(0).analysis.kind, WordKind::Form);
    EXPECT_EQ(piecesOf(formOf(2)), QStringList{u"suta\u1e43: suta"_s});
    EXPECT_EQ(formOf(3).analysis.kind, WordKind::Split);
    EXPECT_EQ(piecesOf(formOf(3)), (QStringList{u"tattha: tattha"_s, u"pi: pi"_s}));
    EXPECT_EQ(formOf(4).analysis.kind, WordKind::Unknown);
    EXPECT_TRUE(formOf(4).pieces.isEmpty());
    // The entries in the lookup's ranked order: the verb before the participle.
    EXPECT_EQ(piecesOf(formOf(6)), QStringList{u"gacchati: gacchati, gacchanta"_s});

    // Both stages report, each count once at most, the last being all of them.
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), std::make_pair(12, 12));
    for (qsizetype i = 1; i < reports.size(); ++i) {
        EXPECT_LT(reports[i - 1].first, reports[i].first);
    }
}

// The Read window's worker reads the marks only: the same kinds and piece forms, no entries yet;
// piecesWithEntries gives the entries the full reading has.
TEST_F(PassageReadingTest, TheMarksAloneNameThePiecesAndLeaveTheEntriesToLater) {
    WordAnalyser words = analyser();
    const PassageReading full = readPassageWithEntries(kPassage, words);
    const PassageReading marks = readPassageKinds(kPassage, words);
    EXPECT_EQ(marks.words.size(), full.words.size());
    ASSERT_EQ(marks.forms.keys().size(), full.forms.size());
    FormLookup lookup(s_folder->files());
    for (auto it = full.forms.cbegin(); it != full.forms.cend(); ++it) {
        const FormReading& marked = marks.forms.value(it.key());
        EXPECT_TRUE(it->entriesRead);
        EXPECT_FALSE(marked.entriesRead);
        EXPECT_EQ(marked.analysis.kind, it->analysis.kind);
        ASSERT_EQ(marked.pieces.size(), it->pieces.size());
        for (qsizetype i = 0; i < marked.pieces.size(); ++i) {
            EXPECT_EQ(marked.pieces[i].piece, it->pieces[i].piece);
            EXPECT_TRUE(marked.pieces[i].entries.isEmpty());
        }
        EXPECT_EQ(piecesOf({marked.analysis, piecesWithEntries(it.key(), marked.analysis, lookup), true}),
                  piecesOf(*it));
    }
}

struct CancelCase : NamedCase {
    int cancelAt; // the reading is cancelled when the progress reaches this count of 12
};

class PassageCancelTest : public PassageReadingTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(PassageCancelTest, StopsBetweenTwoForms) {
    WordAnalyser words = analyser();
    std::atomic_bool cancel = false;
    int lastDone = 0;
    const PassageReading reading = readPassageWithEntries(
        kPassage, words,
        [&](int done, int) {
            lastDone = done;
            if (done >= GetParam().cancelAt) {
                cancel = true;
            }
        },
        &cancel);
    EXPECT_TRUE(reading.cancelled);
    EXPECT_EQ(lastDone, GetParam().cancelAt);
    EXPECT_LT(reading.forms.size(), 6);
}

INSTANTIATE_TEST_SUITE_P(Cases, PassageCancelTest,
                         ::testing::Values(CancelCase{{"WhileAnalysing"}, 1},
                                           CancelCase{{"WhileLookingUp"}, 7}),
                         kCaseName);

TEST_F(PassageReadingTest, CancelledBeforeTheStartReadsNothing) {
    WordAnalyser words = analyser();
    const std::atomic_bool cancel = true;
    const PassageReading reading = readPassageWithEntries(kPassage, words, {}, &cancel);
    EXPECT_TRUE(reading.cancelled);
    EXPECT_TRUE(reading.forms.isEmpty());
}

struct PositionCase : NamedCase {
    qsizetype position;
    int word;
};

class WordAtTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(WordAtTest, FindsTheWordUnderTheCaret) {
    PassageReading reading;
    reading.words = passageWords(kPassage);
    EXPECT_EQ(reading.wordAt(GetParam().position), GetParam().word);
}

// "Evaṃ me sutaṃ. Tatthapi xyzqw, …": Evaṃ 0-4, me 5-7, sutaṃ 8-13, Tatthapi 15-23.
INSTANTIATE_TEST_SUITE_P(Cases, WordAtTest,
                         ::testing::Values(PositionCase{{"Start"}, 0, 0}, PositionCase{{"Inside"}, 2, 0},
                                           PositionCase{{"JustAfter"}, 4, 0},
                                           PositionCase{{"NextWord"}, 5, 1},
                                           PositionCase{{"AfterFullStop"}, 14, -1},
                                           PositionCase{{"AfterLastWord"}, 200, -1},
                                           PositionCase{{"Before"}, -1, -1}),
                         kCaseName);

} // namespace
