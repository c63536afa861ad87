// frequency over the shipped sample data: every form of a noun's and a verb's screen once, with its
// places and its counts per collection adding up to its total, the entry's totals adding up the
// rows; counts null without CanonWord.mdb; the estimated occurrences in the form's places, null
// without the estimate; an indeclinable has no forms.
#include "support/CliJson.h"
#include "support/FolderTest.h"
#include "support/FormShareRows.h"
#include "support/SampleData.h"
#include "support/ValuePrinters.h"

#include <QFile>
#include <QSet>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

// The seven collection keys of a row and of totals. The index c means the same collection in
// kCollections and in sums below.
const QStringList kCollections{u"Digha"_s,    u"Majjhima"_s, u"Samyutta"_s,  u"Anguttara"_s,
                               u"Khuddaka"_s, u"Vinaya"_s,   u"Abhidhamma"_s};

class FrequencyCommand : public FolderTest {
protected:
    void SetUp() override { buildSampleData(m_folder.path()); }
};

// Looks up by form alone, because the first test checks that each form appears once per entry.
// With no match it returns an empty object, so the value checks fail instead of crashing.
QJsonObject rowOf(const QJsonObject& result, const QString& form) {
    for (const QJsonValue row : result.value(u"rows"_s).toArray()) {
        if (row.toObject().value(u"form"_s).toString() == form) {
            return row.toObject();
        }
    }
    return {};
}

TEST_F(FrequencyCommand, EveryFormOnceWithItsPlacesAndCountsAddingUp) {
    // Defn is given as a string because the tool's arguments are a QStringList.
    for (const auto& [pali, defn] : {std::pair{"dhamma", "1"}, std::pair{"gacchati", "1"}}) {
        const QJsonObject result = runJson({"frequency", pali, defn});
        EXPECT_EQ(result.value(u"entry"_s).toObject().value(u"Pali"_s).toString(), QString::fromLatin1(pali));
        EXPECT_EQ(messagesOf(result), QJsonArray());
        const QJsonArray rows = result.value(u"rows"_s).toArray();
        // More than ten rows, so the checks below cannot pass on a nearly empty list.
        ASSERT_GT(rows.size(), 10) << pali;
        QSet<QString> forms;
        // Running per-collection sums over all rows, zero-initialised, to compare with the totals
        // object.
        qint64 sums[7] = {};
        qint64 total = 0;
        for (const QJsonValue value : rows) {
            const QJsonObject row = value.toObject();
            EXPECT_EQ(row.size(), 11); // form, places, the seven collections, Total, Here
            // A form that fills several places still takes one row. dhammassa, for example, lists
            // both its Dat. and Gen. places in a single row, so any repeated form fails here.
            EXPECT_FALSE(forms.contains(row.value(u"form"_s).toString()))
                << row.value(u"form"_s).toString().toStdString();
            forms.insert(row.value(u"form"_s).toString());
            qint64 rowSum = 0;
            for (int c = 0; c < 7; ++c) {
                rowSum += row.value(kCollections[c]).toInteger();
                sums[c] += row.value(kCollections[c]).toInteger();
            }
            // Total must equal the row's seven counts. A row with 3 in Digha, 2 in Vinaya and 0
            // elsewhere must have a Total of 5.
            EXPECT_EQ(row.value(u"Total"_s).toInteger(), rowSum);
            total += rowSum;
        }
        const QJsonObject totals = result.value(u"totals"_s).toObject();
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(totals.value(kCollections[c]).toInteger(), sums[c]) << kCollections[c].toStdString();
        }
        // The grand Total must equal the sum of every row's seven counts.
        EXPECT_EQ(totals.value(u"Total"_s).toInteger(), total);
    }
    const QJsonObject noun = runJson({"frequency", "dhamma", "1"});
    EXPECT_EQ(rowOf(noun, u"dhammo"_s).value(u"places"_s).toArray(), QJsonArray{u"Masculine Nom. Sg"_s});
    EXPECT_GT(rowOf(noun, u"dhammo"_s).value(u"Total"_s).toInteger(), 0);
    EXPECT_EQ(rowOf(noun, u"dhammassa"_s).value(u"places"_s).toArray(),
              (QJsonArray{u"Masculine Dat. Sg"_s, u"Masculine Gen. Sg"_s}));
    const QJsonObject verb = runJson({"frequency", "gacchati", "1"});
    EXPECT_TRUE(rowOf(verb, u"gacchanti"_s)
                    .value(u"places"_s)
                    .toArray()
                    .contains(u"Active Present, 3rd person Plural"_s));
}

