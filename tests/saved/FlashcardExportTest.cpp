// The flashcard file's lines: each field as the grid shows it, with the characters that would split
// a card or a field made harmless, and the word class as one tag.
#include "saved/FlashcardExport.h"
#include "storage/Schema.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

namespace kelvara::test {
using namespace Qt::StringLiterals;
namespace {

const QByteArray kHeader =
    "#separator:tab\n#html:false\n#columns:Pali\tMeaning\tGrammar\tTags\n#tags column:4\n";

// SavedWord rows in select * order with the given Pali, Grammar, Meaning and InflectGroup.
Rows savedRows(const QVector<QVector<QVariant>>& cards) {
    Rows rows;
    for (const ColumnLayout& column : tableLayout(u"SavedWord"_s).columns) {
        rows.columns.append(column.name);
    }
    int id = 0;
    for (const QVector<QVariant>& card : cards) {
        rows.values.append({++id, card[0], 1, card[0], card[1], card[2], u"X"_s, card[3], QVariant(),
                            QVariant(), QVariant(), QVariant(), u"Y"_s});
    }
    return rows;
}

struct CardCase : NamedCase {
    QVector<QVariant> card; // Pali, Grammar, Meaning, InflectGroup
    QByteArray line;        // without its "\n"
};

const CardCase kCardCases[] = {
    {"plain_noun",
     {u"dhamma"_s, u"masc"_s, u"nature"_s, u"N"_s},
     "dhamma\tnature\tmasc\tkelvara Nouns_&_Adjectives"},
    {"pali_letters_in_unicode",
     {u"\u00a4\u00e0\u00f5a"_s, u"nt"_s, u"knowledge"_s, u"N"_s},
     "\xc3\xb1\xc4\x81\xe1\xb9\x87"
     "a\tknowledge\tnt\tkelvara Nouns_&_Adjectives"},
    {"verb", {u"gacchati"_s, u"pr"_s, u"goes"_s, u"V"_s}, "gacchati\tgoes\tpr\tkelvara Verbs"},
    {"participle_class_keeps_its_slash",
     {u"gata"_s, u"pp"_s, u"gone"_s, u"P"_s},
     "gata\tgone\tpp\tkelvara Participles/Verbals"},
    {"indeclinable",
     {u"v\u00e0"_s, u"conj"_s, u"or"_s, u"I"_s},
     "v\xc4\x81\tor\tconj\tkelvara Indeclinables"},
    {"unknown_class_stands_as_it_is", {u"x"_s, u"?"_s, u"y"_s, u"Q z"_s}, "x\ty\t?\tkelvara Q_z"},
    {"no_class_no_tag", {u"x"_s, u"?"_s, u"y"_s, u""_s}, "x\ty\t?\tkelvara"},
    {"null_grammar_is_empty", {u"x"_s, QVariant(), u"y"_s, u"I"_s}, "x\ty\t\tkelvara Indeclinables"},
    {"tab_and_breaks_become_spaces",
     {u"x"_s, u"a\tb"_s, u"one\r\ntwo\nthree\rfour\u2028five"_s, u"I"_s},
     "x\tone two three four five\ta b\tkelvara Indeclinables"},
    // A list may hold control characters from an older import: none reaches a card.
    {"control_characters_are_dropped",
     {u"x\u001by"_s, u"p\u0000p"_s, u"a\u0007b\u007fc\u009bd"_s, u"I"_s},
     "xy\tabcd\tpp\tkelvara Indeclinables"},
    {"double_quotes_are_quoted",
     {u"x"_s, u"pp"_s, u"the teaching's word, \"truth\""_s, u"I"_s},
     "x\t\"the teaching's word, \"\"truth\"\"\"\tpp\tkelvara Indeclinables"},
};

class FlashcardLineTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(FlashcardLineTest, OneLinePerSavedWord) {
    const CardCase& c = GetParam();
    EXPECT_EQ(formatFlashcards(savedRows({c.card})), kHeader + c.line + '\n');
}

INSTANTIATE_TEST_SUITE_P(Cases, FlashcardLineTest, ::testing::ValuesIn(kCardCases), kCaseName);

TEST(FlashcardFile, HeaderAloneForAnEmptyListAndRowsInTheirOrder) {
    EXPECT_EQ(formatFlashcards(savedRows({})), kHeader);
    EXPECT_EQ(
        formatFlashcards(savedRows({{u"b"_s, u"g"_s, u"m"_s, u"V"_s}, {u"a"_s, u"g"_s, u"m"_s, u"V"_s}})),
        kHeader + "b\tm\tg\tkelvara Verbs\na\tm\tg\tkelvara Verbs\n");
}

} // namespace
} // namespace kelvara::test
