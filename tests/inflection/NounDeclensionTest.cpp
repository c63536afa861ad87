/*
 * Exercises NounDeclension against a small Ancillary database built before each test: role rows,
 * ending sets per subgroup and the whole forms of an irregular word. load reads an entry's
 * comma-separated role codes and resolves them in the rows of the entry's word class. It then
 * fills the numbered declined lists by joining the stem to each ending, or by copying irregular
 * forms. Later calls work on that loaded state: selectForm picks a single form, chooseRole redraws
 * only for another group code, and saveWord and checkUsage use the selected form. Out-of-range
 * indices and missing fields must leave everything unchanged.
 */
#include "inflection/NounDeclension.h"
#include "core/UsageRequest.h"
#include "inflection/FormPlace.h"
#include "inflection/InflectTexts.h"
#include "inflection/NounTexts.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"

#include <gtest/gtest.h>
#include <limits>

using namespace kelvara;
using namespace kelvara::test;

namespace {

const QVariant kNull;

// Ancillary.mdb with a few roles and ending sets:
//   ma: masculine a-stem (with a doubtful "(" dative and two locatives), na: neuter, fa: feminine.
class NounDeclensionTest : public ::testing::Test {
protected:
    // Each role row holds class, code, description and a subgroup for each of the three gender
    // columns; currentGroup joins the three, a dash pair standing for each empty one.
    void SetUp() override {
        const QVector<QVariantList> roles = {
            {"N", "masc.a", "noun, masc. in -a", "ma", kNull, kNull},
            {"N", "nt.a", "noun, nt. in -a", kNull, "na", kNull},
            {"N", "adj.a", "adjective in -a", "ma", "na", "fa"},
            {"N", "masc.a2", "another masc. role", "ma", kNull, kNull},
            {"N", "bad.sub", "odd subgroup codes", "mam", "", "fa"},
            {"N", "nodesc", kNull, "ma", kNull, kNull},
            {"P", "masc.a", "participle role", "ma", kNull, kNull},
        };
        // Ending rows are subgroup, list index, sequence and ending. Within a list, forms come in
        // ascending sequence, so "assa" (1) precedes "(atthaü)" (2). The rows with index 48, -1 or
        // null, and the null ending of list 17, test skipping and the bare-stem case.
        const QVector<QVariantList> endings = {
            {"ma", 0, 1, "o"},     {"ma", 4, 2, "(atthaü)"}, {"ma", 4, 1, "assa"}, {"ma", 7, 2, "asmiü"},
            {"ma", 7, 1, "e"},     {"ma", 8, 1, "à"},        {"na", 16, 1, "aü"},  {"na", 24, 1, "àni"},
            {"fa", 32, 1, "à"},    {"fa", 47, 1, "àsu"},     {"ma", 48, 1, "x"},   {"ma", -1, 1, "x"},
            {"ma", kNull, 1, "x"}, {"na", 17, 1, kNull},
        };
        // Irregular rows are word, definition number, whole form, list and sequence; the null form
        // and the row of definition 2 must never appear for ràjà 1.
        const QVector<QVariantList> irregular = {
            {"ràjà", 1, "ràjà", 0, 1}, {"ràjà", 1, "rà¤¤o", 6, 2}, {"ràjà", 1, "ra¤¤o", 6, 1},
            {"ràjà", 1, kNull, 7, 1},  {"ràjà", 2, "other", 0, 1},
        };
        m_folder.createAncillary({{QStringLiteral("InflectInfo"), roles},
                                  {QStringLiteral("NounInflection"), endings},
                                  {QStringLiteral("IrregularNoun"), irregular}});
    }

    // A "Y" in regular sends load to the ending tables; any other value (see the irregular tests)
    // sends it to the whole forms.
    static DictionaryEntry noun(const QVariant& info, const QVariant& stem = QStringLiteral("dhamm"),
                                const QVariant& regular = QStringLiteral("Y")) {
        return dictionaryEntry({.pali = QStringLiteral("dhamma"),
                                .defn = 1,
                                .meaning = QStringLiteral("teaching"),
                                .source = QStringLiteral("S"),
                                .group = QStringLiteral("N"),
                                .info = info,
                                .stem = stem,
                                .regular = regular});
    }
    // Returns the indices of the non-empty lists, so one comparison checks both which lists are
    // filled and that no others are.
    static QVector<int> filledLists(const NounDeclension& d) {
        QVector<int> filled;
        for (int i = 0; i < kDeclinedListCount; ++i) {
            if (!d.declinedLists()[static_cast<size_t>(i)].isEmpty()) {
                filled.append(i);
            }
        }
        return filled;
    }

