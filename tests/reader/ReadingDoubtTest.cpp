// The doubt of a word's first entry through the reader, over the reader fixture with forms of
// several readings, with and without the estimate of their shares: the pieces of a passage carry
// their lookup's doubtful reading, the Read window's panel names it ("or …", by piece for a split),
// and the gloss gives it beside the first reading unless the reader chose an entry.
#include "lookup/FormLookup.h"
#include "reader/GlossExport.h"
#include "reader/ReadSession.h"
#include "support/CasePrinter.h"
#include "support/FixtureFolder.h"
#include "support/ReaderFixture.h"

#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Te 0-2, kusalote (kusalo + te) 3-11, no 12-14, sati 15-19, xyzqw 20-25.
const QString kPassage = u"Te kusalote no sati xyzqw."_s;
constexpr qsizetype kWordStarts[] = {0, 3, 12, 15, 20};

const QString kOrTumha = u"or tumha 1 (pron) \u2014 you; to you"_s;
const QString kOrSati2 = u"or sati 2 (prp) \u2014 when there is"_s;

struct DoubtCase : NamedCase {
    ReadingShares shares;
    // For each word in text order: "piece: Pali Defn" of each piece's alternative, or "piece: -".
    QVector<QStringList> alternatives;
    // For each word in text order: the lines the word's panel shows under its entries.
    QVector<QStringList> panelLines;
    // The gloss's headword and meaning columns of each word, with no entry chosen.
    QStringList gloss;
};

class ReadingDoubtTest : public ::testing::TestWithParam<DoubtCase> {
protected:
    void SetUp() override {
        createDoubtFixture(m_folder, GetParam().shares);
        m_lexicon = std::make_shared<const Lexicon>(Lexicon::read(m_folder.files()));
    }

    PassageReading read(bool withEntries) const {
        WordAnalyser analyser(m_folder.files(), m_lexicon);
        return withEntries ? readPassageWithEntries(kPassage, analyser)
                           : readPassageKinds(kPassage, analyser);
    }

    FixtureFolder m_folder;
    std::shared_ptr<const Lexicon> m_lexicon;
};

QStringList alternativesOf(const FormReading& reading) {
    QStringList pieces;
    for (const AnalysedPiece& piece : reading.pieces) {
        const FormOf* alternative = piece.alternative();
        pieces.append(piece.piece.form + u": "_s +
                      (alternative ? u"%1 %2"_s.arg(alternative->entry[DictionaryEntry::Pali].toString(),
                                                    alternative->entry[DictionaryEntry::Defn].toString())
                                   : u"-"_s));
    }
    return pieces;
}

TEST_P(ReadingDoubtTest, ThePiecesCarryTheirLookupsDoubt) {
    const PassageReading reading = read(true);
    ASSERT_EQ(reading.words.size(), GetParam().alternatives.size());
    FormLookup lookup(m_folder.files());
    for (qsizetype i = 0; i < reading.words.size(); ++i) {
        const FormReading& form = reading.readingOf(reading.words[i]);
        EXPECT_EQ(alternativesOf(form), GetParam().alternatives[i]) << reading.words[i].text.toStdString();
        // The index is the lookup's own, into the same rows.
        for (const AnalysedPiece& piece : form.pieces) {
            EXPECT_EQ(piece.doubtful, lookup.lookup(piece.piece.form).doubtful)
                << piece.piece.form.toStdString();
        }
    }
}

// The window's worker reads the marks only and the session looks a word's entries up when it is
// shown; the popup reads one word with its entries. The panel names the same doubts either way.
TEST_P(ReadingDoubtTest, ThePanelNamesTheDoubtfulReadingOfTheShownWord) {
    for (const bool withEntries : {false, true}) {
        ReadSession session(m_folder.files());
        EXPECT_TRUE(session.shownDoubts().isEmpty());
        session.setReading(std::make_shared<const PassageReading>(read(withEntries)));
        for (std::size_t i = 0; i < std::size(kWordStarts); ++i) {
            session.showWordAt(kWordStarts[i]);
            EXPECT_EQ(session.shownDoubts(), GetParam().panelLines[static_cast<qsizetype>(i)])
                << "word " << i << (withEntries ? " read with its entries" : " looked up when shown");
        }
    }
}

TEST_P(ReadingDoubtTest, TheGlossGivesTheDoubtfulReadingBesideTheFirst) {
    const QVector<GlossLine> lines = glossLines(read(true), {});
    QStringList gloss;
    for (const GlossLine& line : lines) {
        gloss.append(line.headword + u" | "_s + line.meaning);
    }
    EXPECT_EQ(gloss, GetParam().gloss);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingDoubtTest,
    ::testing::Values(
        DoubtCase{
            {"WithTheEstimate"},
            ReadingShares::Present,
            {{u"te: tumha 1"_s}, {u"kusalo: -"_s, u"te: tumha 1"_s}, {u"no: -"_s}, {u"sati: sati 2"_s}, {}},
            {{kOrTumha}, {u"te: "_s + kOrTumha}, {}, {kOrSati2}, {}},
            {u"ta (or: tumha) | that (or: you)"_s, u"kusala + ta (or: tumha) | wholesome + that (or: you)"_s,
             u"no | not"_s,
             // One headword in two classes is named once.
             u"sati | mindfulness (or: when there is)"_s, u" | "_s}},
        DoubtCase{{"WithoutTheEstimate"},
                  ReadingShares::Absent,
                  {{u"te: -"_s}, {u"kusalo: -"_s, u"te: -"_s}, {u"no: -"_s}, {u"sati: -"_s}, {}},
                  {{}, {}, {}, {}, {}},
                  {u"ta | that"_s, u"kusala + ta | wholesome + that"_s, u"no | not"_s,
                   u"sati | mindfulness"_s, u" | "_s}}),
    kCaseName);

struct ChoiceCase : NamedCase {
    EntryChoice choice; // for te
    QString gloss;      // te's headword and meaning
};

class GlossChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// An entry the reader chose is the answer, whichever it is; a choice the form no longer has leaves
// the first reading, and its doubt, in place.
TEST_P(GlossChoiceTest, AChosenEntryStandsAlone) {
    FixtureFolder folder;
    createDoubtFixture(folder, ReadingShares::Present);
    WordAnalyser analyser(folder.files(), std::make_shared<const Lexicon>(Lexicon::read(folder.files())));
    const QVector<GlossLine> lines =
        glossLines(readPassageWithEntries(kPassage, analyser), {{u"te"_s, GetParam().choice}});
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].headword + u" | "_s + lines[0].meaning, GetParam().gloss);
    // The choice is the form's: te as a piece of kusalote is chosen too.
    EXPECT_EQ(lines[1].headword + u" | "_s + lines[1].meaning,
              u"kusala + "_s + lines[0].headword + u" | wholesome + "_s + lines[0].meaning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlossChoiceTest,
    ::testing::Values(ChoiceCase{{"TheFirst"}, {u"ta"_s, 1}, u"ta | that"_s},
                      ChoiceCase{{"TheAlternative"}, {u"tumha"_s, 1}, u"tumha | you"_s},
                      ChoiceCase{{"AStaleChoice"}, {u"ta"_s, 9}, u"ta (or: tumha) | that (or: you)"_s}),
    kCaseName);

} // namespace
