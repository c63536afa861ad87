// The decline command over the shipped sample data built into a temporary folder.
#include "support/CliJson.h"
#include "support/FolderTest.h"
#include "support/ValuePrinters.h"

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

class DeclineCommand : public FolderTest {
protected:
    void SetUp() override { m_folder.buildSampleData(); }
    static QJsonArray list(const QJsonObject& result, int index) {
        return result.value(u"lists"_s).toArray().at(index).toArray();
    }
};

TEST_F(DeclineCommand, ShowsRolesGroupAndTheFortyEightLists) {
    const QJsonObject result = runJson({"decline", "kusala", "1"});
    const QJsonArray roles = result.value(u"roles"_s).toArray();
    ASSERT_EQ(roles.size(), 2);
    EXPECT_EQ(roles[0].toObject().value(u"group"_s).toString(), u"manafā"_s);
    EXPECT_EQ(roles[1].toObject().value(u"group"_s).toString(), u"--na--"_s);
    EXPECT_EQ(result.value(u"group"_s).toString(), u"manafā"_s);
    EXPECT_EQ(result.value(u"lists"_s).toArray().size(), 48);
    EXPECT_EQ(list(result, 0), QJsonArray{u"kusalo"_s});
    EXPECT_TRUE(list(result, 4).contains(u"(kusalatthaṃ)"_s));
    EXPECT_EQ(messagesOf(result), QJsonArray());
}

TEST_F(DeclineCommand, RoleAndSaveActAsOnTheScreen) {
    const QJsonObject result = runJson({"decline", "kusala", "1", "--role", "1", "--save", "24", "0"});
    EXPECT_EQ(result.value(u"group"_s).toString(), u"--na--"_s);
    EXPECT_TRUE(list(result, 0).isEmpty());
    EXPECT_EQ(messagesOf(result), messageList({{u"Word added"_s, u"kusalaani added"_s}}));
    const QJsonArray saved = runJson({"saved", "list"}).value(u"rows"_s).toArray();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].toObject().value(u"Pali"_s).toString(), u"kusalāni"_s);
    EXPECT_TRUE(saved[0].toObject().value(u"Meaning"_s).toString().startsWith(u"[neut pl nom.] "_s));
}

TEST_F(DeclineCommand, LoadsWhateverInflectWouldDecide) {
    // An irregular noun from its whole forms; an indeclinable has no roles and no forms.
    const QJsonObject king = runJson({"decline", "raajan", "1"});
    EXPECT_FALSE(list(king, 0).isEmpty());
    const QJsonObject here = runJson({"decline", "idha", "1"});
    EXPECT_EQ(here.value(u"roles"_s).toArray().size(), 0);
    EXPECT_EQ(messagesOf(here), messageList({{u"Sorry"_s, u"Sorry coding problem with this one: adv"_s}}));
}

TEST_F(DeclineCommand, BadArgumentsAreUsageErrors) {
    const QStringList bad[] = {
        {"decline", "kusala", "1", "--role", "2"},       // two roles: 0 and 1
        {"decline", "kusala", "1", "--save", "48", "0"}, // lists are 0..47
        {"decline", "kusala", "1", "--save", "0", "1"},  // list 0 holds one form
        {"decline", "kusala", "1", "--save", "0"},       // needs two values
        {"decline", "kusala", "9"},                      // no such entry
        {"decline", "kusala"},
    };
    for (const QStringList& args : bad) {
        const CliRun run = runCaptured(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    EXPECT_EQ(runJson({"saved", "list"}).value(u"rows"_s).toArray().size(), 0);
}

} // namespace
} // namespace kelvara::cli::test
