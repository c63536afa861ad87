// DPD's inflection templates read into the places of the screens, and the tables made from them,
// on small hand-made templates (the reference test runs the real ones over the real packages).
#include "dpd/DpdImport.h"
#include "dpd/HeadVerbs.h"
#include "dpd/InflectionTemplates.h"
#include "dpd/TemplateTables.h"
#include "pali/PaliText.h"
#include "storage/DatabaseError.h"
#include "storage/Schema.h"

#include <gtest/gtest.h>

using namespace kelvara;

namespace {

const QByteArray kTemplates = R"([
 {"pattern": "a masc", "like": "dhamma", "data": [
   [[""], ["masc sg"], [""], ["masc pl"], [""]],
   [["nom"], ["o"], ["masc nom sg"], ["ā", "āse"], ["masc nom pl"]],
   [["voc"], ["a", "ā", "a"], ["masc voc sg"], ["ā"], ["masc voc pl"]],
   [["in comps"], ["a"], ["in comps"], [""], [""]]]},
 {"pattern": "dvi card", "like": "irreg", "data": [
   [[""], ["x pl"], [""]],
   [["nom"], ["duve", "dve"], ["x nom pl"]],
   [["fem gen sg"], ["dvinnaṁ"], ["x gen pl"]]]},
 {"pattern": "ati pr", "like": "bhavati", "data": [
   [[""], ["sg"], [""], ["pl"], [""], ["reflexive sg"], [""], ["reflexive pl"], [""]],
   [["pr 3rd"], ["ati"], ["pr 3rd sg"], ["anti"], ["pr 3rd pl"], ["ate"], ["reflx pr 3rd sg"], [""], [""]],
   [["imperf 1st"], ["aṃ"], ["imperf 1st sg"], ["amhā"], ["imperf 1st pl"], [""], [""], [""], [""]]]}
])";

TEST(DpdTemplates, CellsGoToTheirPlacesInTemplateOrder) {
    const dpd::InflectionTemplates templates =
        dpd::InflectionTemplates::parse(kTemplates, QStringLiteral("test"));
    ASSERT_EQ(templates.all().size(), 3);
    const dpd::InflectionTemplate* masc = templates.find(QStringLiteral("a masc"));
    ASSERT_NE(masc, nullptr);
    EXPECT_FALSE(masc->verbal);
    EXPECT_FALSE(masc->irregular);
    // Masculine: 8 × number + case (0 nom, 1 voc); "in comps" has no place.
    EXPECT_EQ(masc->places.value(0), QStringList{QStringLiteral("o")});
    EXPECT_EQ(masc->places.value(8), (QStringList{QStringLiteral("ā"), QStringLiteral("āse")}));
    EXPECT_EQ(masc->places.value(1),
              (QStringList{QStringLiteral("a"), QStringLiteral("ā"), QStringLiteral("a")}));
    EXPECT_EQ(masc->places.size(), 4);
    EXPECT_EQ(masc->unplaced, QStringList{QStringLiteral("in comps masc sg")});

    // Without gender: all three genders; the case from the label when the row's first word is not
    // one (DPD's "fem gen sg" rows); ṁ read as ṃ; the pattern found in either spelling.
    const dpd::InflectionTemplate* dvi = templates.find(QStringLiteral("dvi card"));
    ASSERT_NE(dvi, nullptr);
    EXPECT_TRUE(dvi->irregular);
    for (const int gender : {0, 1, 2}) {
        EXPECT_EQ(dvi->places.value(16 * gender + 8),
                  (QStringList{QStringLiteral("duve"), QStringLiteral("dve")}));
        EXPECT_EQ(dvi->places.value(16 * gender + 8 + 6), QStringList{QStringLiteral("dvinnaṃ")});
    }

    // Verbs: finite list 6 × voice + tense, person 0 3rd sg … 5 1st pl; the reflexive columns in
    // the reflective voice, the imperfect in the past.
    const dpd::InflectionTemplate* present = templates.find(QStringLiteral("ati pr"));
    ASSERT_NE(present, nullptr);
    EXPECT_TRUE(present->verbal);
    EXPECT_EQ(present->tenses.value(0)[0], QStringList{QStringLiteral("ati")});
    EXPECT_EQ(present->tenses.value(0)[1], QStringList{QStringLiteral("anti")});
    EXPECT_EQ(present->tenses.value(12)[0], QStringList{QStringLiteral("ate")});
    EXPECT_EQ(present->tenses.value(2)[4], QStringList{QStringLiteral("aṃ")});
    EXPECT_EQ(present->tenses.value(2)[5], QStringList{QStringLiteral("amhā")});
}

