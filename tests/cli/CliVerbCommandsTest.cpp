// The paradigm command over the shipped sample data built into a temporary folder.
#include "support/CliJson.h"
#include "support/FolderTest.h"
#include "support/SampleData.h"
#include "support/ValuePrinters.h"

#include <QFile>
#include <QSet>

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

// Builds the sample data into the test folder before each test. finite and person return the forms
// of list `list` under "finite" and "persons". An index past the end reads as an empty array.
class ParadigmCommand : public FolderTest {
protected:
    void SetUp() override { buildSampleData(m_folder.path()); }
    static QJsonArray finite(const QJsonObject& result, int list) {
        return result.value(u"finite"_s).toArray().at(list).toArray();
    }
    static QJsonArray person(const QJsonObject& result, int list) {
        return result.value(u"persons"_s).toArray().at(list).toArray();
    }
};

TEST_F(ParadigmCommand, ShowsTheOpeningWithItsSelectionAndConjugation) {
    // The third argument picks the entry. An entry number the data lacks is refused (see the "9"
    // case below).
    const QJsonObject result = runJson({"paradigm", "gacchati", "1"});
    // 30 finite lists, 25 participle lists and 6 person lists; the range messages below use the
    // same bounds (0..29, 0..5).
    EXPECT_EQ(result.value(u"finite"_s).toArray().size(), 30);
    EXPECT_EQ(result.value(u"participles"_s).toArray().size(), 25);
    EXPECT_EQ(result.value(u"persons"_s).toArray().size(), 6);
    EXPECT_EQ(finite(result, 0), QJsonArray{u"gacchati"_s});
    // List 4 holds a form the screen derives, not one taken from the dictionary.
    EXPECT_EQ(finite(result, 4), QJsonArray{u"gaccheyya"_s}); // derived
    EXPECT_EQ(result.value(u"participles"_s).toArray().at(1).toArray(), QJsonArray{u"gacchanta"_s});
    EXPECT_EQ(result.value(u"indeterminate"_s).toArray(), QJsonArray{u"gacche"_s});
    // Opening selects the entry's own form at list 0, row 0, and conjugates it.
    EXPECT_EQ(result.value(u"selected"_s).toObject(), (QJsonObject{{u"list"_s, 0}, {u"row"_s, 0}}));
    EXPECT_EQ(result.value(u"caption"_s).toString(), u"Verb Conjugated: Active, Present"_s);
    EXPECT_EQ(person(result, 4), QJsonArray{u"gacchāmi"_s});
    EXPECT_EQ(messagesOf(result), QJsonArray());
}