TEST_F(FrequencyCommand, WithoutTheCanonCountsTheCountsAreNull) {
    // With CanonWord.mdb gone, the counts are JSON null rather than 0, both in the rows and in the
    // totals.
    ASSERT_TRUE(QFile::remove(m_folder.filePath(u"CanonWord.mdb"_s)));
    const QJsonObject result = runJson({"frequency", "dhamma", "1"});
    const QJsonObject dhammo = rowOf(result, u"dhammo"_s);
    EXPECT_TRUE(dhammo.value(u"Total"_s).isNull());
    EXPECT_TRUE(dhammo.value(u"Digha"_s).isNull());
    EXPECT_TRUE(result.value(u"totals"_s).toObject().value(u"Total"_s).isNull());
}

// Here: the entry's shares in the form's places together, rounded as the window shows them; in the
// text, beside the total.
TEST_F(FrequencyCommand, HereGivesTheEntrysSharesInTheFormsPlacesAndNullWithoutTheEstimate) {
    // The same null value is passed as the fifth argument of every share below.
    const QVariant none;
    // Four shares: dhammā gets 12000.0 and 40.2 with 1 as the third argument, and 1247.0 with 2.
    // dhammo gets 0.4 with 1.
    replaceFormShares(m_folder.files(), {formShare(u"dhammā"_s, u"dhamma"_s, 1, 8, none, 12000.0),
                                         formShare(u"dhammā"_s, u"dhamma"_s, 1, 5, none, 40.2),
                                         formShare(u"dhammā"_s, u"dhamma"_s, 2, 9, none, 1247.0),
                                         formShare(u"dhammo"_s, u"dhamma"_s, 1, 0, none, 0.4)});
    const QJsonObject result = runJson({"frequency", "dhamma", "1"});
    // 12000.0 + 40.2 = 12040.2, rounded to 12040. The 1247.0 share has 2 instead of 1 as its third
    // argument and is left out.
    EXPECT_EQ(rowOf(result, u"dhammā"_s).value(u"Here"_s), QJsonValue(12040));
    // 0.4 rounds to 0.
    EXPECT_EQ(rowOf(result, u"dhammo"_s).value(u"Here"_s), QJsonValue(0));
    // The total rounds the summed shares rather than adding the rounded ones: 12040.2 + 0.4 =
    // 12040.6, which gives 12041, not 12040 + 0.
    EXPECT_EQ(result.value(u"totals"_s).toObject().value(u"Here"_s), QJsonValue(12041));
    const QString text = runCaptured({"frequency", "dhamma", "1"}).out;
    const QStringList lines = text.split(u'\n');
    // Finds a form's line by the form followed by a space, so one form cannot match a longer form
    // it starts. simplified() collapses the column padding, so the checks do not depend on column
    // widths.
    const auto lineOf = [&](const QString& form) {
        for (const QString& line : lines) {
            if (line.startsWith(form + u' ')) {
                return line.simplified();
            }
        }
        return QString();
    };
    // In the text, Here reads "about" with a thousands separator. A rounded zero reads "none
    // here".
    EXPECT_TRUE(lineOf(u"dhammā"_s).contains(u" about 12,040 here Masculine"_s))
        << lineOf(u"dhammā"_s).toStdString();
    EXPECT_TRUE(lineOf(u"dhammo"_s).contains(u" none here Masculine Nom. Sg"_s))
        << lineOf(u"dhammo"_s).toStdString();

    // Without the share data, Here is null in the JSON, and the text output has no here column at
    // all.
    dropFormShares(m_folder.files());
    const QJsonObject without = runJson({"frequency", "dhamma", "1"});
    EXPECT_TRUE(rowOf(without, u"dhammā"_s).value(u"Here"_s).isNull());
    EXPECT_TRUE(without.value(u"totals"_s).toObject().value(u"Here"_s).isNull());
    EXPECT_FALSE(runCaptured({"frequency", "dhamma", "1"}).out.contains(u" here"_s));
}

TEST_F(FrequencyCommand, AnIndeclinableHasNoFormsAndSaysWhy) {
    const QJsonObject result = runJson({"frequency", "ca", "1"});
    EXPECT_EQ(result.value(u"rows"_s).toArray(), QJsonArray());
    // An indeclinable such as ca gives no rows and one message giving the reason, and the run
    // still succeeds.
    EXPECT_EQ(messagesOf(result).size(), 1);
    // An entry that does not exist is an error, unlike an empty result: exit code 1, and the
    // message goes to stderr.
    const CliRun missing = runCaptured({"frequency", "dhamma", "99"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, u"kelvara-cli: no entry dhamma 99 in Dictionary.mdb\n"_s);
}

} // namespace
} // namespace kelvara::cli::test
