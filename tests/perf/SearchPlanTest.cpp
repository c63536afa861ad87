#include "lookup/SearchResults.h"
#include "lookup/SearchStatement.h"
#include "pali/PaliText.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "support/CasePrinter.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"

#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {

const QString kAll = QStringLiteral("All words");

// CSX+ text from readable source text: the Unicode Pali letters become their stored letters.
QString csx(const char16_t* shown) {
    return fromDisplay(QString::fromUtf16(shown));
}

// A Dictionary.mdb made by the schema module in a temporary working directory. The rows are
// stored out of alphabetical order on purpose, so a result read in index order instead of stored
// order shows up.
class DictionaryFolder : public FixtureFolder {
public:
    DictionaryFolder() {
        QVector<DictionaryEntry> entries;
        for (const auto& [pali, defn, group] : kRows) {
            const QString word = csx(pali);
            entries.append(dictionaryEntry({.pali = word,
                                            .defn = defn,
                                            .grammar = QStringLiteral("masc"),
                                            .meaning = QStringLiteral("a meaning"),
                                            .source = QStringLiteral("test"),
                                            .group = QString::fromLatin1(group),
                                            .stem = word,
                                            .regular = QStringLiteral("Y")}));
        }
        createDictionary(entries);
    }

    // Removes every index from the file, as a file made by another tool would have none.
    void dropIndexes() const {
        const Database db = files().dictionary();
        const Rows indexes = db.query(QStringLiteral(
            "select name from sqlite_master where type = 'index' and tbl_name = 'PaliDictionary'"));
        ASSERT_FALSE(indexes.isEmpty());
        for (const QVector<QVariant>& index : indexes.values) {
            db.execute(QStringLiteral("drop index ") + index[0].toString());
        }
        ASSERT_TRUE(
            db.query(QStringLiteral("select name from sqlite_master where type = 'index'")).isEmpty());
    }

    struct Row {
        const char16_t* pali;
        int defn;
        const char* group;
    };
    // Stored order (rowid 1, 2, …).
    static constexpr Row kRows[] = {
        {u"kāyika", 1, "N"}, {u"dhamma", 2, "N"}, {u"kāya", 1, "N"},    {u"Dhammapada", 1, "N"},
        {u"kaya", 1, "V"},   {u"Kāma", 1, "N"},   {u"dhamma", 1, "N"},  {u"dhātu", 1, "N"},
        {u"kāya", 2, "I"},   {u"kacca", 1, "N"},  {u"adhamma", 1, "N"}, {u"sakāya", 1, "N"},
    };
};

// The word and Defn of each row the results screen holds after loading `settings`, in its order.
QStringList loadedRows(const DataFiles& files, const SearchSettings& settings) {
    SearchResults results(files);
    results.load(settings);
    QStringList found;
    const TableModel& model = results.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        found.append(toDisplay(model.value(row, QStringLiteral("Pali")).toString()) + QChar(u'/') +
                     model.value(row, QStringLiteral("Defn")).toString());
    }
    EXPECT_EQ(results.recordCount(), found.size());
    return found;
}

QString explainPlan(const Statement& statement) {
    const Database db = DataFiles(QDir::current()).dictionary();
    const Rows plan = db.query(QStringLiteral("explain query plan ") + statement.sql, statement.params);
    const int detail = plan.columnIndex(QStringLiteral("detail"));
    QStringList lines;
    for (const QVector<QVariant>& row : plan.values) {
        lines.append(row[detail].toString());
    }
    return lines.join(u'\n');
}

struct PlanCase : NamedCase {
    SearchSettings settings;
    const char* index; // the index the search must go through
};

class SearchPlanTest : public ::testing::TestWithParam<PlanCase> {};

// The front and exact searches go through an index on the searched column instead of reading the
// whole dictionary: a SEARCH of the table, never a SCAN.
TEST_P(SearchPlanTest, GoesThroughAnIndex) {
    const DictionaryFolder folder;
    const PlanCase& c = GetParam();
    const Statement statement = buildSearchStatement(c.settings);
    const QString plan = explainPlan(statement);
    SCOPED_TRACE(plan.toStdString());
    EXPECT_TRUE(
        plan.contains(QStringLiteral("SEARCH PaliDictionary USING INDEX ") + QLatin1StringView(c.index)) ||
        plan.contains(QStringLiteral("SEARCH PaliDictionary USING COVERING INDEX ") +
                      QLatin1StringView(c.index)));
    EXPECT_FALSE(plan.contains(QStringLiteral("SCAN PaliDictionary")));
}