TEST(DpdTemplates, BrokenFilesAreRefused) {
    EXPECT_THROW(dpd::InflectionTemplates::parse("{}", QStringLiteral("test")), DatabaseError);
    EXPECT_THROW(dpd::InflectionTemplates::parse(R"([{"pattern": "a masc", "like": "x", "data": []}])",
                                                 QStringLiteral("test")),
                 DatabaseError);
    const QByteArray twice = R"([{"pattern": "a", "like": "x", "data": [[[""], ["masc sg"], [""]]]},
                                 {"pattern": "a", "like": "y", "data": [[[""], ["masc sg"], [""]]]}])";
    EXPECT_THROW(dpd::InflectionTemplates::parse(twice, QStringLiteral("test")), DatabaseError);
}

TEST(DpdTemplates, TablesGiveEachPatternItsRoleEndingsAndWholeForms) {
    const dpd::InflectionTemplates templates =
        dpd::InflectionTemplates::parse(kTemplates, QStringLiteral("test"));
    DpdTables handWritten;
    // A hand-written subgroup that a generated code must not take.
    handWritten.nounInflection.append({QStringLiteral("A0"), 0, 1, QStringLiteral("o")});
    dpd::TemplateTables tables(templates, handWritten);

    dpd::Entry dhamma;
    dhamma.pali = QStringLiteral("dhamma");
    dhamma.defn = 1;
    dhamma.group = QStringLiteral("N");
    dhamma.pattern = QStringLiteral("a masc");
    dhamma.stem = QStringLiteral("dhamm");
    ASSERT_TRUE(tables.decline(dhamma, {}));
    EXPECT_EQ(dhamma.inflectInfo, QStringLiteral("a masc"));
    EXPECT_EQ(dhamma.funcStem, QStringLiteral("dhamm"));
    EXPECT_EQ(dhamma.regular, QStringLiteral("Y"));
    ASSERT_EQ(tables.inflectInfo().size(), 1);
    const TableLayout& info = tableLayout(QStringLiteral("InflectInfo"));
    const QString subgroup =
        tables.inflectInfo()[0][info.columnIndex(QStringLiteral("NounMascSubGroup"))].toString();
    EXPECT_EQ(subgroup.size(), 2);
    EXPECT_NE(subgroup, QStringLiteral("A0"));
    EXPECT_TRUE(tables.inflectInfo()[0][info.columnIndex(QStringLiteral("NounFemSubGroup"))].isNull());
    // The vocative's repeated "a" is one row; rows keep the template's order.
    QStringList vocative;
    for (const QVariantList& row : tables.nounInflection()) {
        if (row[0].toString() == subgroup && row[1].toInt() == 1) {
            vocative.append(toDisplay(row[3].toString()));
        }
    }
    EXPECT_EQ(vocative, (QStringList{QStringLiteral("a"), QStringLiteral("ā")}));

    // An irregular pattern: the entry's stem (its markers taken off) before each whole form.
    dpd::Entry dvi;
    dvi.pali = QStringLiteral("dvi");
    dvi.defn = 2;
    dvi.group = QStringLiteral("N");
    dvi.pattern = QStringLiteral("dvi card");
    dvi.stem = QStringLiteral("*");
    ASSERT_TRUE(tables.decline(dvi, {}));
    EXPECT_EQ(dvi.regular, QStringLiteral("N"));
    EXPECT_EQ(tables.irregularNouns().size(), 9); // 2 + 1 forms in each of three genders
    const TableLayout& nouns = tableLayout(QStringLiteral("IrregularNoun"));
    EXPECT_EQ(
        toDisplay(tables.irregularNouns()[0][nouns.columnIndex(QStringLiteral("Inflected"))].toString()),
        QStringLiteral("duve"));
    EXPECT_EQ(tables.irregularNouns()[0][nouns.columnIndex(QStringLiteral("BaseDefn"))].toInt(), 2);

    // A verbal pattern declines nothing; a pattern without a template neither.
    dpd::Entry other = dhamma;
    other.pattern = QStringLiteral("ati pr");
    EXPECT_FALSE(tables.decline(other, {}));
    other.pattern = QStringLiteral("u root");
    EXPECT_FALSE(tables.decline(other, {}));
}

