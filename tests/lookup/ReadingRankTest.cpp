/*
 * Tests rankByReadings, which reorders a vector of FormOf rows in place, and doubtfulAlternative,
 * which is given rows already ranked and returns an int, -1 when no second reading is named. Row
 * holds one dictionary entry's fields plus its estimated share and prior; formOf and rowsOf turn
 * literal tables of Rows into FormOf vectors, and ranked turns the reordered result into "pali
 * defn" keys so each case compares one string list.
 */
#include "lookup/ReadingRank.h"

#include <gtest/gtest.h>

using namespace kelvara;

namespace {

struct Row {
    const char* pali;
    int defn;
    const char* grammar;
    const char* meaning;
    double share;
    // Defaults to 0.0, so a case gives only the share unless it is about the entry's own
    // occurrences, as in the punàti case.
    double prior = 0.0;
};

// Only Pali, Defn, Grammar and Meaning are filled in; the text fields are read as UTF-8 from the
// literals.
FormOf formOf(const Row& row) {
    FormOf form;
    form.entry[DictionaryEntry::Pali] = QString::fromUtf8(row.pali);
    form.entry[DictionaryEntry::Defn] = row.defn;
    form.entry[DictionaryEntry::Grammar] = QString::fromUtf8(row.grammar);
    form.entry[DictionaryEntry::Meaning] = QString::fromUtf8(row.meaning);
    form.share = row.share;
    form.prior = row.prior;
    return form;
}

QVector<FormOf> rowsOf(std::initializer_list<Row> rows) {
    QVector<FormOf> forms;
    for (const Row& row : rows) {
        forms.append(formOf(row));
    }
    return forms;
}

// Takes the rows by value so rankByReadings reorders a copy. Each key joins Pali and Defn with a
// space: "ka" and 1 give "ka 1".
QStringList ranked(QVector<FormOf> rows) {
    rankByReadings(rows);
    QStringList keys;
    for (const FormOf& row : rows) {
        keys.append(row.entry[DictionaryEntry::Pali].toString() + u' ' +
                    row.entry[DictionaryEntry::Defn].toString());
    }
    return keys;
}

} // namespace

// The cases a reader of the suttas meets most, with the estimate's shares as the builder gives them.
TEST(ReadingRank, TheLikeliestReadingComesFirst) {
    // Each case names what it checks, its input rows and the expected key order. In the kàma case
    // the masc share, 60, beats the adj share, 30, so both masc senses lead, and they come out 3
    // then 4 even though the input gives 4 first.
    const struct {
        const char* what;
        QVector<FormOf> rows;
        QStringList expected;
    } cases[] = {
        {"a letter of the grammar comes after the word, whatever its share",
         rowsOf({{"va", 5, "letter, pattern a masc", "(gram) letter v", 40000},
                 {"và", 1, "ind", "or; either or", 10000},
                 {"và", 4, "ind", "(gram) or; optionally", 10000}}),
         {"và 1", "va 5", "và 4"}},
        {"the quotation particle before the numeral; a verbal ending last",
         rowsOf({{"ti", 1, "card, pattern ti card", "three (3)", 4},
                 {"ti", 3, "ve, pattern i masc", "(gram) ti; verbal ending", 0},
                 {"ti", 2, "ind, iti > ti", "(end of direct speech)", 39911}}),
         {"ti 2", "ti 1", "ti 3"}},
        {"the headword with the larger share first, one headword's entries together",
         rowsOf({{"ka", 1, "pron", "who?", 3},
                 {"kàya", 1, "masc", "body", 90},
                 {"ka", 2, "pron", "where?", 3},
                 {"kàya", 2, "masc", "group", 90}}),
         {"kàya 1", "kàya 2", "ka 1", "ka 2"}},
        {"within a headword the word class with the larger share, its senses in the dictionary's order",
         rowsOf({{"kàma", 1, "adj", "wishing", 30},
                 {"kàma", 4, "masc", "sensual pleasure", 60},
                 {"kàma", 3, "masc", "sense desire", 60},
                 {"kàma", 2, "adj", "enjoying", 30}}),
         {"kàma 3", "kàma 4", "kàma 1", "kàma 2"}},
        {"senses the estimate tells apart go by their share (ca + eva before ce + eva)",
         rowsOf({{"ceva", 1, "sandhi, ce+eva", "only if", 100},
                 {"ceva", 2, "sandhi, ca+eva", "and even", 1400}}),
         {"ceva 2", "ceva 1"}},
        {"a form the Canon lacks: the entries' own occurrences decide",
         rowsOf({{"punàti", 1, "pr", "cleans", 0, 40}, {"puna", 1, "ind", "again", 0, 9000}}),
         {"puna 1", "punàti 1"}},
        {"nothing estimated at all: the order stays",
         rowsOf({{"b", 1, "masc", "bee", 0}, {"a", 1, "masc", "ay", 0}}),
         {"b 1", "a 1"}},
        {"only grammar entries fit: they are the answer, in their own order",
         rowsOf({{"kha", 2, "letter", "(gram) letter kh", 0}, {"kha", 1, "letter", "(gram) letter kh", 40}}),
         {"kha 1", "kha 2"}},
        {"an abbreviation of a book is grammar; the text's own elision marker is not",
         rowsOf({{"pe", 2, "abbrev", "abbreviation of Petavatthu", 38000},
                 {"pàti", 3, "pr", "watches", 35},
                 {"pe", 1, "abbrev", "abbreviation of peyyàla, indicating missing repeated text", 38000}}),
         {"pe 1", "pàti 3", "pe 2"}},
    };
    // SCOPED_TRACE attaches the case's description to any failure inside this iteration.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ranked(c.rows), c.expected);
    }
}

// A second reading nearly as likely as the first is named; one far behind, another sense of the
// same word class, or a grammar entry is not.
TEST(ReadingRank, ADoubtfulSecondReadingIsNamed) {
    const struct {
        const char* what;
        QVector<FormOf> rows;
        int expected;
    } cases[] = {
        {"another headword with more than half the first's share",
         rowsOf({{"ta", 1, "pron", "that; they", 9000}, {"tumha", 1, "pron", "you", 5000}}), 1},
        {"another headword far behind",
         rowsOf({{"ta", 1, "pron", "they", 9000}, {"tumha", 1, "pron", "you", 2000}}), -1},
        {"another sense of the same class is no second reading",
         rowsOf({{"dhamma", 1, "masc", "nature", 500}, {"dhamma", 2, "masc", "quality", 500}}), -1},
        {"another word class of the same headword counts, summed over its senses",
         rowsOf({{"sati", 1, "fem", "memory", 300},
                 {"sati", 2, "fem", "mindfulness", 300},
                 {"sati", 3, "prp", "when there is", 200},
                 {"sati", 4, "prp", "when it exists", 200}}),
         2},
        {"a grammar entry is never the doubt",
         rowsOf({{"và", 1, "ind", "or", 10}, {"va", 5, "letter", "(gram) letter v", 10}}), -1},
        {"nothing estimated", rowsOf({{"a", 1, "ind", "x", 0}, {"b", 1, "ind", "y", 0}}), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case table is const and rankByReadings works in place, so each case's rows are
        // copied first; doubtfulAlternative then reads the ranked copy.
        QVector<FormOf> rows = c.rows;
        rankByReadings(rows);
        EXPECT_EQ(doubtfulAlternative(rows), c.expected);
    }
}
