/*
 * Tests estimateReadingShares on small hand-built tables. The helpers below lay out rows in each
 * table's schema layout, and collectFormReadings turns the dictionary, inflection, irregular-noun,
 * attested-form and canon-word tables into the readings each written form can have.
 * estimateReadingShares then divides each form's canon count among those readings. sharesOf reads
 * the result back from formShares. Each test states which reading should take which part of a
 * count: places that share a spelling, words that share a form, and grammar entries or index links
 * that should yield to ordinary readings.
 */
#include "builder/ReadingShares.h"
#include "builder/FormReadings.h"
#include "storage/Schema.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace kelvara;

namespace {

using Tables = QMap<QString, QVector<QVariantList>>;

// Sizes the row to the layout's full column count so that every column not named stays a null
// QVariant. Columns are found by name, so the order of the pairs does not matter.
QVariantList row(const QString& table, std::initializer_list<std::pair<const char*, QVariant>> values) {
    const TableLayout& layout = tableLayout(table);
    QVariantList cells(layout.columns.size());
    for (const auto& [column, value] : values) {
        cells[layout.columnIndex(QLatin1StringView(column))] = value;
    }
    return cells;
}

// A row counts as declined, with InflectGroup "N", when it has an inflection code or its Regular
// is not "Y". For example, dhamma with code "a masc" and ta with Regular "N" but no code both get
// "N", while the plain entry va gets "I". An empty code or stem is stored as null, not as an empty
// string.
QVariantList entry(const QString& pali, int defn, const QString& grammar, const QString& meaning,
                   const QString& code = QString(), const QString& stem = QString(),
                   const QString& regular = "Y") {
    const bool declined = !code.isEmpty() || regular != QLatin1StringView("Y");
    return row(QStringLiteral("PaliDictionary"),
               {{"Pali", pali},
                {"Defn", defn},
                {"Grammar", grammar},
                {"Meaning", meaning},
                {"InflectGroup", declined ? QStringLiteral("N") : QStringLiteral("I")},
                {"InflectInfo", code.isEmpty() ? QVariant() : QVariant(code)},
                {"FuncStem", stem.isEmpty() ? QVariant() : QVariant(stem)},
                {"Regular", regular}});
}

// Base defn and CaseSeq are fixed at 1, so the base word given must be an entry with defn 1.
QVariantList irregular(const QString& base, const QString& form, int caseId) {
    return row(
        QStringLiteral("IrregularNoun"),
        {{"baseWord", base}, {"BaseDefn", 1}, {"Inflected", form}, {"CaseID", caseId}, {"CaseSeq", 1}});
}

// Filled by position, not through the layout: the form and its count come first and the other six
// cells are zero, so this follows the CanonWord column order.
QVariantList canon(const QString& word, qint64 count) {
    return {word, count, 0, 0, 0, 0, 0, 0};
}

// Masculine a-stems decline by subgroup "xa": nominative singular o, accusative aṃ, instrumental
// ena, ablative singular and nominative plural both ā, locative e.
Tables aStemTables() {
    // Links the code "a masc" to masculine subgroup "xa", so an entry carrying that code and a
    // FuncStem is declined with the endings below.
    Tables tables;
    tables[QStringLiteral("InflectInfo")] = {
        row(QStringLiteral("InflectInfo"), {{"InflectGroup", QStringLiteral("N")},
                                            {"InflectInfo", QStringLiteral("a masc")},
                                            {"InflectInfoDesc", QStringLiteral("a masc")},
                                            {"NounMascSubGroup", QStringLiteral("xa")}})};
    // Each ending has CaseSeq 1, one spelling per place.
    const auto ending = [](int caseId, const QString& text) {
        return row(QStringLiteral("NounInflection"), {{"InflectNounGroup", QStringLiteral("xa")},
                                                      {"CaseID", caseId},
                                                      {"CaseSeq", 1},
                                                      {"Inflection", text}});
    };
    // CaseID 5 and CaseID 8 have the same ending text. That gives one spelled form two places, the
    // syncretism the first test divides.
    tables[QStringLiteral("NounInflection")] = {
        ending(0, QStringLiteral("o")), ending(2, QStringLiteral("aü")), ending(3, QStringLiteral("ena")),
        ending(5, QStringLiteral("à")), ending(7, QStringLiteral("e")),  ending(8, QStringLiteral("à"))};
    return tables;
}

// The shares of `form` by "pali defn list".
QMap<QString, double> sharesOf(const ReadingShares& shares, const QString& form) {
    // Adds up column 5 across every row with the same pali, defn and list, so repeated rows for
    // one reading are summed. A null list shows as "-". A key appears for any matching row, even
    // one whose share is zero.
    QMap<QString, double> found;
    for (const QVariantList& r : shares.formShares) {
        if (r[0].toString() == form) {
            found[r[1].toString() + u' ' + r[2].toString() + u' ' +
                  (r[3].isNull() ? QStringLiteral("-") : r[3].toString())] += r[5].toDouble();
        }
    }
    return found;
}

} // namespace

