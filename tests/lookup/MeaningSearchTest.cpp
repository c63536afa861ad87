// The search by meaning through the results screen's engine, over a small dictionary: the rank
// (sense, then place in the sense, then Canon count, then stored order), whole words with accents
// and case folded, several words, the word-class list, the index query language kept out of the
// user's text, and a dictionary without the index.
#include "lookup/MeaningSearch.h"
#include "lookup/LookupTexts.h"
#include "lookup/SearchResults.h"
#include "pali/PaliText.h"
#include "storage/Schema.h"
#include "support/CasePrinter.h"
#include "support/FolderTest.h"
#include "support/MeaningDictionary.h"
#include "support/ValuePrinters.h"

namespace kelvara::test {
using namespace Qt::StringLiterals;
namespace {

struct MeaningCase : NamedCase {
    QString text;    // Unicode, as typed
    QString include; // the word-class list's text
    QStringList expected;
};

const QStringList kTeaching{u"ovāda 1"_s,  u"dhamma 1"_s, u"anusāsana 1"_s, u"anusāsanī 1"_s,
                            u"desanā 1"_s, u"sāsana 1"_s, u"dhamma 2"_s};

const MeaningCase kCases[] = {
    // first sense at its start, by Canon count (50, 10, none: then stored order); then later in the
    // first sense; then a later sense even with the largest count; within it, the earlier place
    {"rank", u"teaching"_s, u"All words"_s, kTeaching},
    {"case_of_the_text", u"TEACHING"_s, u"All words"_s, kTeaching},
    // whole words: not teacher, teaches or teaching
    {"whole_words_only", u"teach"_s, u"All words"_s, {u"vāceti 1"_s}},
    {"no_part_of_a_word", u"teachin"_s, u"All words"_s, {}},
    // Pali letters in a meaning match without accents, and with them, in any case
    {"accents_folded", u"nibbana"_s, u"All words"_s, {u"nibbuta 1"_s}},
    {"accents_typed", u"NIBBĀNA"_s, u"All words"_s, {u"nibbuta 1"_s}},
    {"long_i_folds_to_i", u"sila"_s, u"All words"_s, {u"sīlavant 1"_s}},
    {"decomposed_accent", u"si\u0304la"_s, u"All words"_s, {u"sīlavant 1"_s}},
    // several words: all must occur; the first word's place ranks
    {"all_words", u"teaching doctrine"_s, u"All words"_s, {u"dhamma 1"_s, u"dhamma 2"_s}},
    {"first_word_ranks", u"doctrine teaching"_s, u"All words"_s, {u"dhamma 2"_s, u"dhamma 1"_s}},
    {"one_word_missing", u"teaching virtuous"_s, u"All words"_s, {}},
    // the word-class list limits the rows as in the other searches
    {"include_verbs", u"teach"_s, u"Verbs"_s, {u"vāceti 1"_s}},
    {"include_nouns", u"teach"_s, u"Nouns & Adjectives"_s, {}},
    {"include_participles", u"cooled"_s, u"Participles/Verbals"_s, {u"nibbuta 1"_s}},
    // the index's query language in the text is no syntax: words only
    {"quote", u"\"advice"_s, u"All words"_s, {u"ovāda 1"_s}},
    {"unbalanced_quotes", u"advice\" OR \"teaching"_s, u"All words"_s, {}},
    {"star_is_no_prefix", u"teach*"_s, u"All words"_s, {u"vāceti 1"_s}},
    {"or_is_a_word", u"teaching OR advice"_s, u"All words"_s, {}},
    {"not_is_a_word", u"teaching NOT advice"_s, u"All words"_s, {}},
    {"and_is_a_word", u"advice AND teaching"_s, u"All words"_s, {}},
    {"minus", u"teaching -advice"_s, u"All words"_s, {u"ovāda 1"_s}},
    {"near", u"NEAR(teaching advice)"_s, u"All words"_s, {}},
    {"near_open", u"NEAR("_s, u"All words"_s, {}},
    {"column_filter", u"Meaning:advice"_s, u"All words"_s, {}},
    {"column_braces", u"{Meaning}: advice"_s, u"All words"_s, {}},
    {"caret", u"^advice"_s, u"All words"_s, {u"ovāda 1"_s}},
    {"plus_and_brackets", u"(advice + teaching)"_s, u"All words"_s, {u"ovāda 1"_s}},
    {"apostrophe_splits", u"nature's"_s, u"All words"_s, {u"dhamma 2"_s}},
    {"sql_quote", u"advice'; drop table PaliDictionary; --"_s, u"All words"_s, {}},
};

class MeaningSearchTest : public FolderTest {
protected:
    // The rows the results screen's engine loads for `text`, as "pali defn", and its messages.
    QStringList search(const QString& text, const QString& include, Messages* messages = nullptr) {
        SearchResults results(m_folder.files());
        const Messages shown = results.load({text, SearchType::Meaning, false, include});
        if (messages != nullptr) {
            *messages = shown;
        }
        QStringList entries;
        for (int row = 0; row < results.shownRows().rowCount(); ++row) {
            const DictionaryEntry entry = results.entry(row);
            entries.append(u"%1 %2"_s.arg(toDisplay(entry[DictionaryEntry::Pali].toString()))
                               .arg(entry[DictionaryEntry::Defn].toInt()));
        }
        EXPECT_EQ(results.recordCount(), entries.size());
        return entries;
    }
};

class MeaningSearchCases : public MeaningSearchTest, public ::testing::WithParamInterface<MeaningCase> {};

TEST_P(MeaningSearchCases, FindsTheEntriesInRankOrder) {
    createMeaningDictionary(m_folder);
    const MeaningCase& c = GetParam();
    Messages messages;
    EXPECT_EQ(search(c.text, c.include, &messages), c.expected);
    EXPECT_EQ(messages, Messages());
}

INSTANTIATE_TEST_SUITE_P(Cases, MeaningSearchCases, ::testing::ValuesIn(kCases), kCaseName);

// The counts are read as the index is made: a dictionary without them has its index made so.
TEST_F(MeaningSearchTest, WithoutHeadwordCountsTheStoredOrderBreaksTies) {
    createMeaningDictionary(m_folder);
    const Database dictionary = m_folder.files().dictionary();
    dictionary.execute(u"drop table HeadwordCount"_s);
    createMeaningIndex(dictionary);
    EXPECT_EQ(search(u"teaching"_s, u"All words"_s),
              (QStringList{u"anusāsana 1"_s, u"anusāsanī 1"_s, u"dhamma 1"_s, u"ovāda 1"_s, u"desanā 1"_s,
                           u"sāsana 1"_s, u"dhamma 2"_s}));
}

// Without the index, or with the FTS5 table an older build made under the same name, the search
// says it is unavailable instead of failing on the table.
TEST_F(MeaningSearchTest, ADictionaryWithoutTheIndexSaysTheSearchIsUnavailable) {
    createMeaningDictionary(m_folder, false);
    for (const bool olderIndex : {false, true}) {
        if (olderIndex) {
            m_folder.files().dictionary().execute(
                u"create virtual table MeaningWord using fts5(Meaning, content='', detail='none')"_s);
        }
        Messages messages;
        EXPECT_EQ(search(u"teaching"_s, u"All words"_s, &messages), QStringList());
        EXPECT_EQ(messages, (Messages{{texts::kMeaningUnavailable, texts::kMeaningUnavailableTitle}}));
    }
}

TEST_F(MeaningSearchTest, ATextWithoutAWordAsksForOne) {
    createMeaningDictionary(m_folder);
    for (const QString& text : {u"\""_s, u"*"_s, u" - "_s, u"()"_s, u"'"_s}) {
        Messages messages;
        EXPECT_EQ(search(text, u"All words"_s, &messages), QStringList()) << text.toStdString();
        EXPECT_EQ(messages, (Messages{{texts::kNoMeaningWords, texts::kEmptySearchTitle}}))
            << text.toStdString();
    }
}

TEST_F(MeaningSearchTest, TheIndexHoldsEveryEntry) {
    createMeaningDictionary(m_folder);
    // Every entry is found by the first word of its own meaning.
    const QStringList all = meaningDictionaryEntries();
    const Rows meanings = m_folder.files().dictionary().query(u"select Meaning from PaliDictionary"_s);
    ASSERT_EQ(meanings.count(), all.size());
    for (int row = 0; row < meanings.count(); ++row) {
        const QString firstWord = meaningWords(toDisplay(meanings[row][0].toString())).first();
        EXPECT_TRUE(search(firstWord, u"All words"_s).contains(all[row])) << all[row].toStdString();
    }
}

TEST(MeaningWords, AreFoldedRunsOfLettersAndDigits) {
    EXPECT_EQ(meaningWords(u"Nibbāna, the 3rd—\"ṬHĪ\" OR near(x*)"_s),
              (QStringList{u"nibbana"_s, u"the"_s, u"3rd"_s, u"thi"_s, u"or"_s, u"near"_s, u"x"_s}));
    EXPECT_EQ(meaningWords(u"\" * - ( ) : ^ +"_s), QStringList());
}

} // namespace
} // namespace kelvara::test
