// The decline command over the shipped sample data built into a temporary folder.
#include "support/CliJson.h"
#include "support/FolderTest.h"
#include "support/SampleData.h"
#include "support/ValuePrinters.h"
#include "usage/UsageTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

class DeclineCommand : public FolderTest {
protected:
    void SetUp() override { buildSampleData(m_folder.path()); }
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
}

// A screen that opens on a refusal, with no form to show, is a refused run: exit 1, the messages as
// the screen shows them, and the refusal as the JSON error.
TEST_F(DeclineCommand, AScreenThatOpensOnARefusalFails) {
    const struct {
        QStringList args;
        QString title;
        QString text;
    } cases[] = {
        {{"decline", "idha", "1"}, u"Sorry"_s, u"Sorry coding problem with this one: adv"_s},
        {{"paradigm", "dhamma", "1"}, u"Data problem"_s, u"This voice not recognised: masc"_s},
    };
    for (const auto& c : cases) {
        const CliRun run = runCaptured(QStringList{u"--json"_s} + c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args.join(u' ').toStdString();
        const QJsonObject result = parseObject(run.out);
        EXPECT_EQ(messagesOf(result).first(), messageList({{c.title, c.text}}).first())
            << c.args.join(u' ').toStdString();
        EXPECT_EQ(result.value(u"error"_s).toString(), c.text);
    }
}

// --counts adds every form's Canon total and changes nothing else, in JSON and in text.
TEST_F(DeclineCommand, CountsAddEachFormsTotalAndNothingElse) {
    ASSERT_TRUE(QFile::remove(m_folder.filePath(kCanonWordFile)));
    m_folder.createCanonWord({canonRow(u"dhammo"_s, {3000, 456, 0, 0, 0, 0, 0}),
                              canonRow(u"dhammassa"_s, {2, QVariant(), 10, 0, 0, 0, 0})},
                             CanonIndex::Plain);
    const QJsonObject plain = runJson({"decline", "dhamma", "1"});
    QJsonObject counted = runJson({"decline", "dhamma", "1", "--counts"});
    const QJsonObject counts = counted.take(u"counts"_s).toObject();
    EXPECT_EQ(counted, plain);

    // One key per form of the 48 lists, each with its total.
    QSet<QString> forms;
    for (const QJsonValue list : plain.value(u"lists"_s).toArray()) {
        for (const QJsonValue form : list.toArray()) {
            forms.insert(form.toString());
        }
    }
    const QStringList keys = counts.keys();
    EXPECT_EQ(QSet<QString>(keys.cbegin(), keys.cend()), forms);
    const QHash<QString, qint64> inCanon{{u"dhammo"_s, 3456}, {u"dhammassa"_s, 12}};
    ASSERT_TRUE(forms.contains(u"dhammassa"_s));
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        EXPECT_EQ(it.value().toInteger(-1), inCanon.value(it.key(), 0)) << it.key().toStdString();
    }

    // Text: the same lines, then the counts.
    const CliRun before = runCaptured({"decline", "dhamma", "1"});
    const CliRun after = runCaptured({"decline", "dhamma", "1", "--counts"});
    EXPECT_EQ(after.exitCode, 0);
    ASSERT_TRUE(after.out.startsWith(before.out + u"Canon counts:\n"_s)) << after.out.toStdString();
    EXPECT_TRUE(
        after.out.contains(QRegularExpression(u"^dhammo +3,456$"_s, QRegularExpression::MultilineOption)))
        << after.out.toStdString();
    EXPECT_EQ(after.out.count(u'\n'), before.out.count(u'\n') + 1 + forms.size());

    // --csx names the forms as stored.
    const QJsonObject stored = runJson({"--csx", "decline", "dhamma", "1", "--counts"});
    EXPECT_EQ(stored.value(u"counts"_s).toObject().value(u"dhamma\u00fc"_s).toInteger(-1), 0);
}

TEST_F(DeclineCommand, CountsWithoutTheCanonFileAreUnavailable) {
    ASSERT_TRUE(QFile::remove(m_folder.filePath(kCanonWordFile)));
    const QJsonObject result = runJson({"decline", "dhamma", "1", "--counts"});
    EXPECT_TRUE(result.value(u"counts"_s).isNull());
    EXPECT_EQ(list(result, 0), QJsonArray{u"dhammo"_s});
    const CliRun text = runCaptured({"decline", "dhamma", "1", "--counts"});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.endsWith(texts::kCanonCountsUnavailable + u'\n')) << text.out.toStdString();
    EXPECT_FALSE(QFile::exists(m_folder.filePath(kCanonWordFile)));
}

TEST_F(DeclineCommand, BadArgumentsAreRefusedAndSaveNothing) {
    const struct {
        QStringList args;
        int exitCode;
        QString error; // the line on stderr after "kelvara-cli: "
    } cases[] = {
        // two roles: 0 and 1
        {{"decline", "kusala", "1", "--role", "2"},
         2,
         u"--role must be a whole number from 0 to 1, not '2'"_s},
        // lists are 0..47
        {{"decline", "kusala", "1", "--save", "48", "0"},
         2,
         u"--save LIST must be a whole number from 0 to 47, not '48'"_s},
        // list 0 holds one form
        {{"decline", "kusala", "1", "--save", "0", "1"},
         2,
         u"--save ROW must be a whole number from 0 to 0, not '1'"_s},
        // a list without forms says so, whatever row is asked for
        {{"decline", "dhamma", "1", "--save", "47", "0"}, 2, u"--save: list 47 holds no forms"_s},
        {{"decline", "kusala", "1", "--role", "1", "--save", "0", "0"},
         2,
         u"--save: list 0 holds no forms"_s},
        // an entry without roles has none to choose
        {{"decline", "idha", "1", "--role", "0"},
         2,
         u"--role: there is nothing to choose from, so '0' cannot be chosen"_s},
        {{"decline", "kusala", "1", "--save", "0"}, 2, u"decline: the option '--save' needs two values"_s},
        {{"decline", "kusala"},
         2,
         u"decline: missing argument (usage: kelvara-cli decline PALI DEFN [--role K] [--save LIST ROW])"_s},
        // no such entry: the data refuses it
        {{"decline", "kusala", "9"}, 1, u"no entry kusala 9 in Dictionary.mdb"_s},
    };
    for (const auto& c : cases) {
        const CliRun run = runCaptured(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, u"kelvara-cli: "_s + c.error + u'\n');
    }
    EXPECT_EQ(runJson({"saved", "list"}).value(u"rows"_s).toArray().size(), 0);
}

} // namespace
} // namespace kelvara::cli::test