// A syncretic place is shared by what the words that spell it apart show: the pronoun says the
// nominative plural is three times as common as the ablative singular, so dhammā's 400 go 300 to 100.
TEST(ReadingShares, ASpellingOfTwoPlacesIsSharedAsOtherWordsUseThem) {
    // Trace: ta's te at place 8 counts 3000 and tasmà at place 5 counts 1000, a 3 to 1 ratio.
    // dhammà's 400 should therefore split about 300 to place 8 and 100 to place 5, within a
    // tolerance of 3.
    Tables tables = aStemTables();
    tables[QStringLiteral("PaliDictionary")] = {
        entry(QStringLiteral("dhamma"), 1, QStringLiteral("masc"), QStringLiteral("nature"),
              QStringLiteral("a masc"), QStringLiteral("dhamm")),
        entry(QStringLiteral("ta"), 1, QStringLiteral("masc"), QStringLiteral("that"), QString(), QString(),
              QStringLiteral("N"))};
    tables[QStringLiteral("IrregularNoun")] = {irregular(QStringLiteral("ta"), QStringLiteral("te"), 8),
                                               irregular(QStringLiteral("ta"), QStringLiteral("tasmà"), 5)};
    tables[QStringLiteral("CanonWord")] = {
        canon(QStringLiteral("te"), 3000), canon(QStringLiteral("tasmà"), 1000),
        canon(QStringLiteral("dhammà"), 400), canon(QStringLiteral("dhammo"), 500)};
    const ReadingShares shares = estimateReadingShares(collectFormReadings(tables));
    const QMap<QString, double> dhamma = sharesOf(shares, QStringLiteral("dhammà"));
    EXPECT_NEAR(dhamma.value(QStringLiteral("dhamma 1 8")), 300.0, 3.0);
    EXPECT_NEAR(dhamma.value(QStringLiteral("dhamma 1 5")), 100.0, 3.0);
    // What each place holds, all entries together, and each entry's occurrences of all its forms.
    EXPECT_NEAR(shares.placeShares.value(placeShareKey(QStringLiteral("dhammà"), 8)), 300.0, 3.0);
    // Column 0 of an entryShares row is compared with the pali and column 2 is summed. dhamma
    // should total 900: the 400 of dhammà plus the 500 of dhammo, whose only reading is case 0.
    double dhammaTotal = 0;
    for (const QVariantList& r : shares.entryShares) {
        dhammaTotal += r[0].toString() == QLatin1StringView("dhamma") ? r[2].toDouble() : 0.0;
    }
    EXPECT_NEAR(dhammaTotal, 900.0, 0.01);
}

