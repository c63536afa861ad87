// The sandhi check through the ending index of CanonWord against the plain statement it stands
// for. On a small Canon list holding the forms such a look-up could get wrong (capital letters, a
// lengthened first vowel, niggahita tails, LIKE wildcards, endings longer than the index's key, a
// NUL inside a form, a count that is not a whole number), the rows the check leaves in
// CanonWordFound, in order and column by column, and its chart equal those that sandhiQuery(), read
// by scanning the table, gives through fillCanonWordFound.
#include "storage/DatabaseError.h"
#include "storage/Schema.h"
#include "support/CasePrinter.h"
#include "support/FixtureFolder.h"
#include "usage/UsageCheck.h"

#include <gtest/gtest.h>

namespace kelvara::test {
using namespace Qt::StringLiterals;
namespace {

// CSX+: à ã å are the long vowels, ü the niggahita, ¤ the palatal nasal.
const QVector<CanonRow>& canonRows() {
    static const QVector<CanonRow> rows{
        canonRow(u"dhammassa"_s), canonRow(u"dhammo"_s, {1, 2, 0, 3, 1, 0, 0}),
        canonRow(u"saddhammo"_s, {0, 0, 4, 0, 0, {}, 0}), canonRow(u"dhammoti"_s), canonRow(u"dhamm"_s),
        canonRow(u"dhammadhammo"_s), canonRow(u"dhammodhamma"_s),
        canonRow(u"Dhammo"_s),    // a capital: found by LIKE's folding, judged from position 0
        canonRow(u"Saddhammo"_s), // a capital, and the stem itself
        canonRow(u"DHAMMOTI"_s),
        canonRow(u"dhammo\u0000ti"_s), // LIKE and the key stop at the NUL, the filter reads on
        canonRow(u"dhamma\u00fc"_s, {0, 0, 0, 0, 0, 0, 9}), canonRow(u"dhammanti"_s),
        canonRow(u"dhamma\u00a4ca"_s), canonRow(u"dhammampi"_s), canonRow(u"dhamma\u00fcti"_s),
        canonRow(u"saddhamma\u00fc"_s), canonRow(u"atta"_s, {40000, 30000, 1, 0, 0, 0, 0}),
        canonRow(u"\u00e0tta"_s), canonRow(u"\u00e0tt\u00e0ti"_s), canonRow(u"anatta"_s),
        canonRow(u"att\u00e0tta"_s), // ends in the lengthened stem, but holds the short one first
        canonRow(u"\u00e0ttan"_s), canonRow(u"att"_s), canonRow(u"ito"_s, {{}, 1, {}, 2, {}, {}, {}}),
        canonRow(u"\u00e3to"_s), canonRow(u"pitito"_s), canonRow(u"itoti"_s), canonRow(u"dhmo"_s),
        canonRow(u"dh_mmo"_s), canonRow(u"dh_mmoti"_s), canonRow(u"caa"_s),
        canonRow(u"caaca"_s), // "ca" + "aca", whose last "ca" leaves no tail
        canonRow(u"vacaaca"_s), canonRow(u"Gata"_s), canonRow(u"gata"_s), canonRow(u"gataa"_s),
        // Endings of 16 letters and more: the index's key holds 16.
        canonRow(u"anuttara\u00fcsamm\u00e0sambodhi\u00fc"_s),
        canonRow(u"anuttara\u00fcsamm\u00e0sambodhinti"_s),
        canonRow(u"parama\u00fcsamm\u00e0sambodhi\u00fc"_s), // the same last 16 letters
        canonRow(u"samm\u00e0sambodhiya\u00fc"_s), canonRow(u"samm\u00e0sambodhiyanti"_s),
        canonRow(u"asamm\u00e0sambodhiya\u00fc"_s),
        canonRow(u"kamm\u00e0sambodhiyanti"_s),         // the same last 16 letters as sammàsambodhiyanti
        canonRow(u"kusalo"_s, {2.5, 0, 0, 0, 0, 0, 0}), // a count SQLite would copy as it stands
        canonRow(u"akusalo"_s), canonRow(u"sabban"_s), canonRow(u"aca"_s),
        canonRow(u"acaca"_s), // ends in "aca" and in "ac" + "aca": in two ranges of the word aca
    };
    return rows;
}

struct EndingCase : NamedCase {
    QString word;
    bool byEnding; // sandhiQueryFor() answers through the ending index
    bool copied;   // SQLite copies the rows
    QStringList forms;
};

const EndingCase kEndingCases[] = {
    {"dhammo",
     u"dhammo"_s,
     true,
     true,
     {u"dhammo"_s, u"saddhammo"_s, u"dhammoti"_s, u"dhammadhammo"_s, u"Saddhammo"_s}},
    {"niggahita_tails",
     u"dhamma\u00fc"_s,
     true,
     true,
     {u"dhamma\u00fc"_s, u"dhammanti"_s, u"dhamma\u00a4ca"_s, u"dhammampi"_s, u"saddhamma\u00fc"_s}},
    {"long_first_vowel",
     u"atta"_s,
     true,
     true,
     {u"atta"_s, u"\u00e0tta"_s, u"\u00e0tt\u00e0ti"_s, u"anatta"_s}},
    {"three_letters", u"ito"_s, true, true, {u"ito"_s, u"\u00e3to"_s, u"pitito"_s, u"itoti"_s}},
    {"stem_again_in_the_tail", u"caa"_s, true, true, {u"caa"_s}},
    {"nested_endings", u"aca"_s, true, true, {u"caaca"_s, u"vacaaca"_s, u"aca"_s, u"acaca"_s}},
    {"capital_judged_from_position_zero", u"gataa"_s, true, true, {u"Gata"_s, u"gataa"_s}},
    {"capital_in_the_stem", u"Gataa"_s, false, false, {u"gata"_s}},
    {"percent_wildcard", u"dh%mo"_s, false, false, {u"dhmo"_s}},
    {"underscore_wildcard", u"dh_mmo"_s, false, false, {u"dh_mmo"_s, u"dh_mmoti"_s}},
    {"endings_longer_than_the_key",
     u"anuttara\u00fcsamm\u00e0sambodhi\u00fc"_s,
     true,
     true,
     {u"anuttara\u00fcsamm\u00e0sambodhi\u00fc"_s, u"anuttara\u00fcsamm\u00e0sambodhinti"_s}},
    {"endings_either_side_of_the_key",
     u"samm\u00e0sambodhiya\u00fc"_s,
     true,
     true,
     {u"samm\u00e0sambodhiya\u00fc"_s, u"samm\u00e0sambodhiyanti"_s, u"asamm\u00e0sambodhiya\u00fc"_s}},
    {"count_not_a_whole_number", u"kusalo"_s, true, false, {u"kusalo"_s, u"akusalo"_s}},
    {"last_letter_outside_the_table", u"sabban"_s, false, false, {}},
    {"nothing_found", u"khuddaka"_s, true, true, {}},
};

using EndingParam = std::tuple<CanonIndex, EndingCase>;

class SandhiByEnding : public ::testing::TestWithParam<EndingParam> {
protected:
    void SetUp() override {
        m_folder.createCanonWord(canonRows(), std::get<0>(GetParam()));
        m_folder.createAncillary();
    }
    // CanonWordFound with its rowids, in its stored order.
    Rows foundRows() const {
        return m_folder.files().ancillary().query(u"select rowid, * from CanonWordFound"_s);
    }
    FixtureFolder m_folder;
};

void expectSameRows(const Rows& found, const Rows& expected, const char* what) {
    EXPECT_EQ(found.columns, expected.columns) << what;
    ASSERT_EQ(found.count(), expected.count()) << what;
    for (int row = 0; row < found.count(); ++row) {
        ASSERT_EQ(found[row].size(), expected[row].size()) << what;
        for (qsizetype column = 0; column < found[row].size(); ++column) {
            const QVariant& a = found[row][column];
            const QVariant& b = expected[row][column];
            EXPECT_TRUE(a.isNull() == b.isNull() && a.typeId() == b.typeId() && a == b)
                << what << ", row " << row << ", " << expected.columns[column].toStdString() << ": "
                << a.toString().toStdString() << " instead of " << b.toString().toStdString();
        }
    }
}

TEST_P(SandhiByEnding, LeavesThePlainStatementsRows) {
    const EndingCase& c = std::get<1>(GetParam());
    const DataFiles files = m_folder.files();
    UsageCheck reference(files, c.word);
    reference.fillCanonWordFound(reference.sandhiQuery(), true);
    const Rows expected = foundRows();
    const Rows expectedChart = reference.chart();
    // Another chart in between, so that rows the check failed to write cannot pass for its own.
    UsageCheck(files, u"dhammassa"_s).countExactForm();
    ASSERT_EQ(canonWordFoundForms(files), QStringList{u"dhammassa"_s});

    UsageCheck check(files, c.word);
    ASSERT_TRUE(check.checkSandhiVariations().isEmpty());
    EXPECT_EQ(check.sandhiRowsCopied(), c.copied);
    expectSameRows(foundRows(), expected, "CanonWordFound");
    expectSameRows(check.chart(), expectedChart, "chart");
    EXPECT_EQ(canonWordFoundForms(files), c.forms);
    const Database canon = files.canonWord();
    EXPECT_EQ(check.sandhiQueryFor(canon).sql.contains(canonWordEndingKey()), c.byEnding);
}

INSTANTIATE_TEST_SUITE_P(Words, SandhiByEnding,
                         ::testing::Combine(::testing::Values(CanonIndex::IndexedAfterRows,
                                                              CanonIndex::IndexedBeforeRows),
                                            ::testing::ValuesIn(kEndingCases)),
                         [](const ::testing::TestParamInfo<EndingParam>& test) {
                             return std::string(std::get<0>(test.param) == CanonIndex::IndexedAfterRows
                                                    ? "AfterRows_"
                                                    : "BeforeRows_") +
                                    std::get<1>(test.param).name;
                         });

// A count that is neither a number nor null stops the check as it stops the plain fill, with the
// form named, and leaves the chart as it was.
TEST(SandhiByEndingCounts, TextCountIsRefusedAsThePlainFillRefusesIt) {
    FixtureFolder folder;
    folder.createCanonWord({canonRow(u"kusalo"_s, {u"many"_s, 0, 0, 0, 0, 0, 0}), canonRow(u"akusalo"_s)},
                           CanonIndex::IndexedAfterRows);
    folder.createAncillary();
    UsageCheck(folder.files(), u"akusalo"_s).countExactForm();
    UsageCheck reference(folder.files(), u"kusalo"_s);
    EXPECT_THROW(reference.fillCanonWordFound(reference.sandhiQuery(), true), DatabaseError);
    UsageCheck check(folder.files(), u"kusalo"_s);
    try {
        check.checkSandhiVariations();
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(u"kusalo"_s)) << error.message().toStdString();
    }
    EXPECT_EQ(canonWordFoundForms(folder.files()), QStringList{u"akusalo"_s});
}

// The statement goes through the index rather than reading the table: the key it repeats is the
// one the index holds.
TEST(SandhiByEndingPlan, StatementSearchesTheEndingIndex) {
    FixtureFolder folder;
    folder.createCanonWord(canonRows(), CanonIndex::IndexedAfterRows);
    const Database canon = folder.files().canonWord();
    for (const QString& word : {u"dhammo"_s, u"atta"_s, u"samm\u00e0sambodhiya\u00fc"_s}) {
        const Statement query = UsageCheck(folder.files(), word).sandhiQueryFor(canon);
        QStringList steps;
        for (const QVector<QVariant>& row :
             canon.query(u"explain query plan "_s + query.sql, query.params).values) {
            steps.append(row.last().toString());
        }
        EXPECT_FALSE(steps.filter(kCanonWordEndingIndex).isEmpty()) << steps.join(u"; "_s).toStdString();
        EXPECT_FALSE(steps.contains(u"SCAN CanonWord"_s)) << steps.join(u"; "_s).toStdString();
    }
}

} // namespace
} // namespace kelvara::test
