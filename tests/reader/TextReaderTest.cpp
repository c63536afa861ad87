// The words of a passage, the checks of a passage file, and reading a passage: each distinct word
// analysed once, progress, and a cancel that stops between words.
#include "reader/TextReader.h"
#include "pali/PaliText.h"
#include "reader/PassageFile.h"
#include "reader/ReaderTexts.h"
#include "support/FolderTest.h"
#include "support/ReaderFixture.h"
#include "support/ValuePrinters.h"

#include <QFile>

namespace kelvara::test {
using namespace Qt::StringLiterals;
namespace {

// A passage is split into words wherever there is a space, punctuation or a digit; an apostrophe
// between letters keeps a word whole.
TEST(PassageWordsTest, SplitsAtSpacesPunctuationAndDigitsKeepingJointMarks) {
    const QString text = u"“Evaṃ me sutaṃ—ekaṃ (12) samayaṃ… ‘dīghaṃ assasāmī’ti’ pajānāti.”"_s;
    QStringList written;
    QStringList forms;
    for (const PassageWord& word : passageWords(text)) {
        written.append(word.text);
        forms.append(toDisplay(word.form));
        // Each word's start and length must cut exactly its written text out of the passage, so
        // the offsets can mark words in place.
        EXPECT_EQ(text.mid(word.start, word.length), word.text);
    }
    EXPECT_EQ(written, (QStringList{u"Evaṃ"_s, u"me"_s, u"sutaṃ"_s, u"ekaṃ"_s, u"samayaṃ"_s, u"dīghaṃ"_s,
                                    u"assasāmī’ti"_s, u"pajānāti"_s}));
    // Compared shown through toDisplay: the first word's form is the capitalised "Evaṃ" in lower
    // case.
    EXPECT_EQ(forms.first(), u"evaṃ"_s);
    // Digits, a comma, an ellipsis and a dash alone give no word, so the result is empty.
    EXPECT_TRUE(passageWords(u" 12, … — "_s).isEmpty());
}

TEST(PassageFileTest, RefusesWhatIsNotAPassage) {
    // Each case pairs the bytes with the exact error expected; an empty error means the passage is
    // accepted.
    const struct {
        const char* what;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"not UTF-8", QByteArray("dhamma \xff\xfe kusala"), texts::kPassageNotUtf8.arg(u"in"_s)},
        {"no word", QByteArray(" 12. — "), texts::kPassageEmpty},
        {"empty", QByteArray(), texts::kPassageEmpty},
        {"control character", QByteArray("dhamma\x01 kusala"), texts::kPassageControl.arg(u"in"_s).arg(7)},
        {"too large", QByteArray(kMaxPassageBytes + 1, 'a'), texts::kPassageTooLarge.arg(u"in"_s).arg(4)},
        {"text with tabs and line breaks",
         QByteArray("\xef\xbb\xbf"
                    "dhamma\tca\r\nkusala\f"),
         QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(passageFromBytes(c.bytes, u"in"_s).error, c.error) << c.what;
    }
    // A leading UTF-8 byte order mark is dropped and is not kept as part of the text.
    EXPECT_EQ(passageFromBytes("\xef\xbb\xbf"
                               "ca",
                               u"in"_s)
                  .text,
              u"ca"_s);
    // A file that cannot be opened still gives a passage, with an error that begins with its path.
    const PassageText missing = passageFromFile(u"/nonexistent/passage.txt"_s);
    EXPECT_TRUE(missing.error.startsWith(u"Cannot read /nonexistent/passage.txt"_s))
        << missing.error.toStdString();
}

class TextReaderTest : public FolderTest {
protected:
    // Each test starts from a fresh fixture folder, so the lexicon and the analyser read the same
    // files.
    void SetUp() override { createReaderFixture(m_folder); }
    std::shared_ptr<const Lexicon> lexicon() const {
        return std::make_shared<const Lexicon>(Lexicon::read(m_folder.files()));
    }
};

TEST_F(TextReaderTest, AnalysesEachDistinctWordOnceAndMarksItsKind) {
    WordAnalyser analyser(m_folder.files(), lexicon());
    QVector<std::pair<int, int>> progress;
    // "Kusalo" and "kusalo" share one analysis, and each repeat is analysed only once, so six
    // words need four analyses.
    const PassageAnalysis read =
        readPassage(u"Kusalo ca nakusalo, kusalo ca xyzqw."_s, analyser, [&](int done, int total) {
            progress.append({done, total});
        });
    EXPECT_FALSE(read.cancelled);
    EXPECT_EQ(read.words.size(), 6);
    EXPECT_EQ(read.analyses.size(), 4); // kusalo, ca, nakusalo, xyzqw
    ASSERT_FALSE(progress.isEmpty());
    // Progress counts distinct words, not positions: the last call is 4 of 4, not 6 of 6.
    EXPECT_EQ(progress.last(), std::make_pair(4, 4));
    // Word 3 is a Split because only its parts na and kusalo are found; xyzqw is Unknown.
    const QVector<WordKind> kinds{WordKind::Form, WordKind::Form, WordKind::Split,
                                  WordKind::Form, WordKind::Form, WordKind::Unknown};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(read.analysisOf(read.words[i]).kind, kinds[i]) << i;
    }
    EXPECT_EQ(read.analysisOf(read.words[2]).splits.first().forms(), (QStringList{u"na"_s, u"kusalo"_s}));
}

TEST_F(TextReaderTest, ACancelStopsBetweenWordsAndKeepsWhatWasDone) {
    WordAnalyser analyser(m_folder.files(), lexicon());
    std::atomic_bool cancel = false;
    // Cancelled after the second word: the rest is not analysed.
    const PassageAnalysis read = readPassage(
        u"kusalo ca nakusalo cānanda"_s, analyser,
        [&](int done, int) {
            // The cancel is set once the second distinct word is done; the reader stops before the
            // third.
            if (done == 2) {
                cancel = true;
            }
        },
        &cancel);
    EXPECT_TRUE(read.cancelled);
    EXPECT_EQ(read.analyses.size(), 2);
    // All four words are still listed, although only two have analyses.
    EXPECT_EQ(read.words.size(), 4);
    // A word that was never reached reads as Unknown.
    EXPECT_EQ(read.analysisOf(read.words[3]).kind, WordKind::Unknown);
}

} // namespace
} // namespace kelvara::test