// Two words spell one form: the one whose other forms are common takes it, and a form with one
// reading is that reading's whole.
TEST(ReadingShares, AnAmbiguousFormGoesToTheWordItsOtherFormsMakeLikely) {
    // kàya's other forms are common (kàyo 900, kàyena 1000), while ka's form at CaseID 39 is the
    // same spelling as kàya's CaseID 2 form.
    Tables tables = aStemTables();
    tables[QStringLiteral("PaliDictionary")] = {
        entry(QStringLiteral("kàya"), 1, QStringLiteral("masc"), QStringLiteral("body"),
              QStringLiteral("a masc"), QStringLiteral("kày")),
        entry(QStringLiteral("ka"), 1, QStringLiteral("pron"), QStringLiteral("who?"), QString(), QString(),
              QStringLiteral("N"))};
    // The pronoun's rare feminine locative happens to be spelt like the noun's accusative.
    tables[QStringLiteral("IrregularNoun")] = {irregular(QStringLiteral("ka"), QStringLiteral("ko"), 0),
                                               irregular(QStringLiteral("ka"), QStringLiteral("kàyaü"), 39)};
    tables[QStringLiteral("CanonWord")] = {
        canon(QStringLiteral("kàyo"), 900), canon(QStringLiteral("kàyena"), 1000),
        canon(QStringLiteral("kàyaü"), 1200), canon(QStringLiteral("ko"), 5000)};
    // kàyaü should give kàya's place 2 more than 0.9 × 1200 = 1080. ko has a single reading, ka 1
    // at place 0, so it keeps exactly all its 5000.
    const ReadingShares shares = estimateReadingShares(collectFormReadings(tables));
    const QMap<QString, double> kayam = sharesOf(shares, QStringLiteral("kàyaü"));
    EXPECT_GT(kayam.value(QStringLiteral("kàya 1 2")), 0.9 * 1200);
    EXPECT_DOUBLE_EQ(sharesOf(shares, QStringLiteral("ko")).value(QStringLiteral("ka 1 0")), 5000.0);
}

// The grammar's own entries are readings only when nothing else fits; a form that is an entry's
// own spelling is that entry, not the words its index links it to.
TEST(ReadingShares, GrammarEntriesAndLinksGiveWayToOrdinaryReadings) {
    // No inflection tables are given, so every reading comes from the entries' own spellings and
    // the AttestedForm links.
    Tables tables;
    tables[QStringLiteral("PaliDictionary")] = {
        entry(QStringLiteral("va"), 1, QStringLiteral("ind"), QStringLiteral("like; as")),
        entry(QStringLiteral("va"), 5, QStringLiteral("letter"), QStringLiteral("(gram) letter v")),
        entry(QStringLiteral("và"), 1, QStringLiteral("ind"), QStringLiteral("or")),
        entry(QStringLiteral("và"), 4, QStringLiteral("ind"), QStringLiteral("(gram) or; optionally")),
        entry(QStringLiteral("kha"), 1, QStringLiteral("letter"), QStringLiteral("(gram) letter kh")),
        entry(QStringLiteral("satova"), 1, QStringLiteral("sandhi, sato+eva"),
              QStringLiteral("just mindful")),
        entry(QStringLiteral("sa"), 1, QStringLiteral("pron"), QStringLiteral("own"))};
    // AttestedForm rows are positional: the form, then the pali and defn of the entry it is linked
    // to.
    const auto attested = [](const QString& form, const QString& pali, int defn) {
        return QVariantList{form, pali, defn};
    };
    tables[QStringLiteral("AttestedForm")] = {
        attested(QStringLiteral("và"), QStringLiteral("va"), 5),
        attested(QStringLiteral("và"), QStringLiteral("và"), 1),
        attested(QStringLiteral("và"), QStringLiteral("và"), 4),
        attested(QStringLiteral("satova"), QStringLiteral("sa"), 1),
        attested(QStringLiteral("satova"), QStringLiteral("satova"), 1)};
    // và is linked to va 5, và 1 and và 4. It should go wholly to và 1, and satova should go to
    // its own entry rather than to sa 1.
    tables[QStringLiteral("CanonWord")] = {canon(QStringLiteral("và"), 32891),
                                           canon(QStringLiteral("kha"), 40),
                                           canon(QStringLiteral("satova"), 30)};
    const ReadingShares shares = estimateReadingShares(collectFormReadings(tables));
    // Each expected map names the only reading the form should have, with its whole canon count.
    const struct {
        const char* form;
        QMap<QString, double> expected;
    } cases[] = {
        {"và", {{QStringLiteral("và 1 -"), 32891.0}}},
        {"kha", {{QStringLiteral("kha 1 -"), 40.0}}},
        {"satova", {{QStringLiteral("satova 1 -"), 30.0}}},
    };
    // The whole map is compared. Because sharesOf adds a key for any matching row, any row for
    // another reading fails the case, even one with a zero share.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(sharesOf(shares, QString::fromUtf8(c.form)), c.expected);
    }
}
