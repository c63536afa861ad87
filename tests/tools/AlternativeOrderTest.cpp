// The builder's numbering of a place's alternatives by their use in the Canon.
#include "builder/AlternativeOrder.h"
#include "builder/FormReadings.h"
#include "builder/ReadingShares.h"
#include "storage/Schema.h"

#include <gtest/gtest.h>

#include <QMap>
#include <initializer_list>
#include <utility>

using namespace kelvara;

namespace {

using Tables = QMap<QString, QVector<QVariantList>>;

// A row of `table` with the named columns set and the others null.
QVariantList row(const QString& table, std::initializer_list<std::pair<const char*, QVariant>> values) {
    // Cells start as null QVariants sized to the table's full column count, so any column not
    // named stays null; a column named twice keeps the later value.
    const TableLayout& layout = tableLayout(table);
    QVariantList cells(layout.columns.size());
    for (const auto& [column, value] : values) {
        cells[layout.columnIndex(QLatin1StringView(column))] = value;
    }
    return cells;
}

QVariantList canon(const QString& word, qint64 digha, qint64 khuddaka = 0) {
    // Eight cells in CanonWord's column order: the word, then seven counts, of which only the
    // first and the fifth are set here and the rest are zero.
    return {word, digha, 0, 0, 0, khuddaka, 0, 0};
}

QVariantList entry(const QString& pali, const QString& group, const QString& code, const QString& stem,
                   const QString& regular = QStringLiteral("Y")) {
    // Every entry has Defn 1; Regular defaults to "Y", and the tests' irregular entries pass "N"
    // so that their stems stay out of the endings' counts.
    return row(QStringLiteral("PaliDictionary"), {{"Pali", pali},
                                                  {"Defn", 1},
                                                  {"InflectGroup", group},
                                                  {"InflectInfo", code},
                                                  {"FuncStem", stem},
                                                  {"Regular", regular}});
}

// One NounInflection row: its subgroup, its case, the alternative's number within that place, and
// the ending's text.
QVariantList ending(const QString& subgroup, int caseId, int seq, const QString& text) {
    return row(QStringLiteral("NounInflection"),
               {{"InflectNounGroup", subgroup}, {"CaseID", caseId}, {"CaseSeq", seq}, {"Inflection", text}});
}

// The alternatives of one place of `table` in the order of their numbers: the values of `shown`
// of the rows that `inPlace` accepts.
QStringList inOrder(const Tables& tables, const QString& table, const char* seqColumn, const char* shown,
                    const std::function<bool(const QVariantList&)>& inPlace) {
    const TableLayout& layout = tableLayout(table);
    const int seq = layout.columnIndex(QLatin1StringView(seqColumn));
    QVector<QVariantList> rows;
    // A table missing from `tables` yields an empty vector, so the result is then an empty list.
    for (const QVariantList& r : tables.value(table)) {
        if (inPlace(r)) {
            rows.append(r);
        }
    }
    // stable_sort keeps rows with equal numbers in table order, so the result shows the numbering
    // alone and not where the rows sit in the vector.
    std::stable_sort(rows.begin(), rows.end(), [&](const QVariantList& a, const QVariantList& b) {
        return a[seq].toInt() < b[seq].toInt();
    });
    QStringList out;
    for (const QVariantList& r : rows) {
        out.append(r[layout.columnIndex(QLatin1StringView(shown))].toString());
    }
    return out;
}

QStringList nounPlace(const Tables& tables, const QString& subgroup, int caseId) {
    const TableLayout& layout = tableLayout(QStringLiteral("NounInflection"));
    // A place of NounInflection is one subgroup at one case, and CaseSeq numbers its alternatives.
    return inOrder(tables, layout.name, "CaseSeq", "Inflection", [&](const QVariantList& r) {
        return r[layout.columnIndex(QStringLiteral("InflectNounGroup"))].toString() == subgroup &&
               r[layout.columnIndex(QStringLiteral("CaseID"))].toInt() == caseId;
    });
}

// Two nouns of subgroup "xa" (masculine of role "a masc"), one adjective using "xa" for its
// masculine and "xb" for its neuter, and an irregular noun whose stem must not count.
Tables nounTables() {
    Tables tables;
    // "a masc" gives only a masculine subgroup; "a adj" gives xa for the masculine and xb for the
    // neuter, which is how kusala reaches the xb place.
    tables[QStringLiteral("InflectInfo")] = {
        row(QStringLiteral("InflectInfo"), {{"InflectGroup", QStringLiteral("N")},
                                            {"InflectInfo", QStringLiteral("a masc")},
                                            {"InflectInfoDesc", QStringLiteral("a masc")},
                                            {"NounMascSubGroup", QStringLiteral("xa")}}),
        row(QStringLiteral("InflectInfo"), {{"InflectGroup", QStringLiteral("N")},
                                            {"InflectInfo", QStringLiteral("a adj")},
                                            {"InflectInfoDesc", QStringLiteral("a adj")},
                                            {"NounMascSubGroup", QStringLiteral("xa")},
                                            {"NounNeutSubGroup", QStringLiteral("xb")}})};
    // dhamma and buddha share the code "a masc", so their stems dhamm and buddh both feed every xa
    // place; rāja has the same code but Regular "N".
    tables[QStringLiteral("PaliDictionary")] = {entry(QStringLiteral("dhamma"), QStringLiteral("N"),
                                                      QStringLiteral("a masc"), QStringLiteral("dhamm")),
                                                entry(QStringLiteral("buddha"), QStringLiteral("N"),
                                                      QStringLiteral("a masc"), QStringLiteral("buddh")),
                                                // Two roles: the second one's subgroups count too.
                                                entry(QStringLiteral("kusala"), QStringLiteral("N"),
                                                      QStringLiteral("x, a adj"), QStringLiteral("kusal")),
                                                entry(QStringLiteral("rāja"), QStringLiteral("N"),
                                                      QStringLiteral("a masc"), QStringLiteral("rāj"),
                                                      QStringLiteral("N"))};
    tables[QStringLiteral("NounInflection")] = {
        // Locative singular: amhi, e, asmiṃ as the template gives them.
        ending(QStringLiteral("xa"), 7, 1, QStringLiteral("amhi")),
        ending(QStringLiteral("xa"), 7, 2, QStringLiteral("e")),
        ending(QStringLiteral("xa"), 7, 3, QStringLiteral("asmiü")),
        // Instrumental plural: ebhi, ehi, neither in the Canon: the order stays.
        ending(QStringLiteral("xa"), 11, 1, QStringLiteral("ebhi")),
        ending(QStringLiteral("xa"), 11, 2, QStringLiteral("ehi")),
        // Dative singular with a rare form in parentheses, which counts as its word.
        ending(QStringLiteral("xa"), 4, 1, QStringLiteral("assa")),
        ending(QStringLiteral("xa"), 4, 2, QStringLiteral("(atthaü)")),
        // Neuter nominative singular, used by the adjective only.
        ending(QStringLiteral("xb"), 16, 1, QStringLiteral("a")),
        ending(QStringLiteral("xb"), 16, 2, QStringLiteral("aü"))};
    // Traced for the locative singular: e gets dhamme's 2000 + 314 and buddhe's 3, asmiü gets 1 +
    // 4, and amhi only Buddhamhi's 1 once ràjamhi is left out, so the expected order is e, asmiü,
    // amhi. At the dative, dhammatthaü's 50 beats dhammassa's 10; at the neuter, kusalaü's 7 beats
    // kusala's 1.
    tables[QStringLiteral("CanonWord")] = {
        canon(QStringLiteral("dhamme"), 2000, 314), canon(QStringLiteral("buddhe"), 3),
        canon(QStringLiteral("dhammasmiü"), 1), canon(QStringLiteral("buddhasmiü"), 4),
        // A capitalised spelling counts for its lower-case form.
        canon(QStringLiteral("Buddhamhi"), 1),
        // The irregular noun's stem would make "amhi" the commonest if it counted.
        canon(QStringLiteral("ràjamhi"), 900000), canon(QStringLiteral("dhammassa"), 10),
        canon(QStringLiteral("dhammatthaü"), 50), canon(QStringLiteral("kusala"), 1),
        canon(QStringLiteral("kusalaü"), 7),
        // A form of a word outside the dictionary says nothing of the endings.
        canon(QStringLiteral("ebhi"), 100)};
    return tables;
}

// The order by use, with the shares the builder estimates from the same tables.
AlternativeOrderReport orderByUse(Tables& tables) {
    // Runs the builder's steps in their order: the readings of forms are collected, shares are
    // estimated from them, then the alternatives are renumbered in `tables` itself, which is why
    // the tables are taken by non-const reference.
    return orderAlternativesByUse(tables, estimateReadingShares(collectFormReadings(tables)));
}

} // namespace

