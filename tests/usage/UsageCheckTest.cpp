// The usage engine over small CanonWord fixtures: the state derived from the handed-over word, the
// exact count, the sandhi check with its filter, and the same results with and without the trigram
// and ending indexes.
#include "usage/UsageCheck.h"
#include "storage/Schema.h"
#include "support/CasePrinter.h"
#include "support/FixtureFolder.h"
#include "usage/UsageTexts.h"

#include <gtest/gtest.h>

namespace kelvara::test {
using namespace Qt::StringLiterals;
namespace {

// ---- the state derived from the word handed to the usage screen ----

struct StateCase : NamedCase {
    QString given;
    QString word, first, last, stem, middle;
    bool longFirst;
    QString longLetter;
};

const StateCase kStateCases[] = {
    {"plain", u"dhammo"_s, u"dhammo"_s, u"d"_s, u"o"_s, u"dhamm"_s, u"hamm"_s, false, {}},
    {"blanks_trimmed", u"  dhammo \t"_s, u"dhammo"_s, u"d"_s, u"o"_s, u"dhamm"_s, u"hamm"_s, false, {}},
    {"brackets_removed",
     u"(dhamma\u00fc)"_s,
     u"dhamma\u00fc"_s,
     u"d"_s,
     u"\u00fc"_s,
     u"dhamma"_s,
     u"hamma"_s,
     false,
     {}},
    {"blanks_then_brackets", u" (dhammo) "_s, u"dhammo"_s, u"d"_s, u"o"_s, u"dhamm"_s, u"hamm"_s, false, {}},
    {"open_bracket_drops_last_letter",
     u"(dhammo"_s,
     u"dhamm"_s,
     u"d"_s,
     u"m"_s,
     u"dham"_s,
     u"ham"_s,
     false,
     {}},
    {"closing_bracket_alone_stays",
     u"dhammo)"_s,
     u"dhammo)"_s,
     u"d"_s,
     u")"_s,
     u"dhammo"_s,
     u"hammo"_s,
     false,
     {}},
    {"short_a", u"atta"_s, u"atta"_s, u"a"_s, u"a"_s, u"att"_s, u"tt"_s, true, u"\u00e0"_s},
    {"short_i", u"ito"_s, u"ito"_s, u"i"_s, u"o"_s, u"it"_s, u"t"_s, true, u"\u00e3"_s},
    {"short_u", u"udaka\u00fc"_s, u"udaka\u00fc"_s, u"u"_s, u"\u00fc"_s, u"udaka"_s, u"daka"_s, true,
     u"\u00e5"_s},
    {"capital_a_is_not_short_a", u"Atta"_s, u"Atta"_s, u"A"_s, u"a"_s, u"Att"_s, u"tt"_s, false, {}},
    {"long_first_vowel",
     u"\u00e0tta"_s,
     u"\u00e0tta"_s,
     u"\u00e0"_s,
     u"a"_s,
     u"\u00e0tt"_s,
     u"tt"_s,
     false,
     {}},
    {"two_letters", u"ca"_s, u"ca"_s, u"c"_s, u"a"_s, u"c"_s, u""_s, false, {}},
    {"one_letter", u"a"_s, u"a"_s, u"a"_s, u"a"_s, u""_s, u""_s, true, u"\u00e0"_s},
    {"empty", u"   "_s, u""_s, u""_s, u""_s, u""_s, u""_s, false, {}},
    {"brackets_only", u"()"_s, u""_s, u""_s, u""_s, u""_s, u""_s, false, {}},
};

class UsageState : public ::testing::TestWithParam<StateCase> {};

TEST_P(UsageState, DerivesTheWordAndItsParts) {
    const StateCase& c = GetParam();
    const UsageWordState state = UsageWordState::derive(c.given);
    EXPECT_EQ(state.word, c.word);
    EXPECT_EQ(state.firstLetter, c.first);
    EXPECT_EQ(state.lastLetter, c.last);
    EXPECT_EQ(state.stem, c.stem);
    EXPECT_EQ(state.middle, c.middle);
    EXPECT_EQ(state.longFirst, c.longFirst);
    EXPECT_EQ(state.longFirstLetter, c.longLetter);
    EXPECT_EQ(state.altStem, QString()) << "set only by the sandhi check";
}

INSTANTIATE_TEST_SUITE_P(Words, UsageState, ::testing::ValuesIn(kStateCases), kCaseName);

// ---- isSandhiVariant on its own: the candidate table ----

TEST(SandhiCandidates, TableHoldsFortyEightCandidatesForNineLetters) {
    qsizetype count = 0;
    for (const QString& letter : candidateLastLetters()) {
        for (const QString& candidate : acceptedCandidates(letter)) {
            EXPECT_TRUE(candidate.startsWith(letter)) << candidate.toStdString();
        }
        count += acceptedCandidates(letter).size();
    }
    EXPECT_EQ(candidateLastLetters().size(), 9);
    EXPECT_EQ(count, 48);
}

// For a word "sab" + L, the form stem + tail is accepted exactly when L + tail is in L's row.
TEST(SandhiCandidates, EveryLastLetterAcceptsItsTailsAndNoOthers) {
    // Tails that some row accepts, plus some no row accepts.
    QStringList tails{u""_s, u"x"_s, u"ti"_s, u"assa"_s};
    for (const QString& letter : candidateLastLetters()) {
        for (const QString& candidate : acceptedCandidates(letter)) {
            tails.append(candidate.mid(1));
        }
    }
    for (const QString& letter : candidateLastLetters()) {
        const SandhiStems stems{u"sab"_s, {}, letter, false};
        for (const QString& tail : tails) {
            const bool expected = acceptedCandidates(letter).contains(letter + tail);
            EXPECT_EQ(isSandhiVariant(u"sab"_s + tail, stems), expected)
                << "last letter " << letter.toStdString() << ", tail '" << tail.toStdString() << "'";
        }
    }
    // No "aati": after a short final vowel, ti only follows the long one.
    EXPECT_FALSE(isSandhiVariant(u"sabati"_s, {u"sab"_s, {}, u"a"_s, false}));
    EXPECT_TRUE(isSandhiVariant(u"sab\u00e0ti"_s, {u"sab"_s, {}, u"a"_s, false}));
}

TEST(SandhiCandidates, LetterOutsideTheTableAcceptsNothing) {
    EXPECT_TRUE(acceptedCandidates(u"n"_s).isEmpty());
    for (const QString& form : {u"sabn"_s, u"sabnn"_s, u"saba"_s}) {
        EXPECT_FALSE(isSandhiVariant(form, {u"sab"_s, {}, u"n"_s, false})) << form.toStdString();
    }
}

struct VariantCase : NamedCase {
    QString word; // as handed over
    QString form;
    bool accepted;
};

const VariantCase kVariantCases[] = {
    {"dhammo_itself", u"dhammo"_s, u"dhammo"_s, true},
    {"dhammoti", u"dhammo"_s, u"dhammoti"_s, true},
    {"saddhammo_compound", u"dhammo"_s, u"saddhammo"_s, true},
    {"dhammassa_other_ending", u"dhammo"_s, u"dhammassa"_s, false},
    {"dhammadhammo_last_stem_counts", u"dhammo"_s, u"dhammadhammo"_s, true},
    {"dhammodhamma_last_stem_counts", u"dhammo"_s, u"dhammodhamma"_s, false},
    {"stem_alone_has_empty_tail", u"dhammo"_s, u"dhamm"_s, false},
    {"niggahita_as_n_before_ti", u"dhamma\u00fc"_s, u"dhammanti"_s, true},
    {"niggahita_as_palatal_nasal_before_ca", u"dhamma\u00fc"_s, u"dhamma\u00a4ca"_s, true},
    {"niggahita_as_m_before_pi", u"dhamma\u00fc"_s, u"dhammampi"_s, true},
    {"niggahita_kept_before_ti", u"dhamma\u00fc"_s, u"dhamma\u00fcti"_s, false},
    // atta: a form with att is judged after its last att, one with only àtt after that.
    {"atta_itself", u"atta"_s, u"atta"_s, true},
    {"atta_long_end", u"atta"_s, u"att\u00e0"_s, true},
    {"atta_long_first_only", u"atta"_s, u"\u00e0tta"_s, true},
    {"atta_long_first_with_ti", u"atta"_s, u"\u00e0tt\u00e0ti"_s, true},
    {"atta_long_first_other_ending", u"atta"_s, u"\u00e0ttan\u00e0"_s, false},
    {"atta_short_stem_wins_over_long", u"atta"_s, u"atto\u00e0tta"_s, false},
    {"atta_in_a_compound", u"atta"_s, u"anatta"_s, true},
    // The position-0 rule for a form holding neither stem exactly (found by LIKE's case folding):
    // the tail starts at the stem's length, one character early.
    {"folded_case_tail_from_stem_length", u"gataa"_s, u"Gata"_s, true},
    {"folded_case_with_pi", u"gataa"_s, u"Gatapi"_s, true},
    {"folded_case_rejected", u"dhammo"_s, u"Dhammo"_s, false},
    {"capital_word_has_no_long_first", u"Atta"_s, u"\u00e0tta"_s, false},
};

class SandhiVariant : public ::testing::TestWithParam<VariantCase> {};

TEST_P(SandhiVariant, JudgesTheTailAfterTheStem) {
    const VariantCase& c = GetParam();
    // The filter reads no file.
    EXPECT_EQ(UsageCheck(DataFiles(QDir::temp()), c.word).isSandhiVariant(c.form), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Forms, SandhiVariant, ::testing::ValuesIn(kVariantCases), kCaseName);

// ---- over CanonWord.mdb: the exact count and the sandhi check, with and without the index ----

// The fixture's Canon list, in its stored order.
const QVector<CanonRow>& canonRows() {
    static const QVector<CanonRow> rows{
        canonRow(u"dhammassa"_s),
        canonRow(u"dhammo"_s, {1, 2, 0, 3, 1, 0, 0}),
        canonRow(u"saddhammo"_s, {0, 0, 4, 0, 0, 0, 0}),
        canonRow(u"dhammoti"_s, {0, 0, 0, 0, 5, 0, 0}),
        canonRow(u"dhamm"_s),
        canonRow(u"dhammadhammo"_s),
        canonRow(u"Dhammo"_s),
        canonRow(u"dhamma\u00fc"_s, {0, 0, 0, 0, 0, 0, 9}),
        canonRow(u"dhamma\u00a4ca"_s),
        canonRow(u"dhammanti"_s),
        canonRow(u"atta"_s, {40000, 30000, 1, 0, 0, 0, 0}),
        canonRow(u"\u00e0tta"_s),
        canonRow(u"\u00e0ttan\u00e0"_s),
        canonRow(u"att\u00e0ti"_s),
        canonRow(u"paccatta\u00fc"_s),
        canonRow(u"ito"_s, {{}, 1, {}, 2, {}, {}, {}}),
        canonRow(u"\u00e3to"_s),
        canonRow(u"pitito"_s),
        canonRow(u"it\u00e0"_s),
        canonRow(u"dham\"mo"_s, {0, 1, 0, 0, 0, 0, 0}),
        canonRow(u"dham'mo"_s, {0, 0, 1, 0, 0, 0, 0}),
        canonRow(u"Gata"_s),
        canonRow(u"gata"_s),
        canonRow(u"gataa"_s),
        canonRow(u"sabban"_s),
    };
    return rows;
}

// How the fixture's CanonWord.mdb is made: its indexes as CanonIndex says, less the ending index
// where `ending` is false (the trigram index then answers the check, as on files made before it).
struct CanonFile {
    CanonIndex index;
    bool ending;
};

const CanonFile kCanonFiles[] = {
    {CanonIndex::Plain, false},
    {CanonIndex::IndexedAfterRows, false},
    {CanonIndex::IndexedBeforeRows, false},
    {CanonIndex::IndexedAfterRows, true},
    {CanonIndex::IndexedBeforeRows, true},
};

void createCanonFile(const FixtureFolder& folder, const QVector<CanonRow>& rows, const CanonFile& file) {
    folder.createCanonWord(rows, file.index);
    if (file.index != CanonIndex::Plain && !file.ending) {
        folder.files().canonWord().execute(u"drop index "_s + kCanonWordEndingIndex);
    }
}

// The Canon list in a working folder of its own, with an empty Ancillary.mdb.
class UsageOverCanon : public ::testing::TestWithParam<CanonFile> {
protected:
    void SetUp() override {
        createCanonFile(m_folder, canonRows(), GetParam());
        m_folder.createAncillary();
    }
    FixtureFolder m_folder;
};

std::string indexName(const ::testing::TestParamInfo<CanonFile>& info) {
    switch (info.param.index) {
    case CanonIndex::Plain:
        return "Plain";
    case CanonIndex::IndexedAfterRows:
        return info.param.ending ? "IndexedAfterRows" : "TrigramAfterRows";
    case CanonIndex::IndexedBeforeRows:
        return info.param.ending ? "IndexedBeforeRows" : "TrigramBeforeRows";
    }
    return "?";
}

TEST_P(UsageOverCanon, ExactCountCopiesTheRowWithItsTotal) {
    UsageCheck usage(m_folder.files(), u"dhammo"_s);
    EXPECT_EQ(usage.countExactForm(), 1);
    const Rows found = canonWordFound(m_folder.files());
    ASSERT_EQ(found.count(), 1);
    const QVector<QVariant> expected{u"dhammo"_s, 7, {}, 1, 2, 0, 3, 1, 0, 0};
    ASSERT_EQ(found[0].size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[0][i].isNull(), expected[i].isNull()) << found.columns[i].toStdString();
        if (!expected[i].isNull()) {
            EXPECT_EQ(found[0][i].toString(), expected[i].toString()) << found.columns[i].toStdString();
        }
    }
}

TEST_P(UsageOverCanon, ExactCountTakesTheWordAsItStands) {
    struct Case {
        QString given;
        QStringList forms;
    };
    const Case cases[] = {
        {u"(dhamma\u00fc)"_s, {u"dhamma\u00fc"_s}},
        {u"  dhammo  "_s, {u"dhammo"_s}},
        {u"(dhammo"_s, {u"dhamm"_s}},
        {u"dham\"mo"_s, {u"dham\"mo"_s}},
        {u"dham'mo"_s, {u"dham'mo"_s}},
        {u"dh_mmo"_s, {}},  // "=" has no wildcards
        {u"dhammaa"_s, {}}, // not in the list: an empty chart
        {u""_s, {}},        // an empty word finds nothing
        {u"Dhammo"_s, {u"Dhammo"_s}},
    };
    for (const Case& c : cases) {
        UsageCheck usage(m_folder.files(), c.given);
        usage.countExactForm();
        EXPECT_EQ(canonWordFoundForms(m_folder.files()), c.forms) << c.given.toStdString();
    }
}

TEST_P(UsageOverCanon, NullCountsReadAsZeroAndLargeCountsStay) {
    UsageCheck(m_folder.files(), u"ito"_s).countExactForm();
    Rows found = canonWordFound(m_folder.files());
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found[0][found.columnIndex(u"Total"_s)].toLongLong(), 3);
    EXPECT_EQ(found[0][found.columnIndex(u"Digha"_s)].toLongLong(), 0);
    EXPECT_FALSE(found[0][found.columnIndex(u"Digha"_s)].isNull());