TEST(DpdTemplates, APresentConjugatesByItsClassAndGivesItsOtherTensesAsHeadForms) {
    const dpd::InflectionTemplates templates =
        dpd::InflectionTemplates::parse(kTemplates, QStringLiteral("test"));
    dpd::TemplateTables tables(templates, DpdTables());
    dpd::Entry bhavati;
    bhavati.id = QStringLiteral("1");
    bhavati.pali = QStringLiteral("bhavati");
    bhavati.defn = 1;
    bhavati.group = QStringLiteral("V");
    bhavati.pos = QStringLiteral("pr");
    bhavati.pattern = QStringLiteral("ati pr");
    bhavati.stem = QStringLiteral("bhav");
    bhavati.baseWord = bhavati.pali;
    bhavati.baseDefn = 1;
    ASSERT_TRUE(tables.conjugate(bhavati));
    EXPECT_EQ(bhavati.inflectInfo, QStringLiteral("ac.pres.ati pr"));
    EXPECT_EQ(bhavati.regular, QStringLiteral("Y"));
    // verbInflection: the present, the reflexive present and the imperfect of the class.
    QSet<QString> codes;
    for (const QVariantList& row : tables.verbInflection()) {
        codes.insert(toDisplay(row[0].toString()) + QLatin1Char(' ') + row[1].toString());
    }
    EXPECT_EQ(codes, (QSet<QString>{QStringLiteral("ac.pres.ati pr 0"), QStringLiteral("md.pres.ati pr 12"),
                                    QStringLiteral("ac.past.ati pr 2")}));
    // Head forms for the reflexive present; the past has no 3rd singular to stand for it. The
    // present's own list is left to its class's endings.
    QVector<dpd::Entry> entries{bhavati};
    const QVector<QVariantList> heads = tables.irregularVerbs(entries);
    const TableLayout& verbs = tableLayout(QStringLiteral("IrregularVerb"));
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads[0][verbs.columnIndex(QStringLiteral("InsertTense"))].toInt(), 12);
    EXPECT_EQ(toDisplay(heads[0][verbs.columnIndex(QStringLiteral("InflectedForm"))].toString()),
              QStringLiteral("bhavate"));
    EXPECT_EQ(entries[0].regular, QStringLiteral("Y"));

    // A passive present: its tenses in the passive lists.
    dpd::Entry vuccati = bhavati;
    vuccati.id = QStringLiteral("2");
    vuccati.pali = QStringLiteral("vuccati");
    vuccati.stem = QStringLiteral("vucc");
    vuccati.baseWord = vuccati.pali;
    ASSERT_TRUE(tables.conjugate(vuccati, 1));
    EXPECT_EQ(vuccati.inflectInfo, QStringLiteral("pa.pres.ati pr"));
}