TEST_F(ParadigmCommand, ConjugateAndSaveActAsOnTheScreen) {
    // --conjugate selects list 9 row 0 and conjugates it, and --save then saves person 4 row 1.
    // The options run in that order, so the save sees the passive future persons.
    const QJsonObject result =
        runJson({"paradigm", "pacati", "1", "--conjugate", "9", "0", "--save", "4", "1"});
    EXPECT_EQ(result.value(u"selected"_s).toObject(), (QJsonObject{{u"list"_s, 9}, {u"row"_s, 0}}));
    EXPECT_EQ(result.value(u"caption"_s).toString(), u"Verb Conjugated: Passive, Future"_s);
    EXPECT_EQ(person(result, 4), (QJsonArray{u"paccissāmi"_s, u"(paccissaṃ)"_s}));
    EXPECT_EQ(messagesOf(result), messageList({{u"Word added"_s, u"(paccissa.m) added"_s}}));
    // A separate "saved list" run reads the same folder, so the save was written to disk and not
    // only held in the first run.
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
    // An undetermined form belongs to no finite list, so "selected" is null and the caption names
    // no voice or tense.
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

// --counts covers the finite, participle, undetermined and person forms, after --conjugate too, and
// changes nothing else.
TEST_F(ParadigmCommand, CountsCoverEveryListOfTheScreen) {
    // Replaces the Canon list with three attested forms. gacchati totals 1000+200+30+4 = 1234.
    ASSERT_TRUE(QFile::remove(m_folder.filePath(kCanonWordFile)));
    m_folder.createCanonWord({canonRow(u"gacchati"_s, {1000, 200, 30, 4, 0, 0, 0}),
                              canonRow(u"gata"_s, {5, 0, 0, 0, 0, 0, 0}),
                              canonRow(u"agam\u00e0si"_s, {7, 0, 0, 0, 0, 0, 0})},
                             CanonIndex::Plain);
    for (const QStringList& args : {QStringList{"paradigm", "gacchati", "1"},
                                    QStringList{"paradigm", "gacchati", "1", "--conjugate", "2", "0"}}) {
        const QJsonObject plain = runJson(args);
        QJsonObject counted = runJson(args + QStringList{"--counts"});
        // take removes "counts", so the equality below proves --counts adds that one key and
        // changes nothing else.
        const QJsonObject counts = counted.take(u"counts"_s).toObject();
        EXPECT_EQ(counted, plain);
        QSet<QString> forms;
        for (const QString& key : {u"finite"_s, u"participles"_s, u"persons"_s}) {
            for (const QJsonValue list : plain.value(key).toArray()) {
                for (const QJsonValue form : list.toArray()) {
                    forms.insert(form.toString());
                }
            }
        }
        for (const QJsonValue form : plain.value(u"indeterminate"_s).toArray()) {
            forms.insert(form.toString());
        }
        const QStringList keys = counts.keys();
        // The counted forms are exactly the forms shown in the finite, participle, person and
        // undetermined lists, with no extra or missing key.
        EXPECT_EQ(QSet<QString>(keys.cbegin(), keys.cend()), forms);
        // Any form not listed here has no Canon row and must count 0.
        const QHash<QString, qint64> stored{{u"gacchati"_s, 1234}, {u"gata"_s, 5}, {u"agamāsi"_s, 7}};
        for (const QString& form : {u"gacchati"_s, u"gata"_s, u"agamāsi"_s, u"gacche"_s}) {
            EXPECT_TRUE(forms.contains(form)) << form.toStdString();
        }
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
            // The -1 default makes a missing or non-integer count fail instead of passing as 0.
            EXPECT_EQ(it.value().toInteger(-1), stored.value(it.key(), 0)) << it.key().toStdString();
        }
    }
    // The forms Conjugate brings are counted too.
    const QJsonObject conjugated =
        runJson({"paradigm", "gacchati", "1", "--conjugate", "2", "0", "--counts"});
    // agamā appears only after conjugating list 2. It is not in the Canon list, so it counts 0.
    EXPECT_EQ(conjugated.value(u"counts"_s).toObject().value(u"agamā"_s).toInteger(-1), 0);
}

// A list, person or row the screen does not have is refused before anything is conjugated or saved.
TEST_F(ParadigmCommand, OutOfRangeListsPersonsAndRowsAreRefusedAndSaveNothing) {
    // Each case gives the exact stderr line. 2147483648 is one past the largest int, so it must
    // get the same range message rather than wrap or be read as some other number.
    const struct {
        QStringList args;
        QString error; // the line on stderr after "kelvara-cli: "
    } cases[] = {
        // finite lists are 0..29
        {{"paradigm", "gacchati", "1", "--conjugate", "30", "0"},
         u"--conjugate LIST must be a whole number from 0 to 29, not '30'"_s},
        {{"paradigm", "gacchati", "1", "--conjugate", "-1", "0"},
         u"--conjugate LIST must be a whole number from 0 to 29, not '-1'"_s},
        {{"paradigm", "gacchati", "1", "--conjugate", "2147483648", "0"},
         u"--conjugate LIST must be a whole number from 0 to 29, not '2147483648'"_s},
        // list 0 holds one form
        {{"paradigm", "gacchati", "1", "--conjugate", "0", "1"},
         u"--conjugate ROW must be a whole number from 0 to 0, not '1'"_s},
        {{"paradigm", "gacchati", "1", "--conjugate", "29", "0"}, u"--conjugate: list 29 holds no forms"_s},
        // person lists are 0..5; the opening conjugation gives person 4 one form
        {{"paradigm", "gacchati", "1", "--save", "6", "0"},
         u"--save LIST must be a whole number from 0 to 5, not '6'"_s},
        {{"paradigm", "gacchati", "1", "--save", "4", "1"},
         u"--save ROW must be a whole number from 0 to 0, not '1'"_s},
        {{"paradigm", "gacchati", "1", "--save", "4", "-1"},
         u"--save ROW must be a whole number from 0 to 0, not '-1'"_s},
    };
    for (const auto& c : cases) {
        const CliRun run = runCaptured(c.args);
        // Every refusal exits with 2 and prints nothing on stdout; stderr is exactly the prefixed
        // message and a newline.
        EXPECT_EQ(run.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, u"kelvara-cli: "_s + c.error + u'\n');
    }
    // Three of the cases use --save, and none of them left a saved row.
    EXPECT_EQ(runJson({"saved", "list"}).value(u"rows"_s).toArray().size(), 0);
}

} // namespace
} // namespace kelvara::cli::test
