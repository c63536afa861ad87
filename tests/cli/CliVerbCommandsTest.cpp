// The paradigm command over the shipped sample data built into a temporary folder.
#include "support/CliJson.h"
#include "support/FolderTest.h"
#include "support/ValuePrinters.h"

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

class ParadigmCommand : public FolderTest {
protected:
    void SetUp() override { m_folder.buildSampleData(); }
    static QJsonArray finite(const QJsonObject& result, int list) {
        return result.value(u"finite"_s).toArray().at(list).toArray();
    }
    static QJsonArray person(const QJsonObject& result, int list) {
        return result.value(u"persons"_s).toArray().at(list).toArray();
    }
};

TEST_F(ParadigmCommand, ShowsTheOpeningWithItsSelectionAndConjugation) {
    const QJsonObject result = runJson({"paradigm", "gacchati", "1"});
    EXPECT_EQ(result.value(u"finite"_s).toArray().size(), 30);
    EXPECT_EQ(result.value(u"participles"_s).toArray().size(), 25);
    EXPECT_EQ(result.value(u"persons"_s).toArray().size(), 6);
    EXPECT_EQ(finite(result, 0), QJsonArray{u"gacchati"_s});
    EXPECT_EQ(finite(result, 4), QJsonArray{u"gaccheyya"_s}); // derived
    EXPECT_EQ(result.value(u"participles"_s).toArray().at(1).toArray(), QJsonArray{u"gacchanta"_s});
    EXPECT_EQ(result.value(u"indeterminate"_s).toArray(), QJsonArray{u"gacche"_s});
    EXPECT_EQ(result.value(u"selected"_s).toObject(), (QJsonObject{{u"list"_s, 0}, {u"row"_s, 0}}));
    EXPECT_EQ(result.value(u"caption"_s).toString(), u"Verb Conjugated: Active, Present"_s);
    EXPECT_EQ(person(result, 4), QJsonArray{u"gacchāmi"_s});
    EXPECT_EQ(messagesOf(result), QJsonArray());
}

TEST_F(ParadigmCommand, ConjugateAndSaveActAsOnTheScreen) {
    const QJsonObject result =
        runJson({"paradigm", "pacati", "1", "--conjugate", "9", "0", "--save", "4", "1"});
    EXPECT_EQ(result.value(u"selected"_s).toObject(), (QJsonObject{{u"list"_s, 9}, {u"row"_s, 0}}));
    EXPECT_EQ(result.value(u"caption"_s).toString(), u"Verb Conjugated: Passive, Future"_s);
    EXPECT_EQ(person(result, 4), (QJsonArray{u"paccissāmi"_s, u"(paccissaṃ)"_s}));
    EXPECT_EQ(messagesOf(result), messageList({{u"Word added"_s, u"(paccissa.m) added"_s}}));
    const QJsonArray saved = runJson({"saved", "list"}).value(u"rows"_s).toArray();
    ASSERT_EQ(saved.size(), 1);
    const QJsonObject row = saved[0].toObject();
    EXPECT_EQ(row.value(u"Pali"_s).toString(), u"(paccissaṃ)"_s);
    // The passive present entry gives the data.
    EXPECT_EQ(row.value(u"Meaning"_s).toString(),
              u"[Passive Future 1st pers sing.] is cooked; is tormented"_s);
    EXPECT_EQ(row.value(u"InflectInfo"_s).toString(), u"pa.pres.a"_s);
}

TEST_F(ParadigmCommand, UndeterminedAndIrregularEntriesAndRefusedArguments) {
    // An undetermined form has no list: nothing is selected or conjugated, and nothing reported.
    const QJsonObject undetermined = runJson({"paradigm", "gacche", "1"});
    EXPECT_TRUE(undetermined.value(u"selected"_s).isNull());
    EXPECT_EQ(undetermined.value(u"caption"_s).toString(), u"Verb conjugated:"_s);
    EXPECT_EQ(messagesOf(undetermined), QJsonArray());
    // An irregular verb conjugated from its whole forms at opening; a form of it saved.
    const QJsonObject atthi = runJson({"paradigm", "atthi", "1", "--save", "0", "0"});
    EXPECT_EQ(messagesOf(atthi), messageList({{u"Word added"_s, u"atthi added"_s}}));
    // A list without forms cannot be chosen; an entry that does not exist is an error.
    const CliRun run = runCaptured({"paradigm", "gacchati", "1", "--conjugate", "5", "0"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(u"list 5 holds no forms"_s)) << run.err.toStdString();
    const CliRun missing = runCaptured({"paradigm", "gacchati", "9"});
    EXPECT_NE(missing.exitCode, 0);
}

} // namespace
} // namespace kelvara::cli::test