TEST(AlternativeOrder, EndingsAreNumberedByTheirUseOverTheWordsThatTakeThem) {
    Tables tables = nounTables();
    const AlternativeOrderReport report = orderByUse(tables);
    // Each case is one place with its alternatives in the order expected after renumbering,
    // checked under its own trace label.
    const struct {
        const char* what;
        QString subgroup;
        int caseId;
        QStringList expected;
    } cases[] = {
        {"summed over the stems, a capital folded, the irregular stem left out",
         QStringLiteral("xa"),
         7,
         {QStringLiteral("e"), QStringLiteral("asmiü"), QStringLiteral("amhi")}},
        {"no form in the Canon: the order stays",
         QStringLiteral("xa"),
         11,
         {QStringLiteral("ebhi"), QStringLiteral("ehi")}},
        {"a rare form counts as the word without parentheses",
         QStringLiteral("xa"),
         4,
         {QStringLiteral("(atthaü)"), QStringLiteral("assa")}},
        {"a subgroup reached through an entry's second role",
         QStringLiteral("xb"),
         16,
         {QStringLiteral("aü"), QStringLiteral("a")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nounPlace(tables, c.subgroup, c.caseId), c.expected);
    }
    // Four places are seen in NounInflection, and all of them but the instrumental plural, whose
    // order stays, count as reordered.
    EXPECT_EQ(report.places, 4);
    EXPECT_EQ(report.reordered, 3);
    // Only the numbers change: the rows stay where they were, with the numbers the place had.
    EXPECT_EQ(tables[QStringLiteral("NounInflection")].size(), 9);
    // The first row was amhi numbered 1; it stays first in the vector and now carries 3, as the
    // numbers 1 to 3 are dealt out again within the place.
    EXPECT_EQ(tables[QStringLiteral("NounInflection")][0],
              ending(QStringLiteral("xa"), 7, 3, QStringLiteral("amhi")));
}

TEST(AlternativeOrder, IrregularFormsAreNumberedByTheirOwnUseWithinTheirPlace) {
    Tables tables;
    const auto noun = [](const QString& form, int caseId, int seq) {
        return row(QStringLiteral("IrregularNoun"), {{"baseWord", QStringLiteral("ta")},
                                                     {"BaseDefn", 1},
                                                     {"Inflected", form},
                                                     {"CaseID", caseId},
                                                     {"CaseSeq", seq}});
    };
    // The noun places are cases of the one word ta: case 0 with sa and so, and case 16 with tad
    // and taü.
    tables[QStringLiteral("IrregularNoun")] = {
        noun(QStringLiteral("sa"), 0, 1), noun(QStringLiteral("so"), 0, 2),
        noun(QStringLiteral("tad"), 16, 1), noun(QStringLiteral("taü"), 16, 2)};
    // Every verb row belongs to the entry agacchi with Defn 0 and has PersCode 1, so the places
    // differ by InsertTense alone.
    const auto verb = [](const QVariant& tense, int person, int seq, const QString& form) {
        return row(QStringLiteral("IrregularVerb"), {{"BaseVerb", QStringLiteral("gacchati")},
                                                     {"BaseVerbDefn", 1},
                                                     {"CurrentVerbForm", QStringLiteral("agacchi")},
                                                     {"CurrentVerbFormDefn", 0},
                                                     {"InsertTense", tense},
                                                     {"PersCode", person},
                                                     {"PersSeq", seq},
                                                     {"InflectedForm", form}});
    };
    // Person 1 of the aorist (list 2) and of the future (list 3): places of their own.
    tables[QStringLiteral("IrregularVerb")] = {
        verb(2, 1, 1, QStringLiteral("agacchuü")), verb(2, 1, 2, QStringLiteral("agamaüsu")),
        verb(3, 1, 1, QStringLiteral("gacchissanti")), verb(3, 1, 2, QStringLiteral("gamissanti"))};
    // The entries the irregular rows belong to: a form counts for the entry it is a form of.
    tables[QStringLiteral("PaliDictionary")] = {
        entry(QStringLiteral("ta"), QStringLiteral("N"), QStringLiteral("ta pron"), QString(),
              QStringLiteral("N")),
        row(QStringLiteral("PaliDictionary"), {{"Pali", QStringLiteral("agacchi")},
                                               {"Defn", 0},
                                               {"InflectGroup", QStringLiteral("V")},
                                               {"Regular", QStringLiteral("N")}})};
    // Traced: case 0 puts so's 15085 over sa's 451, case 16 puts taü's 13860 over tad with none,
    // tense 2 puts agamaüsu's 40 over agacchuü's 3, and tense 3 keeps gacchissanti's 20 over
    // gamissanti with none, so that place keeps its order.
    tables[QStringLiteral("CanonWord")] = {
        canon(QStringLiteral("so"), 15085),   canon(QStringLiteral("sa"), 451),
        canon(QStringLiteral("taü"), 13860),  canon(QStringLiteral("agamaüsu"), 40),
        canon(QStringLiteral("agacchuü"), 3), canon(QStringLiteral("gacchissanti"), 20)};
    // The report is not used here; only the numbers written back into the tables are checked.
    orderByUse(tables);
    const TableLayout& nouns = tableLayout(QStringLiteral("IrregularNoun"));
    // Filters by case only, which is enough as every noun row is a form of ta.
    const auto nounPlaceOf = [&](int caseId) {
        return inOrder(tables, nouns.name, "CaseSeq", "Inflected", [&](const QVariantList& r) {
            return r[nouns.columnIndex(QStringLiteral("CaseID"))].toInt() == caseId;
        });
    };
    EXPECT_EQ(nounPlaceOf(0), (QStringList{QStringLiteral("so"), QStringLiteral("sa")}));
    EXPECT_EQ(nounPlaceOf(16), (QStringList{QStringLiteral("taü"), QStringLiteral("tad")}));
    const TableLayout& verbs = tableLayout(QStringLiteral("IrregularVerb"));
    // Filters by tense only, as every verb row has person 1.
    const auto verbPlaceOf = [&](int tense) {
        return inOrder(tables, verbs.name, "PersSeq", "InflectedForm", [&](const QVariantList& r) {
            return r[verbs.columnIndex(QStringLiteral("InsertTense"))].toInt() == tense;
        });
    };
    EXPECT_EQ(verbPlaceOf(2), (QStringList{QStringLiteral("agamaüsu"), QStringLiteral("agacchuü")}));
    EXPECT_EQ(verbPlaceOf(3), (QStringList{QStringLiteral("gacchissanti"), QStringLiteral("gamissanti")}));
}

TEST(AlternativeOrder, VerbEndingsCountTheStemsOfTheirOwnCode) {
    Tables tables;
    const auto verbEnding = [](const QString& code, int seq, const QString& text) {
        return row(QStringLiteral("verbInflection"), {{"VerbInflectInfo", code},
                                                      {"TenseCode", 2},
                                                      {"PersonCode", 0},
                                                      {"InflectSeq", seq},
                                                      {"Inflection", text}});
    };
    // The two codes give the same two endings in the same order, so only the stems counted for
    // each code can set its place apart.
    tables[QStringLiteral("verbInflection")] = {
        verbEnding(QStringLiteral("ac.past.a"), 1, QStringLiteral("i")),
        verbEnding(QStringLiteral("ac.past.a"), 2, QStringLiteral("àsi")),
        verbEnding(QStringLiteral("ac.past.e"), 1, QStringLiteral("i")),
        verbEnding(QStringLiteral("ac.past.e"), 2, QStringLiteral("àsi"))};
    tables[QStringLiteral("PaliDictionary")] = {entry(QStringLiteral("agami"), QStringLiteral("V"),
                                                      QStringLiteral("ac.past.a"), QStringLiteral("agam")),
                                                entry(QStringLiteral("desesi"), QStringLiteral("V"),
                                                      QStringLiteral("ac.past.e"), QStringLiteral("des"))};
    // For ac.past.a, stem agam: agamàsi's 9 beats agami's 2, so àsi goes first. For ac.past.e,
    // stem des: desi has 5 and desàsi none, so i stays first. Counts summed over both codes, 7 for
    // i against 9 for àsi, would have put àsi first in both.
    tables[QStringLiteral("CanonWord")] = {canon(QStringLiteral("agamàsi"), 9),
                                           canon(QStringLiteral("agami"), 2),
                                           canon(QStringLiteral("desi"), 5)};
    orderByUse(tables);
    const TableLayout& layout = tableLayout(QStringLiteral("verbInflection"));
    const auto place = [&](const QString& code) {
        return inOrder(tables, layout.name, "InflectSeq", "Inflection", [&](const QVariantList& r) {
            return r[layout.columnIndex(QStringLiteral("VerbInflectInfo"))].toString() == code;
        });
    };
    // The same ending texts end in opposite orders, which holds only when counts are kept per
    // code.
    EXPECT_EQ(place(QStringLiteral("ac.past.a")), (QStringList{QStringLiteral("àsi"), QStringLiteral("i")}));
    EXPECT_EQ(place(QStringLiteral("ac.past.e")), (QStringList{QStringLiteral("i"), QStringLiteral("àsi")}));
}

// A spelling's occurrences count for a place by their share there: dhammā is read far more often as
// the nominative plural, which the pronoun's own forms show, so at the instrumental singular the
// rarer dhammena comes first.
TEST(AlternativeOrder, APlaceCountsTheShareOfASpellingNotItsTotal) {
    Tables tables;
    tables[QStringLiteral("InflectInfo")] = {
        row(QStringLiteral("InflectInfo"), {{"InflectGroup", QStringLiteral("N")},
                                            {"InflectInfo", QStringLiteral("a masc")},
                                            {"InflectInfoDesc", QStringLiteral("a masc")},
                                            {"NounMascSubGroup", QStringLiteral("xa")}})};
    tables[QStringLiteral("PaliDictionary")] = {entry(QStringLiteral("dhamma"), QStringLiteral("N"),
                                                      QStringLiteral("a masc"), QStringLiteral("dhamm")),
                                                entry(QStringLiteral("ta"), QStringLiteral("N"),
                                                      QStringLiteral("ta pron"), QString(),
                                                      QStringLiteral("N"))};
    // Case 3 has two alternatives, à and ena; case 8 has à alone, so the one spelling dhammà is a
    // reading at both places.
    tables[QStringLiteral("NounInflection")] = {ending(QStringLiteral("xa"), 3, 1, QStringLiteral("à")),
                                                ending(QStringLiteral("xa"), 3, 2, QStringLiteral("ena")),
                                                ending(QStringLiteral("xa"), 8, 1, QStringLiteral("à"))};
    // The pronoun spells its instrumental singular and nominative plural apart.
    const auto pronoun = [](const QString& form, int caseId) {
        return row(QStringLiteral("IrregularNoun"), {{"baseWord", QStringLiteral("ta")},
                                                     {"BaseDefn", 1},
                                                     {"Inflected", form},
                                                     {"CaseID", caseId},
                                                     {"CaseSeq", 1}});
    };
    // The pronoun's forms differ between case 3 and case 8, so their counts tell the two readings
    // apart where dhammà cannot.
    tables[QStringLiteral("IrregularNoun")] = {pronoun(QStringLiteral("tena"), 3),
                                               pronoun(QStringLiteral("te"), 8)};
    // Counted whole, dhammà's 13287 would put à first; te's 13000 against tena's 700 sends most of
    // it to case 8, and ena comes first only if dhammà's case-3 share falls below dhammena's 1074.
    tables[QStringLiteral("CanonWord")] = {
        canon(QStringLiteral("dhammà"), 13287), canon(QStringLiteral("dhammena"), 1074),
        canon(QStringLiteral("tena"), 700), canon(QStringLiteral("te"), 13000)};
    orderByUse(tables);
    EXPECT_EQ(nounPlace(tables, QStringLiteral("xa"), 3),
              (QStringList{QStringLiteral("ena"), QStringLiteral("à")}));
}
