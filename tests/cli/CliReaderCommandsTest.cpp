// split and read over a small dictionary with a form index and the shipped sandhi rules: the JSON
// of a split and of a read text, the text form, and the refusal of what is not a passage.
#include "reader/PassageFile.h"
#include "reader/ReaderTexts.h"
#include "support/CliJson.h"
#include "support/FolderTest.h"
#include "support/ReaderFixture.h"
#include "support/ValuePrinters.h"

#include <QFile>
#include <sys/stat.h>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

// Drives the split and read commands in-process against the reader fixture that SetUp builds in
// the test folder, and inspects their JSON and text output. Split must give ranked splits whose
// pieces carry a rule and dictionary entries; read must give one record per word in text order,
// each with its kind. The refusal tests write a passage with writePassage, or point read at a
// fifo, a device or a folder, and expect exit code 1, nothing on stdout and one prefixed line on
// stderr.
class ReaderCommands : public FolderTest {
protected:
    void SetUp() override { createReaderFixture(m_folder); }

    // Always writes the same passage.txt, so each call replaces the last passage. The QFile closes
    // when the function returns, so the bytes are on disk before the command reads them.
    QString writePassage(const QByteArray& bytes) const {
        QString path = m_folder.filePath(u"passage.txt"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

// A piece without a form field gives an empty string, so a missing field shows as a wrong entry
// rather than a shorter list.
QStringList formsOf(const QJsonArray& pieces) {
    QStringList forms;
    for (const QJsonValue piece : pieces) {
        forms.append(piece.toObject().value(u"form"_s).toString());
    }
    return forms;
}

TEST_F(ReaderCommands, SplitGivesTheRankedSplitsWithRulesAndEntries) {
    const QJsonObject result = runJson({"split", "cānanda"});
    EXPECT_EQ(result.value(u"word"_s).toString(), u"cānanda"_s);
    EXPECT_EQ(messagesOf(result), QJsonArray());
    const QJsonArray splits = result.value(u"splits"_s).toArray();
    ASSERT_FALSE(splits.isEmpty());
    const QJsonArray best = splits[0].toObject().value(u"pieces"_s).toArray();
    EXPECT_EQ(formsOf(best), (QStringList{u"ca"_s, u"ānanda"_s}));
    EXPECT_TRUE(best[0].toObject().value(u"rule"_s).isNull());
    EXPECT_GT(best[1].toObject().value(u"rule"_s).toInt(), 0);
    const QJsonArray entries = best[1].toObject().value(u"entries"_s).toArray();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].toObject().value(u"Pali"_s).toString(), u"ānanda"_s);
    EXPECT_EQ(entries[0].toObject().value(u"Meaning"_s).toString(), u"Ānanda"_s);
    EXPECT_TRUE(entries[0].toObject().value(u"places"_s).isArray());
    EXPECT_EQ(entries[0].toObject().size(), 15); // the twelve fields, places, attested and share
}

TEST_F(ReaderCommands, SplitInTextModeGivesOneSplitALine) {
    const CliRun run = runCaptured({"split", "ārammaṇapaccayena"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(u"ārammaṇa + paccayena\n"_s)) << run.out.toStdString();
    // An unsplittable word prints a single no split line, while an argument holding only an
    // ellipsis is refused with exit code 2 and a message on stderr.
    EXPECT_EQ(runCaptured({"split", "xyzqw"}).out, u"no split\n"_s);
    const CliRun empty = runCaptured({"split", "…"});
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_FALSE(empty.err.isEmpty());
}

TEST_F(ReaderCommands, ReadGivesEveryWordInTextOrderWithoutPunctuation) {
    // The curly quotes, comma and full stop are dropped, leaving four words: two found as forms,
    // one found only through a split, and one not found at all.
    const QString path = writePassage("\xe2\x80\x9c"
                                      "Kusalo ca, nakusalo xyzqw.\xe2\x80\x9d\n");
    const QJsonObject result = runJson({"read", path});
    EXPECT_EQ(messagesOf(result), QJsonArray());
    const QJsonArray words = result.value(u"words"_s).toArray();
    ASSERT_EQ(words.size(), 4);
    QStringList texts;
    QStringList kinds;
    for (const QJsonValue word : words) {
        texts.append(word.toObject().value(u"text"_s).toString());
        kinds.append(word.toObject().value(u"kind"_s).toString());
    }
    EXPECT_EQ(texts, (QStringList{u"Kusalo"_s, u"ca"_s, u"nakusalo"_s, u"xyzqw"_s}));
    EXPECT_EQ(kinds, (QStringList{u"form"_s, u"form"_s, u"split"_s, u"unknown"_s}));
    const QJsonObject kusalo = words[0].toObject();
    // The form is the lower-cased text. A form word carries entries but no pieces, a split word
    // pieces but no entries, and an unknown word still has an entries key holding an empty array.
    EXPECT_EQ(kusalo.value(u"form"_s).toString(), u"kusalo"_s);
    EXPECT_EQ(kusalo.value(u"entries"_s).toArray()[0].toObject().value(u"Pali"_s).toString(), u"kusala"_s);
    EXPECT_FALSE(kusalo.contains(u"pieces"_s));
    EXPECT_EQ(formsOf(words[2].toObject().value(u"pieces"_s).toArray()), (QStringList{u"na"_s, u"kusalo"_s}));
    EXPECT_FALSE(words[2].toObject().contains(u"entries"_s));
    EXPECT_EQ(words[3].toObject().value(u"entries"_s).toArray(), QJsonArray());
}

TEST_F(ReaderCommands, ReadRefusesWhatIsNotAPassage) {
    const QString path = m_folder.filePath(u"passage.txt"_s);
    // Each case rewrites the same file, so every expected message is built from one path; the
    // too-large case writes ten bytes past kMaxPassageBytes.
    const struct {
        const char* what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"not UTF-8", QByteArray("kusalo \xff ca"), texts::kPassageNotUtf8.arg(path)},
        {"empty", QByteArray(" \n"), texts::kPassageEmptyIn.arg(path)},
        {"control characters", QByteArray("kusalo\x07"), texts::kPassageControl.arg(path).arg(7)},
        {"too large", QByteArray(kMaxPassageBytes + 10, 'a'), texts::kPassageTooLarge.arg(path).arg(4)},
    };
    for (const auto& c : cases) {
        writePassage(c.bytes);
        const CliRun run = runCaptured({"read", path});
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_EQ(run.out, QString()) << c.what;
        EXPECT_EQ(run.err, u"kelvara-cli: "_s + c.message + u"\n"_s) << c.what;
    }
    // A path that does not exist is also exit code 1, with the read failure named on stderr.
    const CliRun missing = runCaptured({"read", "no-such-passage.txt"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(u"Cannot read"_s)) << missing.err.toStdString();
}

// A pipe nobody writes to would hold `read` in open() for ever; a folder or a device is no text.
TEST_F(ReaderCommands, ReadRefusesWhatIsNotAnOrdinaryFileWithoutWaiting) {
    const QString fifo = m_folder.filePath(u"fifo"_s);
    // The named pipe is made with owner-only read and write, and the test stops here if it cannot
    // be made.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {fifo, texts::kPassageNotAFile.arg(fifo)},
        {u"/dev/zero"_s, texts::kPassageNotAFile.arg(u"/dev/zero"_s)},
        {m_folder.path(), texts::kPassageFolder.arg(m_folder.path())},
    };
    // The device and the fifo get the not-a-file message, the folder its own one.
    for (const auto& c : cases) {
        const CliRun run = runCaptured({"read", c.path});
        EXPECT_EQ(run.exitCode, 1) << c.path.toStdString();
        EXPECT_EQ(run.err, u"kelvara-cli: "_s + c.message + u"\n"_s) << c.path.toStdString();
    }
}

} // namespace
} // namespace kelvara::cli::test
