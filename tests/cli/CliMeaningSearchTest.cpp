// search --type meaning over a small dictionary: the rows and order of the results screen's
// engine, the word-class option, the printed table, and the messages of a dictionary without the
// index and of a text without a word.
#include "cli/CliJsonRuns.h"
#include "core/WordLength.h"
#include "lookup/LookupTexts.h"
#include "lookup/SearchResults.h"
#include "pali/PaliText.h"
#include "storage/Schema.h"
#include "support/CliJson.h"
#include "support/EntryBuilders.h"
#include "support/FolderTest.h"
#include "support/MeaningDictionary.h"
#include "support/ValuePrinters.h"

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

QStringList entriesOf(const QJsonObject& result) {
    QStringList entries;
    for (const QJsonValue row : result.value(u"rows"_s).toArray()) {
        entries.append(u"%1 %2"_s.arg(row.toObject().value(u"Pali"_s).toString())
                           .arg(row.toObject().value(u"Defn"_s).toInt()));
    }
    return entries;
}

using CliMeaningSearch = FolderTest;

TEST_F(CliMeaningSearch, GivesTheRowsOfTheResultsScreenInItsOrder) {
    createMeaningDictionary(m_folder);
    for (const QString& text : {u"teaching"_s, u"teach"_s, u"nibbana"_s, u"doctrine teaching"_s}) {
        SearchResults screen(m_folder.files());
        screen.load({text, SearchType::Meaning, false, u"All words"_s});
        QStringList expected;
        // As the grid shows them: Unicode Pali, and Defn.
        const QAbstractItemModel& shown = screen.shownRows();
        for (int row = 0; row < shown.rowCount(); ++row) {
            expected.append(u"%1 %2"_s.arg(shown.index(row, DictionaryEntry::Pali).data().toString())
                                .arg(shown.index(row, DictionaryEntry::Defn).data().toInt()));
        }
        const QJsonObject result = runJson({"search", "--type", "meaning", text});
        EXPECT_EQ(entriesOf(result), expected) << text.toStdString();
        EXPECT_EQ(result.value(u"count"_s), QJsonValue(static_cast<int>(expected.size())));
        EXPECT_EQ(messagesOf(result), QJsonArray());
    }
    // The rank itself, so that an empty result on both sides cannot pass.
    EXPECT_EQ(entriesOf(runJson({"search", "--type", "meaning", "teaching"})),
              (QStringList{u"ovāda 1"_s, u"dhamma 1"_s, u"anusāsana 1"_s, u"anusāsanī 1"_s, u"desanā 1"_s,
                           u"sāsana 1"_s, u"dhamma 2"_s}));
}

TEST_F(CliMeaningSearch, TakesTheWordClassAndPrintsTheTable) {
    createMeaningDictionary(m_folder);
    EXPECT_EQ(entriesOf(runJson({"search", "--type", "meaning", "--include", "Verbs", "teach"})),
              QStringList{u"vāceti 1"_s});
    EXPECT_EQ(entriesOf(runJson({"search", "--type", "meaning", "--include", "Verbs", "teaching"})),
              QStringList());
    const CliRun run = runCaptured({"search", "--type", "meaning", "advice"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, u"ovāda  1    Teaching; advice\n1 entry\n"_s);
}

// English is searched as it is typed: typing codes would make "vacuum" the Pali "vacūm" and
// "bazaar" "bazār"; Unicode stays as given, whatever the letter case.
TEST_F(CliMeaningSearch, SearchesEnglishAsTypedNotThroughTypingCodes) {
    createMeaningDictionary(m_folder);
    m_folder.addEntries({dictionaryEntry({.pali = pali(u"suñña"_s), .meaning = u"empty; a vacuum"_s}),
                         dictionaryEntry({.pali = pali(u"āpaṇa"_s), .meaning = u"shop; bazaar"_s}),
                         dictionaryEntry({.pali = pali(u"dīgha"_s), .meaning = u"long; piiling"_s})});
    createMeaningIndex(m_folder.files().dictionary());
    const struct {
        QString typed;
        QStringList expected;
    } cases[] = {
        {u"vacuum"_s, {u"suñña 1"_s}},  {u"VACUUM"_s, {u"suñña 1"_s}},    {u"bazaar"_s, {u"āpaṇa 1"_s}},
        {u"piiling"_s, {u"dīgha 1"_s}}, {u"NIBBĀNA"_s, {u"nibbuta 1"_s}}, {u"nibbāna"_s, {u"nibbuta 1"_s}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(entriesOf(runJson({"search", "--type", "meaning", c.typed})), c.expected)
            << c.typed.toStdString();
    }
    // The other searches still compose typing codes: "diigha" is dīgha.
    EXPECT_EQ(entriesOf(runJson({"search", "--type", "exact", "diigha"})), QStringList{u"dīgha 1"_s});
}

TEST_F(CliMeaningSearch, SaysWhenTheDictionaryHasNoIndex) {
    createMeaningDictionary(m_folder, false);
    const QJsonObject result = runJson({"search", "--type", "meaning", "teaching"});
    EXPECT_EQ(result.value(u"count"_s), QJsonValue(0));
    EXPECT_EQ(messagesOf(result),
              messageList({{texts::kMeaningUnavailableTitle, texts::kMeaningUnavailable}}));
}

TEST_F(CliMeaningSearch, ReadsQuerySyntaxAsWordsOrNothing) {
    createMeaningDictionary(m_folder);
    QJsonObject result = runJson({"search", "--type", "meaning", "\"*\" -- NEAR("});
    EXPECT_EQ(entriesOf(result), QStringList{});
    EXPECT_EQ(messagesOf(result), QJsonArray());
}

// English may be longer than a Pali word: a phrase of more than 200 letters is searched, and only a
// text too long to be found is refused, in words about meanings, not about Pali words.
TEST_F(CliMeaningSearch, LongEnglishIsSearchedAndOnlyTooMuchIsRefused) {
    createMeaningDictionary(m_folder);
    const QString phrase = QStringList(60, u"teaching"_s).join(u' ');
    ASSERT_GT(phrase.size(), kMaxWordLength);
    const QJsonObject result = runJson({"search", "--type", "meaning", phrase});
    EXPECT_EQ(messagesOf(result), QJsonArray());
    EXPECT_GT(result.value(u"count"_s).toInt(), 0);
    EXPECT_EQ(expectJsonError({"search", "--type", "meaning", QString(kMaxMeaningSearchLength + 1, u'a')}, 1),
              texts::kMeaningTooLongText);
}

} // namespace
} // namespace kelvara::cli::test
