// The DPD's sandhi rules: the shipped file read into SandhiRule rows, the faults of a rules file,
// and the table in a built dictionary.
#include "builder/SandhiRules.h"
#include "dpd/DpdEntry.h"
#include "storage/DataFiles.h"
#include "storage/DatabaseError.h"
#include "support/SampleData.h"
#include "support/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvara::test {
namespace {

using namespace Qt::StringLiterals;

QString shippedRules() {
    return QDir(qEnvironmentVariable("KELVARA_SOURCE_DIR")).filePath(u"data/dpd/dpd-sandhi-rules.tsv"_s);
}

// The row of rule `index`, or an empty row.
QVariantList rule(const QVector<QVariantList>& rows, int index) {
    for (const QVariantList& row : rows) {
        if (row[0].toInt() == index) {
            return row;
        }
    }
    return {};
}

TEST(SandhiRules, TheShippedFileGivesEveryRuleInStoredLetters) {
    const QVector<QVariantList> rows = readSandhiRules(shippedRules());
    ASSERT_EQ(rows.size(), 627);
    // Rule 5 splits cāti into ca + iti; rule 4 leaves nothing before the right word's letters.
    const QVariantList five = rule(rows, 5);
    ASSERT_EQ(five.size(), 7);
    EXPECT_EQ(five[1].toString(), dpd::csx(u"ā"_s));
    EXPECT_EQ(five[2].toString(), u"t"_s);
    EXPECT_EQ(five[3].toString(), u"a"_s);
    EXPECT_EQ(five[4].toString(), u"it"_s);
    const QVariantList four = rule(rows, 4);
    ASSERT_EQ(four.size(), 7);
    EXPECT_EQ(four[4].toString(), QString());
    EXPECT_EQ(four[5].toString(), dpd::csx(u"tasmā't'iha"_s));
    // The file's one trailing space is not part of the letters.
    EXPECT_EQ(rule(rows, 627).value(3).toString(), u"ja"_s);
    for (const QVariantList& row : rows) {
        EXPECT_GE(row[6].toInt(), 2) << row[0].toInt();
        EXPECT_LE(row[6].toInt(), 4) << row[0].toInt();
    }
}

TEST(SandhiRules, AFaultyFileIsRefused) {
    const struct {
        const char* name;
        const char* text;
        const char* reason; // a part of the refusal
    } cases[] = {
        {"another header", "index\tchA\tchB\tch1\tch2\teg\n1\ta\tp\ta\tap\tx'api\n", "weight"},
        {"a weight that is no number",
         "index\tchA\tchB\tch1\tch2\teg\tweight\n1\ta\tp\ta\tap\tx'api\theavy\n", "weight"},
        {"a rule number that is no number",
         "index\tchA\tchB\tch1\tch2\teg\tweight\none\ta\tp\ta\tap\tx'api\t3\n", "rule number"},
        {"no letter before the joint", "index\tchA\tchB\tch1\tch2\teg\tweight\n1\t\tp\ta\tap\tx'api\t3\n",
         "both sides"},
        {"a rule number twice",
         "index\tchA\tchB\tch1\tch2\teg\tweight\n1\ta\tp\ta\tap\tx'api\t3\n1\tā\tp\ta\tap\ty'api\t3\n", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"rules.tsv"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        try {
            readSandhiRules(path);
            ADD_FAILURE() << "the file was read";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QLatin1StringView(c.reason)))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
    }
}

TEST(SandhiRules, EveryBuiltDictionaryHoldsThem) {
    WorkingFolder folder;
    buildSampleData(folder.path());
    const Rows rows =
        folder.files().dictionary().query(u"select RuleIndex, Ch1 from SandhiRule order by RuleIndex"_s);
    ASSERT_EQ(rows.count(), 627);
    EXPECT_EQ(rows[626][1].toString(), u"ja"_s);
}

} // namespace
} // namespace kelvara::test