// The IrregularVerb rows of `rows` as "list person: form" (list: InsertTense, or the entry's own
// form for rows of an entry), in table order.
QStringList verbRows(const QVector<QVariantList>& rows, const QString& head) {
    const TableLayout& verbs = tableLayout(QStringLiteral("IrregularVerb"));
    QStringList out;
    for (const QVariantList& row : rows) {
        if (toDisplay(row[verbs.columnIndex(QStringLiteral("BaseVerb"))].toString()) + QLatin1Char('/') +
                row[verbs.columnIndex(QStringLiteral("BaseVerbDefn"))].toString() !=
            head) {
            continue;
        }
        const QVariant tense = row[verbs.columnIndex(QStringLiteral("InsertTense"))];
        const QString list =
            tense.isNull() ? toDisplay(row[verbs.columnIndex(QStringLiteral("CurrentVerbForm"))].toString()) +
                                 QLatin1Char('/') +
                                 row[verbs.columnIndex(QStringLiteral("CurrentVerbFormDefn"))].toString()
                           : tense.toString();
        out.append(QStringLiteral("%1 %2: %3")
                       .arg(list, row[verbs.columnIndex(QStringLiteral("PersCode"))].toString(),
                            toDisplay(row[verbs.columnIndex(QStringLiteral("InflectedForm"))].toString())));
    }
    return out;
}

// A verb with two aorist stems (agacchi, agami): every aorist entry conjugates to the persons of
// both, the reflexive aorist has the head forms of both, and an entry that is a person other than
// the third singular (agamuṃ) becomes a form of the head verb. A homonym heading its own paradigm
// keeps its own block.
TEST(DpdTemplates, AVerbWithTwoAoristStemsShowsBothInEveryPerson) {
    const QByteArray aorist = R"([
 {"pattern": "i aor", "like": "agami", "data": [
   [[""], ["sg"], [""], ["pl"], [""], ["reflexive sg"], [""], ["reflexive pl"], [""]],
   [["aor 3rd"], ["i"], ["aor 3rd sg"], ["iṃsu", "uṃ"], ["aor 3rd pl"], ["attha"], ["reflx aor 3rd sg"], [""], [""]]]}
])";
    const dpd::InflectionTemplates templates =
        dpd::InflectionTemplates::parse(aorist, QStringLiteral("test"));
    dpd::TemplateTables tables(templates, DpdTables());
    const auto aoristOf = [](const QString& id, const QString& pali, int defn, const QString& stem) {
        dpd::Entry entry;
        entry.id = id;
        entry.pali = pali;
        entry.defn = defn;
        entry.group = QStringLiteral("V");
        entry.pos = QStringLiteral("aor");
        entry.pattern = QStringLiteral("i aor");
        entry.stem = stem;
        entry.baseWord = QStringLiteral("gacchati");
        entry.baseDefn = 1;
        return entry;
    };
    QVector<dpd::Entry> entries{
        aoristOf(QStringLiteral("1"), QStringLiteral("agacchi"), 1, QStringLiteral("agacch")),
        aoristOf(QStringLiteral("2"), QStringLiteral("agami"), 1, QStringLiteral("agam")),
        aoristOf(QStringLiteral("3"), QStringLiteral("agamuṃ"), 1, QStringLiteral("agam")),
        aoristOf(QStringLiteral("4"), QStringLiteral("agami"), 2, QStringLiteral("agam"))};
    for (dpd::Entry& entry : entries) {
        ASSERT_TRUE(tables.conjugate(entry));
    }
    // agami 2 heads its own paradigm (the homonym stage moves it).
    entries[3].baseWord = QStringLiteral("agami");
    entries[3].baseDefn = 2;
    EXPECT_EQ(tables.referPersonForms(entries), 1);
    EXPECT_EQ(entries[2].group, QStringLiteral("I"));
    EXPECT_EQ(entries[2].inflectInfo, QStringLiteral("ref"));
    EXPECT_EQ(entries[2].baseWord, QStringLiteral("gacchati"));
    for (const int i : {0, 1, 3}) {
        EXPECT_EQ(entries[i].group, QStringLiteral("V")) << i;
    }

    const QVector<QVariantList> rows = tables.irregularVerbs(entries);
    const QStringList bothStems{QStringLiteral("0: agacchi"),    QStringLiteral("0: agami"),
                                QStringLiteral("1: agacchiṃsu"), QStringLiteral("1: agacchuṃ"),
                                QStringLiteral("1: agamiṃsu"),   QStringLiteral("1: agamuṃ")};
    QStringList expected;
    for (const QString& list : {QStringLiteral("agacchi/1"), QStringLiteral("agami/1")}) {
        for (const QString& person : bothStems) {
            expected.append(list + QLatin1Char(' ') + person);
        }
    }
    expected += QStringList{QStringLiteral("14 0: agacchattha"), QStringLiteral("14 0: agamattha")};
    EXPECT_EQ(verbRows(rows, QStringLiteral("gacchati/1")), expected);
    // Both aorists now conjugate through those rows.
    EXPECT_EQ(entries[0].regular, QStringLiteral("N"));
    EXPECT_EQ(entries[1].regular, QStringLiteral("N"));
    // The homonym: one block in its own list, which its class's endings give; its reflexive aorist.
    EXPECT_EQ(verbRows(rows, QStringLiteral("agami/2")), QStringList{QStringLiteral("14 0: agamattha")});
    EXPECT_EQ(entries[3].regular, QStringLiteral("Y"));
}