    UsageCheck(m_folder.files(), u"atta"_s).countExactForm();
    found = canonWordFound(m_folder.files());
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found[0][found.columnIndex(u"Digha"_s)].toLongLong(), 40000);
    EXPECT_EQ(found[0][found.columnIndex(u"Total"_s)].toLongLong(), 70001);
}

TEST_P(UsageOverCanon, SecondOpeningShowsOnlyItsOwnRows) {
    UsageCheck(m_folder.files(), u"dhammo"_s).countExactForm();
    UsageCheck(m_folder.files(), u"atta"_s).countExactForm();
    EXPECT_EQ(canonWordFoundForms(m_folder.files()), QStringList{u"atta"_s});
    UsageCheck(m_folder.files(), u"nothing"_s).countExactForm();
    EXPECT_TRUE(canonWordFoundForms(m_folder.files()).isEmpty());
}

struct SandhiCase : NamedCase {
    QString word;
    QStringList forms; // the chart after the check, in the table's order
};

const SandhiCase kSandhiCases[] = {
    {"dhammo", u"dhammo"_s, {u"dhammo"_s, u"saddhammo"_s, u"dhammoti"_s, u"dhammadhammo"_s}},
    {"dhammam", u"dhamma\u00fc"_s, {u"dhamma\u00fc"_s, u"dhamma\u00a4ca"_s, u"dhammanti"_s}},
    {"atta", u"atta"_s, {u"atta"_s, u"\u00e0tta"_s, u"att\u00e0ti"_s}},
    {"ito_three_letters", u"ito"_s, {u"ito"_s, u"\u00e3to"_s, u"pitito"_s}},
    {"folded_case_position_zero", u"gataa"_s, {u"Gata"_s, u"gataa"_s}},
    {"last_letter_outside_table", u"sabban"_s, {}},
    {"bracketed", u"(dhammo)"_s, {u"dhammo"_s, u"saddhammo"_s, u"dhammoti"_s, u"dhammadhammo"_s}},
    {"wildcard_keeps_its_meaning", u"dh_mmo"_s, {}},
};