INSTANTIATE_TEST_SUITE_P(
    FrontAndExact, SearchPlanTest,
    ::testing::Values(
        PlanCase{
            "FrontWithAccents", {csx(u"dhā"), SearchType::Front, false, kAll}, "PaliDictionary_PaliLike"},
        PlanCase{"FrontAsciiPrefix",
                 {QStringLiteral("dha"), SearchType::Front, false, kAll},
                 "PaliDictionary_PaliLike"},
        PlanCase{"FrontAccentsIgnored",
                 {QStringLiteral("dha"), SearchType::Front, true, kAll},
                 "PaliDictionary_NoAccentSortLike"},
        PlanCase{"FrontAccentsIgnoredTypedWithAccents",
                 {csx(u"kā"), SearchType::Front, true, kAll},
                 "PaliDictionary_NoAccentSortLike"},
        PlanCase{"FrontOfVerbsOnly",
                 {QStringLiteral("ka"), SearchType::Front, false, QStringLiteral("Verbs")},
                 "PaliDictionary_PaliLike"},
        PlanCase{"ExactWithAccents", {csx(u"kāya"), SearchType::Exact, false, kAll}, "PaliDictionary_Pali"},
        PlanCase{"ExactAccentsIgnored",
                 {QStringLiteral("kaya"), SearchType::Exact, true, kAll},
                 "PaliDictionary_NoAccentSort"},
        PlanCase{"ExactOfNounsOnly",
                 {QStringLiteral("dhamma"), SearchType::Exact, false, QStringLiteral("Nouns & Adjectives")},
                 "PaliDictionary_Pali"}),
    kCaseName);

struct ResultCase : NamedCase {
    SearchSettings settings;
    QStringList expected; // word/Defn in stored order, words as shown
};

class SearchResultTest : public ::testing::TestWithParam<ResultCase> {};

// The same rows in the same (stored) order whether the search runs through an index or, on a file
// with no indexes at all, through the table.
TEST_P(SearchResultTest, FindsTheStoredRowsInStoredOrderWithAndWithoutIndexes) {
    const DictionaryFolder folder;
    const ResultCase& c = GetParam();
    EXPECT_EQ(loadedRows(folder.files(), c.settings), c.expected) << "with indexes";
    folder.dropIndexes();
    EXPECT_EQ(loadedRows(folder.files(), c.settings), c.expected) << "without indexes";
}

QStringList shown(std::initializer_list<const char16_t*> rows) {
    QStringList list;
    for (const char16_t* row : rows) {
        list.append(QString::fromUtf16(row));
    }
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Searches, SearchResultTest,
    ::testing::Values(
        // kā matches kā and Kā (ASCII letters compare regardless of case) but not plain ka.
        ResultCase{"FrontWithPaliLetter",
                   {csx(u"kā"), SearchType::Front, false, kAll},
                   shown({u"kāyika/1", u"kāya/1", u"Kāma/1", u"kāya/2"})},
        ResultCase{"FrontInCapitals",
                   {QStringLiteral("DHAM"), SearchType::Front, false, kAll},
                   shown({u"dhamma/2", u"Dhammapada/1", u"dhamma/1"})},
        ResultCase{"FrontAccentsIgnored",
                   {QStringLiteral("ka"), SearchType::Front, true, kAll},
                   shown({u"kāyika/1", u"kāya/1", u"kaya/1", u"Kāma/1", u"kāya/2", u"kacca/1"})},
        ResultCase{"FrontOfVerbsOnly",
                   {QStringLiteral("ka"), SearchType::Front, true, QStringLiteral("Verbs")},
                   shown({u"kaya/1"})},
        ResultCase{"FrontWithUnderscoreWildcard",
                   {QStringLiteral("k_y"), SearchType::Front, true, kAll},
                   shown({u"kāyika/1", u"kāya/1", u"kaya/1", u"kāya/2"})},
        ResultCase{"ExactWithPaliLetter",
                   {csx(u"kāya"), SearchType::Exact, false, kAll},
                   shown({u"kāya/1", u"kāya/2"})},
        ResultCase{"ExactAccentsIgnored",
                   {QStringLiteral("kaya"), SearchType::Exact, true, kAll},
                   shown({u"kāya/1", u"kaya/1", u"kāya/2"})},
        ResultCase{"AnywhereOneLetter",
                   {QStringLiteral("h"), SearchType::Anywhere, false, kAll},
                   shown({u"dhamma/2", u"Dhammapada/1", u"dhamma/1", u"dhātu/1", u"adhamma/1"})},
        ResultCase{"AnywhereWithPaliLetter",
                   {csx(u"kā"), SearchType::Anywhere, false, kAll},
                   shown({u"kāyika/1", u"kāya/1", u"Kāma/1", u"kāya/2", u"sakāya/1"})},
        ResultCase{"EndAccentsIgnored",
                   {QStringLiteral("aya"), SearchType::End, true, kAll},
                   shown({u"kāya/1", u"kaya/1", u"kāya/2", u"sakāya/1"})}),
    kCaseName);

} // namespace