    FixtureFolder m_folder;
};

TEST_F(NounDeclensionTest, SubgroupsFillTheirGenderColumns) {
    NounDeclension d(m_folder.files());
    // An empty Messages from load means the role codes resolved without complaint.
    EXPECT_TRUE(d.load(noun(QStringLiteral("masc.a"))).isEmpty());
    EXPECT_EQ(d.currentGroup(), QStringLiteral("ma----"));
    EXPECT_EQ(filledLists(d), (QVector<int>{0, 4, 7, 8}));
    // -1 means no form is selected; a fresh load always clears the selection.
    EXPECT_EQ(d.selectedList(), -1);

    EXPECT_TRUE(d.load(noun(QStringLiteral("adj.a"))).isEmpty());
    EXPECT_EQ(d.currentGroup(), QStringLiteral("manafa"));
    // adj.a names all three subgroups, so the masculine, neuter and feminine lists are all filled:
    // 0-8, 16-24 and 32-47 in this data.
    EXPECT_EQ(filledLists(d), (QVector<int>{0, 4, 7, 8, 16, 17, 24, 32, 47}));
}

TEST_F(NounDeclensionTest, EndingsJoinTheStemInCaseSeqOrderWithTheParenthesisRule) {
    NounDeclension d(m_folder.files());
    d.load(noun(QStringLiteral("masc.a")));
    const auto& lists = d.declinedLists();
    EXPECT_EQ(lists[0], QStringList{QStringLiteral("dhammo")});
    // Worked example: stem "dhamm" with "(atthaü)" becomes "(dhammatthaü)", so the stem goes
    // inside the opening parenthesis rather than in front of it.
    EXPECT_EQ(lists[4], (QStringList{QStringLiteral("dhammassa"), QStringLiteral("(dhammatthaü)")}));
    EXPECT_EQ(lists[7], (QStringList{QStringLiteral("dhamme"), QStringLiteral("dhammasmiü")}));
    // A null ending gives the bare stem; a word without a stem gets the bare endings.
    d.load(noun(QStringLiteral("nt.a")));
    EXPECT_EQ(d.declinedLists()[17], QStringList{QStringLiteral("dhamm")});
    // With a null stem the endings stand alone, parenthesis included.
    d.load(noun(QStringLiteral("masc.a"), kNull));
    EXPECT_EQ(d.declinedLists()[4], (QStringList{QStringLiteral("assa"), QStringLiteral("(atthaü)")}));
}

struct RoleCase {
    const char* info;
    QStringList roles;
    Messages messages;
};

class RoleCodes : public NounDeclensionTest, public ::testing::WithParamInterface<RoleCase> {};

// roles and roleGroups must stay the same length: a code that is dropped leaves no group behind.
TEST_P(RoleCodes, AreSplitTrimmedAndLookedUp) {
    NounDeclension d(m_folder.files());
    const Messages messages = d.load(noun(QString::fromUtf8(GetParam().info)));
    EXPECT_EQ(d.roles(), GetParam().roles);
    EXPECT_EQ(messages, GetParam().messages);
    EXPECT_EQ(d.roles().size(), d.roleGroups().size());
}

const QString kMasc = QStringLiteral("noun, masc. in -a");
const QString kNeut = QStringLiteral("noun, nt. in -a");
const QString kAdj = QStringLiteral("adjective in -a");
// The cases cover splitting on commas and dropping empty pieces, trimming spaces, keeping at most
// four codes, and reporting an unknown code while still listing the rest. An empty InflectInfo
// gives no roles and no message.
INSTANTIATE_TEST_SUITE_P(
    Splitting, RoleCodes,
    ::testing::Values(
        RoleCase{"adj.a, nt.a", {kAdj, kNeut}, {}}, RoleCase{"masc.a,,nt.a,", {kMasc, kNeut}, {}},
        RoleCase{" masc.a ", {kMasc}, {}},
        // Codes past the fourth are left out.
        RoleCase{
            "masc.a,nt.a,adj.a,masc.a2,nt.a", {kMasc, kNeut, kAdj, QStringLiteral("another masc. role")}, {}},
        RoleCase{"none.x, nt.a",
                 {kNeut},
                 {{QStringLiteral("Sorry coding problem with this one: none.x"), QStringLiteral("Sorry")}}},
        // A role without a description cannot be listed.
        RoleCase{"nodesc",
                 {},
                 {{QStringLiteral("Sorry coding problem with this one: nodesc"), QStringLiteral("Sorry")}}},
        RoleCase{"", {}, {}}));

TEST_F(NounDeclensionTest, RolesAreLookedUpInTheEntrysWordClass) {
    NounDeclension d(m_folder.files());
    DictionaryEntry participle = noun(QStringLiteral("masc.a"));
    participle[DictionaryEntry::InflectGroup] = QStringLiteral("P");
    // Changing InflectGroup to "P" makes the same code "masc.a" resolve to the participle row
    // instead of the noun row.
    d.load(participle);
    EXPECT_EQ(d.roles(), QStringList{QStringLiteral("participle role")});
}

TEST_F(NounDeclensionTest, FirstFoundRoleIsShownWhenAnEarlierCodeIsMissing) {
    NounDeclension d(m_folder.files());
    d.load(noun(QStringLiteral("none.x, nt.a")));
    // "none.x" is not found, so the first role shown is nt.a and only its neuter column is filled.
    EXPECT_EQ(d.currentGroup(), QStringLiteral("--na--"));
    EXPECT_EQ(filledLists(d), (QVector<int>{16, 17, 24}));
}

TEST_F(NounDeclensionTest, OddSubgroupCodesAndRowsOutsideTheScreenAreSkipped) {
    NounDeclension d(m_folder.files());
    d.load(noun(QStringLiteral("bad.sub")));
    // "mam" and "" name no ending set; CaseID 48, -1 and null rows of "ma" never show.
    EXPECT_EQ(d.currentGroup(), QStringLiteral("----fa"));
    EXPECT_EQ(filledLists(d), (QVector<int>{32, 47}));
}

TEST_F(NounDeclensionTest, ChoosingARoleRedrawsOnlyForAnotherGroupCode) {
    NounDeclension d(m_folder.files());
    // masc.a and masc.a2 share the group code "ma----", while nt.a has another.
    d.load(noun(QStringLiteral("masc.a, masc.a2, nt.a")));
    d.selectForm(4, 1);
    EXPECT_EQ(d.selectedForm(), QStringLiteral("(dhammatthaü)"));
    // Same group code: nothing changes, the form stays selected.
    EXPECT_TRUE(d.chooseRole(1).isEmpty());
    EXPECT_EQ(d.selectedList(), 4);
    EXPECT_EQ(d.selectedForm(), QStringLiteral("(dhammatthaü)"));
    // Another group code: redrawn, nothing selected.
    d.chooseRole(2);
    EXPECT_EQ(d.currentGroup(), QStringLiteral("--na--"));
    EXPECT_EQ(d.selectedList(), -1);
    EXPECT_EQ(filledLists(d), (QVector<int>{16, 17, 24}));
    // Selecting in another list leaves only that one.
    d.selectForm(16, 0);
    d.selectForm(24, 0);
    EXPECT_EQ(d.selectedList(), 24);
    EXPECT_EQ(d.selectedForm(), QStringLiteral("dhammàni"));
}

// A list, row or role the screen does not have is ignored: the selection, the role and the lists
// stay as they were, and nothing is read past the end of a list.
TEST_F(NounDeclensionTest, OutOfRangeListsRowsAndRolesChangeNothing) {
    NounDeclension d(m_folder.files());
    // Two roles are loaded, so role index 2 is already out of range; list 4 has two forms, so row
    // 2 is past its end.
    d.load(noun(QStringLiteral("masc.a, nt.a")));
    d.selectForm(4, 1);
    const auto lists = d.declinedLists();
    const struct {
        const char* name;
        int list;
        int row;
    } forms[] = {
        {"list before the first", -1, 0},
        {"list past the last", kDeclinedListCount, 0},
        {"lowest list", std::numeric_limits<int>::min(), 0},
        {"highest list", std::numeric_limits<int>::max(), 0},
        {"row before the first", 4, -1},
        {"row past the last", 4, 2},
        {"highest row", 4, std::numeric_limits<int>::max()},
        {"row of an empty list", 1, 0},
    };
    for (const auto& c : forms) {
        d.selectForm(c.list, c.row);
        EXPECT_EQ(d.selectedList(), 4) << c.name;
        EXPECT_EQ(d.selectedForm(), QStringLiteral("(dhammatthaü)")) << c.name;
        EXPECT_EQ(d.declinedLists(), lists) << c.name;
    }
    // Out-of-range roles give no message and leave the group, the selection and the lists as they
    // were.
    for (const int role : {-1, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(d.chooseRole(role).isEmpty()) << role;
        EXPECT_EQ(d.currentGroup(), QStringLiteral("ma----")) << role;
        EXPECT_EQ(d.selectedList(), 4) << role;
        EXPECT_EQ(d.declinedLists(), lists) << role;
    }
}

// The labels of a list the screen does not have are empty.
TEST(DeclensionPlacesTest, ListsOutsideTheScreenHaveNoLabels) {
    // List 47 is the last feminine plural locative; the two labels join with no separator.
    EXPECT_EQ(genderNumberLabel(47) + caseLabel(47), QStringLiteral("fem pl loc."));
    for (const int list :
         {-1, kDeclinedListCount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(genderNumberLabel(list), QString()) << list;
        EXPECT_EQ(caseLabel(list), QString()) << list;
        EXPECT_EQ(declensionPlaceName(list), QString()) << list;
    }
}

// "N", a lowercase "y" and an empty string all count as not regular, so forms come from
// IrregularNoun by word and definition number. With the stem null, any joined ending would show up
// as a bare ending, which the expectations exclude.
TEST_F(NounDeclensionTest, IrregularWordsComeFromTheirWholeForms) {
    for (const QVariant& regular :
         {QVariant(QStringLiteral("N")), QVariant(QStringLiteral("y")), QVariant(QString(""))}) {
        DictionaryEntry king = noun(QStringLiteral("masc.a, nt.a"), kNull, regular);
        king[DictionaryEntry::Pali] = QStringLiteral("ràjà");
        NounDeclension d(m_folder.files());
        EXPECT_TRUE(d.load(king).isEmpty());
        EXPECT_EQ(d.declinedLists()[0], QStringList{QStringLiteral("ràjà")});
        // Within list 6, sequence 1 comes before sequence 2, whatever the order of the rows in the
        // table.
        EXPECT_EQ(d.declinedLists()[6], (QStringList{QStringLiteral("ra¤¤o"), QStringLiteral("rà¤¤o")}));
        EXPECT_EQ(filledLists(d), (QVector<int>{0, 6})); // the null form is skipped
        // Every role shows the same forms.
        d.chooseRole(1);
        EXPECT_EQ(filledLists(d), (QVector<int>{0, 6}));
    }
}

TEST_F(NounDeclensionTest, IrregularWordWithoutFormsSaysSoAtEachRedraw) {
    DictionaryEntry word = noun(QStringLiteral("masc.a, nt.a"), kNull, QStringLiteral("N"));
    // No irregular row has definition 3, so nothing can be drawn.
    word[DictionaryEntry::Defn] = 3; // ràjà 3 has no rows, nor has dhamma
    const Messages notReady{{texts::kIrregularNotReady, texts::kSorry}};
    NounDeclension d(m_folder.files());
    EXPECT_EQ(d.load(word), notReady);
    EXPECT_TRUE(filledLists(d).isEmpty());
    // The message comes back at every redraw, not only the first.
    EXPECT_EQ(d.chooseRole(1), notReady);
}

// A default entry has null class, code and stem; load must cope with all of them without messages.
TEST_F(NounDeclensionTest, EntryWithMissingFieldsOpensEmpty) {
    DictionaryEntry empty;
    NounDeclension d(m_folder.files());
    const Messages messages = d.load(empty);
    EXPECT_TRUE(d.roles().isEmpty());
    EXPECT_TRUE(filledLists(d).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NounDeclensionTest, SaveWordLabelsTheFormAndKeepsTheEntrysOwnFields) {
    SavedWordList saved(m_folder.files());
    saved.load();
    DictionaryEntry participle = noun(QStringLiteral("adj.a"));
    participle[DictionaryEntry::BaseWord] = QStringLiteral("gacchati");
    participle[DictionaryEntry::BaseDefn] = 1;
    NounDeclension d(m_folder.files());
    d.load(participle);
    // Nothing is selected yet, so saving asks for a word and adds no row.
    EXPECT_EQ(d.saveWord(saved), (Messages{{texts::kSelectWordToSave, texts::kWhatWord}}));

    d.selectForm(4, 1);
    // The confirmation shows the form with each ü (0xFC) spelled ".m", whereas the saved Pali
    // keeps the form as shown.
    EXPECT_EQ(d.saveWord(saved),
              (Messages{{QStringLiteral("(dhammatthaü) added").replace(QChar(0xFC), QStringLiteral(".m")),
                         texts::kWordAdded}}));
    d.selectForm(47, 0);
    d.saveWord(saved);
    const TableModel& grid = saved.model();
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.value(0, QStringLiteral("Pali")).toString(), QStringLiteral("(dhammatthaü)"));
    EXPECT_EQ(grid.value(0, QStringLiteral("NoAccentSort")).toString(), QStringLiteral("(dhammattham)"));
    // Meaning is prefixed with the bracketed gender, number and case label of the selected list,
    // then the entry's meaning.
    EXPECT_EQ(grid.value(0, QStringLiteral("Meaning")).toString(), QStringLiteral("[masc sg dat.] teaching"));
    EXPECT_EQ(grid.value(1, QStringLiteral("Meaning")).toString(), QStringLiteral("[fem pl loc.] teaching"));
    EXPECT_EQ(grid.value(1, QStringLiteral("BaseWord")).toString(), QStringLiteral("gacchati"));
    EXPECT_EQ(grid.value(1, QStringLiteral("BaseDefn")).toInt(), 1);
    EXPECT_EQ(grid.value(1, QStringLiteral("InflectInfo")).toString(), QStringLiteral("adj.a"));
    // BaseWord, BaseDefn and InflectInfo come from the loaded entry, and Grammar stays null.
    EXPECT_TRUE(grid.value(1, QStringLiteral("Grammar")).isNull());
}

TEST_F(NounDeclensionTest, SavedDescriptionIsCutToTwoHundredCharacters) {
    SavedWordList saved(m_folder.files());
    saved.load();
    // A 300-character meaning and a null meaning are saved as rows 0 and 1.
    for (const QVariant& meaning : {QVariant(QString(300, QChar(u'x'))), QVariant()}) {
        DictionaryEntry entry = noun(QStringLiteral("masc.a"));
        entry[DictionaryEntry::Meaning] = meaning;
        NounDeclension d(m_folder.files());
        d.load(entry);
        d.selectForm(0, 0);
        d.saveWord(saved);
    }
    const QString cut = saved.model().value(0, QStringLiteral("Meaning")).toString();
    // The cut applies to the whole text, label included, so 200 is counted after the "[masc sg
    // nom.] " prefix.
    EXPECT_EQ(cut.size(), 200);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("[masc sg nom.] xxx")));
    EXPECT_EQ(saved.model().value(1, QStringLiteral("Meaning")).toString(),
              QStringLiteral("[masc sg nom.] "));
}

TEST_F(NounDeclensionTest, CheckUsageHandsOverTheFormAsShown) {
    NounDeclension d(m_folder.files());
    d.load(noun(QStringLiteral("masc.a")));
    // Without a selection the request carries no word, only a message.
    const UsageRequest refused = d.checkUsage();
    EXPECT_FALSE(refused.word.has_value());
    ASSERT_EQ(refused.messages.size(), 1);
    EXPECT_EQ(refused.messages[0].text, texts::kSelectBeforeCheckUsage);
    // shownTitle gives "Kelvara" for this message, which is what the window shows as its title.
    EXPECT_EQ(refused.messages[0].shownTitle(), QStringLiteral("Kelvara"));
    d.selectForm(4, 1);
    const UsageRequest asked = d.checkUsage();
    EXPECT_TRUE(asked.messages.isEmpty());
    // The form is handed over exactly as listed, parentheses included.
    EXPECT_EQ(asked.word, QStringLiteral("(dhammatthaü)"));
}

} // namespace