class SandhiCheck : public ::testing::TestWithParam<std::tuple<CanonFile, SandhiCase>> {
protected:
    void SetUp() override {
        createCanonFile(m_folder, canonRows(), std::get<0>(GetParam()));
        m_folder.createAncillary();
    }
    FixtureFolder m_folder;
};

TEST_P(SandhiCheck, RebuildsTheChartFromTheAcceptedForms) {
    const SandhiCase& c = std::get<1>(GetParam());
    UsageCheck usage(m_folder.files(), c.word);
    usage.countExactForm();
    EXPECT_TRUE(usage.checkSandhiVariations().isEmpty());
    EXPECT_EQ(canonWordFoundForms(m_folder.files()), c.forms);
    // Each row carries the total of its counts.
    const Rows found = canonWordFound(m_folder.files());
    for (const QVector<QVariant>& row : found.values) {
        qint64 sum = 0;
        for (int column = 3; column < row.size(); ++column) {
            sum += row[column].toLongLong();
        }
        EXPECT_EQ(row[1].toLongLong(), sum) << row[0].toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, SandhiCheck,
    ::testing::Combine(::testing::ValuesIn(kCanonFiles), ::testing::ValuesIn(kSandhiCases)),
    [](const auto& test) {
        return indexName({std::get<0>(test.param), test.index}) + "_" + std::get<1>(test.param).name;
    });

TEST_P(UsageOverCanon, ShortWordsAreRefusedAndTheChartStays) {
    for (const QString& word : {u"it"_s, u"a"_s, u""_s, u"(it)"_s}) {
        UsageCheck(m_folder.files(), u"dhammo"_s).countExactForm();
        UsageCheck usage(m_folder.files(), word);
        usage.countExactForm();
        const QStringList before = canonWordFoundForms(m_folder.files());
        const Messages messages = usage.checkSandhiVariations();
        ASSERT_EQ(messages.size(), 1) << word.toStdString();
        EXPECT_EQ(messages[0], (Message{texts::kTooShortText, texts::kTooShortTitle}));
        EXPECT_EQ(canonWordFoundForms(m_folder.files()), before) << word.toStdString();
    }
    // Three characters are enough.
    UsageCheck usage(m_folder.files(), u"ito"_s);
    EXPECT_TRUE(usage.checkSandhiVariations().isEmpty());
    EXPECT_EQ(usage.state().altStem, u"\u00e3t"_s);
}

TEST_P(UsageOverCanon, ChecksCanBeRepeated) {
    UsageCheck usage(m_folder.files(), u"dhammo"_s);
    usage.countExactForm();
    usage.checkSandhiVariations();
    const QStringList first = canonWordFoundForms(m_folder.files());
    usage.checkSandhiVariations();
    EXPECT_EQ(canonWordFoundForms(m_folder.files()), first);
    EXPECT_EQ(first.size(), 4);
}

// An index answers the check only where it holds the same rows as the plain scan: the ending
// index first, else the trigram index.
TEST_P(UsageOverCanon, IndexesAreUsedOnlyWhereTheyCanAnswer) {
    const CanonFile& file = GetParam();
    const bool trigram = file.index != CanonIndex::Plain;
    const Database canon = m_folder.files().canonWord();
    struct Case {
        QString word;
        bool byEnding;  // when the file has the ending index
        bool byTrigram; // when it has the trigram index only
    };
    const Case cases[] = {
        {u"dhammo"_s, true, true},    {u"atta"_s, true, true}, // att and àtt: three characters each
        {u"ito"_s, true, true}, // it and ãt are too short, but its endings (ito, itoti, ãto …) are not
        {u"dh_mmo"_s, false, false},  // a wildcard
        {u"dhamm%o"_s, false, false}, // a wildcard
        {u"Gataa"_s, false, true},    // a capital letter in the stem: no "ends in" patterns
    };
    for (const Case& c : cases) {
        const Statement query = UsageCheck(m_folder.files(), c.word).sandhiQueryFor(canon);
        const bool byEnding = file.ending && c.byEnding;
        EXPECT_EQ(query.sql.contains(canonWordEndingKey()), byEnding) << c.word.toStdString();
        EXPECT_EQ(query.sql.contains(UsageCheck::trigramTable()), trigram && !byEnding && c.byTrigram)
            << c.word.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Index, UsageOverCanon, ::testing::ValuesIn(kCanonFiles), indexName);

// A file with only the bare table (made by another tool) works; the indexes are a speed-up. Rows
// changed later are followed by both: by the trigram index's triggers, and by SQLite itself for the
// ending index (the trigram index answers once the ending index is dropped).
class UsageIndex : public ::testing::TestWithParam<bool> {};

TEST_P(UsageIndex, BareTableHasNoIndexesAndSchemaAddsThem) {
    const bool ending = GetParam();
    FixtureFolder folder;
    folder.createCanonWord({canonRow(u"dhammo"_s)}, CanonIndex::Plain);
    folder.createAncillary();
    const Database canon = folder.files().canonWord();
    EXPECT_FALSE(canon.hasTable(UsageCheck::trigramTable()));
    EXPECT_FALSE(canon.hasIndex(kCanonWordEndingIndex));
    createIndexes(canon, kCanonWordFile);
    EXPECT_TRUE(canon.hasTable(UsageCheck::trigramTable()));
    EXPECT_TRUE(canon.hasIndex(kCanonWordEndingIndex));
    if (!ending) {
        canon.execute(u"drop index "_s + kCanonWordEndingIndex);
    }
    canon.execute(u"update CanonWord set PaliWord = 'dhammoti' where PaliWord = 'dhammo'"_s);
    canon.execute(u"insert into CanonWord values ('saddhammo', 1, 0, 0, 0, 0, 0, 0)"_s);
    UsageCheck usage(folder.files(), u"dhammo"_s);
    const QString sql = usage.sandhiQueryFor(canon).sql;
    ASSERT_TRUE(sql.contains(ending ? canonWordEndingKey() : UsageCheck::trigramTable()));
    usage.checkSandhiVariations();
    EXPECT_EQ(usage.sandhiRowsCopied(), ending);
    EXPECT_EQ(canonWordFoundForms(folder.files()), (QStringList{u"dhammoti"_s, u"saddhammo"_s}));
    canon.execute(u"delete from CanonWord where PaliWord = 'dhammoti'"_s);
    usage.checkSandhiVariations();
    EXPECT_EQ(canonWordFoundForms(folder.files()), QStringList{u"saddhammo"_s});
}

INSTANTIATE_TEST_SUITE_P(Index, UsageIndex, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& test) {
                             return test.param ? "EndingIndex" : "TrigramIndex";
                         });

} // namespace
} // namespace kelvara::test
