// form-of and read over the reader fixture with forms of several readings, with and without the
// estimate of their shares: a second reading nearly as likely as the first is named ("or …" in text,
// "doubtful" and "alternative" in JSON) for a form and for a piece of a split; a clear first reading
// and a dictionary without the estimate name none, and the other lines stay as they were.
#include "support/CasePrinter.h"
#include "support/CliJson.h"
#include "support/FolderTest.h"
#include "support/ReaderFixture.h"

#include <QFile>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

const QString kOrTumha = u"or tumha 1 (pron) \u2014 you; to you"_s;
const QString kOrSati2 = u"or sati 2 (prp) \u2014 when there is"_s;

struct FormOfCase : NamedCase {
    ReadingShares shares;
    QString form;
    QStringList rows;     // "Pali Defn" of each row, in order
    QJsonArray rowShares; // each row's "share"
    QJsonValue doubtful;
    QString orLine; // empty: none
};

class DoubtfulFormOf : public FolderTest, public ::testing::WithParamInterface<FormOfCase> {
protected:
    void SetUp() override { createDoubtFixture(m_folder, GetParam().shares); }
};

TEST_P(DoubtfulFormOf, NamesASecondReadingNearlyAsLikelyAsTheFirst) {
    const FormOfCase& c = GetParam();
    const QJsonObject result = runJson({"form-of", c.form});
    QStringList rows;
    QJsonArray shares;
    for (const QJsonValue row : result.value(u"rows"_s).toArray()) {
        rows.append(u"%1 %2"_s.arg(row[u"Pali"_s].toString()).arg(row[u"Defn"_s].toInt()));
        shares.append(row[u"share"_s]);
        EXPECT_EQ(row.toObject().size(), 15) << "the twelve fields, places, attested and share";
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(shares, c.rowShares);
    ASSERT_TRUE(result.contains(u"doubtful"_s));
    EXPECT_EQ(result.value(u"doubtful"_s), c.doubtful);

    // The text: a line for each row, the doubtful reading's line, then the count as before.
    const CliRun run = runCaptured({"form-of", c.form});
    EXPECT_EQ(run.exitCode, 0);
    QStringList lines = run.out.split(u'\n');
    ASSERT_EQ(lines.takeLast(), QString());
    ASSERT_EQ(lines.size(), c.rows.size() + (c.orLine.isEmpty() ? 1 : 2)) << run.out.toStdString();
    EXPECT_EQ(lines.last(), u"%1 entries"_s.arg(c.rows.size()));
    for (qsizetype i = 0; i < c.rows.size(); ++i) {
        EXPECT_TRUE(lines[i].startsWith(c.rows[i].section(u' ', 0, 0) + u' ')) << lines[i].toStdString();
    }
    if (!c.orLine.isEmpty()) {
        EXPECT_EQ(lines[c.rows.size()], c.orLine);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubtfulFormOf,
                         ::testing::Values(
                             // Another headword nearly as likely; the shares to one decimal.
                             FormOfCase{{"AnotherHeadword"},
                                        ReadingShares::Present,
                                        u"te"_s,
                                        {u"ta 1"_s, u"tumha 1"_s},
                                        {60, 40},
                                        1,
                                        kOrTumha},
                             // Another class of the same headword, after the two senses of the first class.
                             FormOfCase{{"AnotherClassOfTheHeadword"},
                                        ReadingShares::Present,
                                        u"sati"_s,
                                        {u"sati 1"_s, u"sati 3"_s, u"sati 2"_s},
                                        {50, 40, 48},
                                        2,
                                        kOrSati2},
                             // A second reading under half the first's stays a row only.
                             FormOfCase{{"ClearFirstReading"},
                                        ReadingShares::Present,
                                        u"no"_s,
                                        {u"no 1"_s, u"amha 1"_s},
                                        {90, 20.3},
                                        QJsonValue::Null,
                                        {}},
                             // Without FormShare and EntryShare nothing is doubtful and nothing has a share.
                             FormOfCase{{"NoEstimateForTwoHeadwords"},
                                        ReadingShares::Absent,
                                        u"te"_s,
                                        {u"ta 1"_s, u"tumha 1"_s},
                                        {0, 0},
                                        QJsonValue::Null,
                                        {}},
                             FormOfCase{{"NoEstimateForTwoClasses"},
                                        ReadingShares::Absent,
                                        u"sati"_s,
                                        {u"sati 1"_s, u"sati 2"_s, u"sati 3"_s},
                                        {0, 0, 0},
                                        QJsonValue::Null,
                                        {}}),
                         kCaseName);

// A form, a split with a doubtful second piece, a clear form, a form of one headword in two classes
// and an unknown word.
const QByteArray kPassage = "Te kusalote no sati xyzqw.\n";

struct ReadCase : NamedCase {
    ReadingShares shares;
    // For each word (and, for the split, its pieces): the Pali of the alternative, or empty.
    QStringList alternatives;
    QJsonArray doubtful;
    QStringList lines; // the text table: a fourth column only for a doubtful word
};

class DoubtfulRead : public FolderTest, public ::testing::WithParamInterface<ReadCase> {
protected:
    void SetUp() override {
        createDoubtFixture(m_folder, GetParam().shares);
        QFile file(m_folder.filePath(u"passage.txt"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kPassage);
    }
};

// The word objects of `read`, and the pieces of its split, in order: what each carries of doubt.
void collectDoubts(const QJsonObject& object, QStringList& alternatives, QJsonArray& doubtful) {
    if (object.contains(u"pieces"_s)) {
        EXPECT_FALSE(object.contains(u"doubtful"_s)) << "a split's doubt is its pieces'";
        for (const QJsonValue piece : object.value(u"pieces"_s).toArray()) {
            collectDoubts(piece.toObject(), alternatives, doubtful);
        }
        return;
    }
    ASSERT_TRUE(object.contains(u"doubtful"_s));
    ASSERT_TRUE(object.contains(u"alternative"_s));
    doubtful.append(object.value(u"doubtful"_s));
    const QJsonValue alternative = object.value(u"alternative"_s);
    if (alternative.isNull()) {
        alternatives.append(QString());
        return;
    }
    // The alternative is the entry the index names.
    const QJsonObject entry =
        object.value(u"entries"_s).toArray()[object.value(u"doubtful"_s).toInt()].toObject();
    for (const QString& field : {u"Pali"_s, u"Defn"_s, u"Meaning"_s}) {
        EXPECT_EQ(alternative[field], entry.value(field)) << field.toStdString();
    }
    EXPECT_EQ(alternative.toObject().size(), 3);
    alternatives.append(
        u"%1 %2"_s.arg(alternative[u"Pali"_s].toString()).arg(alternative[u"Defn"_s].toInt()));
}

TEST_P(DoubtfulRead, EachWordAndPieceCarriesItsDoubt) {
    const ReadCase& c = GetParam();
    const QJsonObject result = runJson({"read", m_folder.filePath(u"passage.txt"_s)});
    QStringList alternatives;
    QJsonArray doubtful;
    QStringList kinds;
    for (const QJsonValue word : result.value(u"words"_s).toArray()) {
        kinds.append(word[u"kind"_s].toString());
        collectDoubts(word.toObject(), alternatives, doubtful);
    }
    EXPECT_EQ(kinds, (QStringList{u"form"_s, u"split"_s, u"form"_s, u"form"_s, u"unknown"_s}));
    EXPECT_EQ(alternatives, c.alternatives);
    EXPECT_EQ(doubtful, c.doubtful);

    const CliRun run = runCaptured({"read", m_folder.filePath(u"passage.txt"_s)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, c.lines.join(u'\n') + u'\n');
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoubtfulRead,
    ::testing::Values(
        // Te, the pieces kusalo and te, no, sati, xyzqw.
        ReadCase{{"WithTheEstimate"},
                 ReadingShares::Present,
                 {u"tumha 1"_s, QString(), u"tumha 1"_s, QString(), u"sati 2"_s, QString()},
                 {1, QJsonValue::Null, 1, QJsonValue::Null, 2, QJsonValue::Null},
                 {u"Te        form     ta           "_s + kOrTumha,
                  u"kusalote  split    kusalo + te  te: "_s + kOrTumha, u"no        form     no"_s,
                  u"sati      form     sati         "_s + kOrSati2, u"xyzqw     unknown  "_s}},
        ReadCase{{"WithoutTheEstimate"},
                 ReadingShares::Absent,
                 {QString(), QString(), QString(), QString(), QString(), QString()},
                 {QJsonValue::Null, QJsonValue::Null, QJsonValue::Null, QJsonValue::Null, QJsonValue::Null,
                  QJsonValue::Null},
                 {u"Te        form     ta"_s, u"kusalote  split    kusalo + te"_s, u"no        form     no"_s,
                  u"sati      form     sati"_s, u"xyzqw     unknown  "_s}}),
    kCaseName);

} // namespace
} // namespace kelvara::cli::test