// A future DPD lists as an entry of its own finds its present: built on the present stem with
// -issa- (bhavissa+ti → bhava+ti, karissa+ti → karo+ti), or, built on another stem, through the
// table of suppletive forms (hessa+ti → hoti).
TEST(DpdHeadVerbs, AFutureOfItsOwnIsFiledUnderItsPresent) {
    const auto verb = [](const QString& pali, const QString& pos, const QString& construction, int defn = 1) {
        dpd::Entry entry;
        entry.pali = pali;
        entry.defn = defn;
        entry.pos = pos;
        entry.construction = construction;
        return entry;
    };
    QVector<dpd::Entry> entries{
        verb(QStringLiteral("bhavati"), QStringLiteral("pr"), QStringLiteral("bhava+ti")),
        verb(QStringLiteral("karoti"), QStringLiteral("pr"), QStringLiteral("karo+ti")),
        verb(QStringLiteral("hoti"), QStringLiteral("pr"), QStringLiteral("ho+ti"), 2),
        verb(QStringLiteral("hoti"), QStringLiteral("pr"), QStringLiteral("ho+ti"), 1)};
    const QHash<QString, QStringList> rootPresents;
    const QHash<QString, QString> suppletive{{QStringLiteral("hessati"), QStringLiteral("hoti")}};
    dpd::HeadVerbs heads(entries, rootPresents, suppletive);
    const struct {
        const char* pali;
        const char* construction;
        const char* head;
        int headDefn;
    } cases[] = {
        {"bhavissati", "bhavissa+ti", "bhavati", 1},
        {"karissati", "karissa+ti", "karoti", 1},
        {"hessati", "hessa+ti", "hoti", 1},          // the first present of that spelling
        {"gamissati", "gamissa+ti", "gamissati", 1}, // no present gama+ti: it heads itself
    };
    for (const auto& c : cases) {
        dpd::Entry future =
            verb(QString::fromUtf8(c.pali), QStringLiteral("fut"), QString::fromUtf8(c.construction));
        heads.setHead(future);
        EXPECT_EQ(future.baseWord, QString::fromUtf8(c.head)) << c.pali;
        EXPECT_EQ(future.baseDefn, c.headDefn) << c.pali;
    }
    EXPECT_EQ(heads.headless(), 1);
}

} // namespace
