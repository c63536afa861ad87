// usage over a small Canon list: the chart the usage screen holds after opening for a form, and
// after Check Sandhi Variations, with its messages.
#include "cli/CliJsonRuns.h"
#include "support/CliJson.h"
#include "support/FolderTest.h"
#include "support/ValuePrinters.h"
#include "usage/UsageTexts.h"

namespace kelvara::cli::test {
using namespace Qt::StringLiterals;
using namespace kelvara::test;
namespace {

// Each test starts from a Canon list of four forms. dhammo's seven counts go to Digha, Majjhima,
// Samyutta, Anguttara, Khuddaka, Vinaya and Abhidhamma in that order and sum to 1+2+0+3+1+0+40000
// = 40007. dhammoti gives the sandhi check a variation of dhammo to find.
class CliUsage : public FolderTest {
protected:
    void SetUp() override {
        m_folder.createCanonWord({canonRow(u"dhammo"_s, {1, 2, 0, 3, 1, 0, 40000}), canonRow(u"dhammassa"_s),
                                  canonRow(u"dhammoti"_s, {0, 0, 0, 0, 5, 0, 0}), canonRow(u"\u00e0tta"_s)},
                                 CanonIndex::IndexedAfterRows);
        m_folder.createAncillary();
    }
};

// Collects each chart row's PaliWord in order. A result without "rows" reads as an empty array, so
// it gives an empty list.
QStringList formsOf(const QJsonObject& result) {
    QStringList forms;
    for (const QJsonValue row : result.value(u"rows"_s).toArray()) {
        forms.append(row.toObject().value(u"PaliWord"_s).toString());
    }
    return forms;
}

TEST_F(CliUsage, ExactFormWithItsCountsAndTotal) {
    const QJsonObject result = runJson({u"usage"_s, u"dhammo"_s});
    EXPECT_EQ(result.value(u"word"_s).toString(), u"dhammo"_s);
    // The one row repeats dhammo's counts column by column, and Total is their sum.
    const QJsonObject expected{{u"PaliWord"_s, u"dhammo"_s}, {u"Total"_s, 40007}, {u"Digha"_s, 1},
                               {u"Majjhima"_s, 2},           {u"Samyutta"_s, 0},  {u"Anguttara"_s, 3},
                               {u"Khuddaka"_s, 1},           {u"Vinaya"_s, 0},    {u"Abhidhamma"_s, 40000}};
    EXPECT_EQ(result.value(u"rows"_s).toArray(), QJsonArray{expected});
    EXPECT_EQ(messagesOf(result), QJsonArray());
}

TEST_F(CliUsage, WordsAsTypedAndShown) {
    struct Case {
        QStringList args;
        QString word;
        QStringList forms;
    };
    // word is the spelling the result reports back, and forms are the chart rows in order.
    // --sandhi may stand before or after the word. dhamma is not in the list, so its chart is
    // empty while the word is still reported.
    const Case cases[] = {
        {{u"(dhammo)"_s}, u"dhammo"_s, {u"dhammo"_s}},
        {{u"--sandhi"_s, u"dhammo"_s}, u"dhammo"_s, {u"dhammo"_s, u"dhammoti"_s}},
        {{u"dhammo"_s, u"--sandhi"_s}, u"dhammo"_s, {u"dhammo"_s, u"dhammoti"_s}},
        {{u"aatta"_s}, u"ātta"_s, {u"ātta"_s}},               // typing codes compose
        {{u"ātta"_s}, u"ātta"_s, {u"ātta"_s}},                // Unicode letters are read back
        {{u"atta"_s, u"--sandhi"_s}, u"atta"_s, {u"ātta"_s}}, // the lengthened stem
        {{u"dhamma"_s}, u"dhamma"_s, {}},
    };
    for (const Case& c : cases) {
        // Each case's arguments follow "usage", and a failure message names the case.
        const QJsonObject result = runJson(QStringList{u"usage"_s} + c.args);
        EXPECT_EQ(result.value(u"word"_s).toString(), c.word) << c.args.join(u' ').toStdString();
        EXPECT_EQ(formsOf(result), c.forms) << c.args.join(u' ').toStdString();
    }
}

TEST_F(CliUsage, ShortWordKeepsTheExactChartAndReportsTheRefusal) {
    const QJsonObject result =
        runJsonRefused({u"usage"_s, u"ca"_s, u"--sandhi"_s}, texts::kTooShortTitle, texts::kTooShortText);
    // ca is not yet in the Canon list, so its exact chart is empty even though the refusal is
    // reported.
    EXPECT_EQ(formsOf(result), QStringList());
    EXPECT_EQ(result.value(u"word"_s).toString(), u"ca"_s);
    EXPECT_EQ(messagesOf(result), messageList({{texts::kTooShortTitle, texts::kTooShortText}}));

    // The exact chart of a short word is still shown; only the check is refused.
    m_folder.addRows(kCanonWordFile, {{u"CanonWord"_s, {{u"ca"_s, 2, 0, 0, 0, 0, 0, 0}}}});
    const CliRun text = runCaptured({u"usage"_s, u"ca"_s, u"--sandhi"_s});
    // In text mode the refused check still exits with 1 and writes nothing to stderr. The refusal
    // is printed last on stdout as "[title] text".
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.err, QString());
    EXPECT_TRUE(text.out.startsWith(u"Usage of ca\n"_s)) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(u"\nca "_s)) << text.out.toStdString();
    EXPECT_TRUE(text.out.endsWith(u"["_s + texts::kTooShortTitle + u"] "_s + texts::kTooShortText + u'\n'));
}

TEST_F(CliUsage, FlagTakesNoValueAndComesOnce) {
    // "maybe" is a second word, not the flag's value.
    for (const QStringList& args : {QStringList{u"usage"_s, u"--sandhi"_s, u"maybe"_s, u"dhammo"_s},
                                    QStringList{u"usage"_s, u"dhammo"_s, u"--sandhi"_s, u"--sandhi"_s}}) {
        const CliRun run = runCaptured(args);
        // Both a second word after the flag and a repeated flag are argument errors. They exit
        // with 2, write to stderr and print nothing.
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_EQ(run.out, QString());
    }
}

} // namespace
} // namespace kelvara::cli::test
