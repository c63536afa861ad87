// The inflected-form lookup over a small hand-made dictionary and inflection tables: regular noun
// and verb forms, a derived tense, whole irregular forms, headwords, attested (sandhi-joined) forms,
// forms that match an ending but no entry, and a Dictionary.mdb without the attested forms.
#include "lookup/FormLookup.h"
#include "lookup/LookupTexts.h"
#include "pali/PaliText.h"
#include "storage/Schema.h"
#include "support/CasePrinter.h"
#include "support/EntryBuilders.h"
#include "support/FolderTest.h"
#include "support/ValuePrinters.h"

namespace kelvara::test {
using namespace Qt::StringLiterals;
namespace {

DictionaryEntry entry(const QString& unicodePali, int defn, const QString& group, const QVariant& info,
                      const QVariant& stem, const QString& regular, const QVariant& baseWord = {},
                      const QVariant& baseDefn = {}) {
    return dictionaryEntry({.pali = pali(unicodePali),
                            .defn = defn,
                            .meaning = u"meaning"_s,
                            .source = u"test"_s,
                            .group = group,
                            .info = info,
                            .baseWord = baseWord.isNull() ? baseWord : QVariant(pali(baseWord.toString())),
                            .baseDefn = baseDefn,
                            .stem = stem.isNull() ? stem : QVariant(pali(stem.toString())),
                            .regular = regular});
}

QVariantList row(std::initializer_list<QVariant> cells) {
    QVariantList values;
    for (const QVariant& cell : cells) {
        values.append(cell.typeId() == QMetaType::QString ? QVariant(pali(cell.toString())) : cell);
    }
    return values;
}

// What one entry found for a form must show: "pali defn", its place names, whether it is attested.
struct Found {
    QString entry;
    QStringList places;
    bool attested = false;
    bool operator==(const Found&) const = default;
};

void PrintTo(const Found& found, std::ostream* os) {
    *os << found.entry.toStdString() << " [" << found.places.join(u"; ").toStdString() << "]"
        << (found.attested ? " attested" : "");
}

struct LookupCase : NamedCase {
    QString form; // Unicode
    QVector<Found> expected;
};

const QVariant kNull;

class FormLookupTest : public FolderTest {
protected:
    void SetUp() override {
        const QVariant none;
        m_folder.createAncillary({
            {u"InflectInfo"_s,
             {row({u"N"_s, u"masc.a"_s, u"masculine noun in -a"_s, u"ma"_s, none, none}),
              row({u"N"_s, u"masc.irr"_s, u"irregular masculine"_s, u"ma"_s, none, none})}},
            {u"NounInflection"_s,
             {row({u"ma"_s, 0, 1, u"o"_s}), row({u"ma"_s, 1, 1, u"a"_s}), row({u"ma"_s, 4, 1, u"assa"_s}),
              row({u"ma"_s, 4, 2, u"(āya)"_s}), row({u"ma"_s, 6, 1, u"assa"_s}),
              row({u"ma"_s, 8, 1, u"ā"_s})}},
            {u"IrregularNoun"_s,
             {row({u"rājan"_s, 1, u"rājā"_s, 0, 1}), row({u"rājan"_s, 1, u"rañño"_s, 6, 1})}},
            {u"verbInflection"_s,
             {row({u"ac.pres.a"_s, 0, 0, 1, u"ati"_s}), row({u"ac.pres.a"_s, 0, 1, 1, u"anti"_s}),
              row({u"ac.pres.a"_s, 0, 4, 1, u"āmi"_s}), row({u"ac.opt.a"_s, 4, 0, 1, u"a"_s}),
              row({u"ac.opt.a"_s, 4, 1, 1, u"uṃ"_s})}},
            {u"IrregularVerb"_s,
             {row({u"bhavati"_s, 1, u"ahosi"_s, 0, 2, 0, 1, u"ahosi"_s}),
              row({u"bhavati"_s, 1, u"ahosi"_s, 0, 2, 1, 1, u"ahesuṃ"_s})}},
        });
        m_folder.createDictionary({
            entry(u"abala"_s, 1, u"N"_s, u"masc.a"_s, u"abal"_s, u"Y"_s),
            entry(u"gacchati"_s, 1, u"V"_s, u"ac.pres.a"_s, u"gacch"_s, u"Y"_s, u"gacchati"_s, 1),
            entry(u"ca"_s, 1, u"I"_s, u"conj"_s, kNull, u"Y"_s),
            entry(u"putta"_s, 1, u"N"_s, u"masc.a"_s, u"putt"_s, u"Y"_s),
            entry(u"puttha"_s, 1, u"N"_s, u"masc.a"_s, u"putt"_s, u"Y"_s),
            entry(u"buddha"_s, 1, u"N"_s, u"masc.a"_s, u"buddh"_s, u"Y"_s),
            entry(u"buddha"_s, 2, u"N"_s, u"Indeterm"_s, u"buddh"_s, u"Y"_s),
            entry(u"buddhassa"_s, 1, u"I"_s, u"ref"_s, kNull, u"Y"_s, u"buddha"_s),
            entry(u"bhavati"_s, 1, u"V"_s, u"ac.pres.a"_s, u"bhav"_s, u"Y"_s, u"bhavati"_s, 1),
            entry(u"rājan"_s, 1, u"N"_s, u"masc.irr"_s, u"rāj"_s, u"N"_s),
        });
        // The Canon knows puttha better than putta: it comes first where both give a form.
        m_folder.createCanonWord({canonRow(pali(u"putta"_s), {5, 0, 0, 0, 0, 0, 0}),
                                  canonRow(pali(u"puttha"_s), {50, 0, 0, 0, 0, 0, 0})},
                                 CanonIndex::Plain);
    }

    // Dictionary.mdb's table of attested forms, as the builder writes it from the DPD.
    void addAttestedForms() {
        const Database db = m_folder.files().dictionary();
        db.execute(createTableStatement(tableLayout(u"AttestedForm"_s)));
        createIndexes(db, kDictionaryFile);
        m_folder.addRows(kDictionaryFile,
                         {{u"AttestedForm"_s,
                           {row({u"abalassaṃva"_s, u"abala"_s, 1}), row({u"buddhassa"_s, u"buddha"_s, 1}),
                            row({u"buddhassa"_s, u"buddha"_s, 9})}}});
    }

    static QVector<Found> found(const FormLookupResult& result) {
        QVector<Found> rows;
        for (const FormOf& row : result.rows) {
            rows.append({QStringLiteral("%1 %2")
                             .arg(toDisplay(row.entry[DictionaryEntry::Pali].toString()))
                             .arg(row.entry[DictionaryEntry::Defn].toInt()),
                         row.placeNames(), row.attested});
        }
        return rows;
    }
};

class FormLookupCases : public FormLookupTest, public ::testing::WithParamInterface<LookupCase> {};

const LookupCase kCases[] = {
    {"regular_noun_form", u"abalassa"_s, {{u"abala 1"_s, {u"Masculine Dat. Sg"_s, u"Masculine Gen. Sg"_s}}}},
    // The parentheses of a rare form are not typed.
    {"rare_noun_form", u"abalāya"_s, {{u"abala 1"_s, {u"Masculine Dat. Sg"_s}}}},
    {"verb_form", u"gacchanti"_s, {{u"gacchati 1"_s, {u"Active Present, 3rd person Plural"_s}}}},
    // The optative the screen derives from the present, with its infix.
    {"derived_tense", u"gaccheyyuṃ"_s, {{u"gacchati 1"_s, {u"Active Optative, 3rd person Plural"_s}}}},
    {"irregular_noun_form", u"rañño"_s, {{u"rājan 1"_s, {u"Masculine Gen. Sg"_s}}}},
    {"irregular_head_form", u"ahesuṃ"_s, {{u"bhavati 1"_s, {u"Active Past, 3rd person Plural"_s}}}},
    // A headword is found as itself, first, and as a form of the words whose screens show it.
    {"headword_first",
     u"buddhassa"_s,
     {{u"buddhassa 1"_s, {u"headword"_s}},
      {u"buddha 1"_s, {u"Masculine Dat. Sg"_s, u"Masculine Gen. Sg"_s}}}},
    {"indeclinable_headword", u"ca"_s, {{u"ca 1"_s, {u"headword"_s}}}},
    {"verb_headword", u"gacchati"_s, {{u"gacchati 1"_s, {u"Active Present, 3rd person Singular"_s}}}},
    {"more_frequent_word_first",
     u"puttassa"_s,
     {{u"puttha 1"_s, {u"Masculine Dat. Sg"_s, u"Masculine Gen. Sg"_s}},
      {u"putta 1"_s, {u"Masculine Dat. Sg"_s, u"Masculine Gen. Sg"_s}}}},
    // Endings that fit, stems that are no entry's, or an entry whose word class has no such ending.
    {"no_such_stem", u"xyzassa"_s, {}},
    {"noun_ending_on_a_verb_stem", u"gacchassa"_s, {}},
    {"verb_ending_on_a_noun_stem", u"abalanti"_s, {}},
    {"empty", u""_s, {}},
};

TEST_P(FormLookupCases, FindsTheEntriesAndPlaces) {
    const LookupCase& c = GetParam();
    FormLookup lookup(m_folder.files());
    const FormLookupResult result = lookup.lookup(pali(c.form));
    EXPECT_EQ(found(result), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormLookupCases, ::testing::ValuesIn(kCases), kCaseName);

TEST_F(FormLookupTest, AttestedFormsJoinTheTablesFinds) {
    addAttestedForms();
    FormLookup lookup(m_folder.files());
    // A sandhi-joined form only the texts know.
    FormLookupResult result = lookup.lookup(pali(u"abalassaṃva"_s));
    EXPECT_EQ(found(result), (QVector<Found>{{u"abala 1"_s, {u"attested form"_s}, true}}));
    EXPECT_EQ(result.messages, Messages{});
    // Both sources name buddha 1: once, attested and placed; a row naming no entry is passed over.
    // A form of the index ranks its headwords by how often they occur, the form's own not first.
    result = lookup.lookup(pali(u"buddhassa"_s));
    EXPECT_EQ(found(result),
              (QVector<Found>{{u"buddha 1"_s, {u"Masculine Dat. Sg"_s, u"Masculine Gen. Sg"_s}, true},
                              {u"buddhassa 1"_s, {u"headword"_s}}}));
}

// The form index decides which entries a form it knows belongs to; entries that are inflected
// forms of another word answer only to their own Pali; headwords rank by the Canon occurrences of
// all their forms, one headword's entries in the index's order; accents can be ignored.
class IndexedFormLookupTest : public FormLookupTest {
protected:
    void SetUp() override {
        FormLookupTest::SetUp();
        const Database db = m_folder.files().dictionary();
        for (const char* table : {"AttestedForm", "InflectedEntry", "HeadwordCount", "PlainForm"}) {
            db.execute(createTableStatement(tableLayout(QString::fromLatin1(table))));
        }
        createIndexes(db, kDictionaryFile);
        for (const DictionaryEntry& added :
             {entry(u"bhavāma"_s, 1, u"V"_s, u"ac.pres.a"_s, u"bhav"_s, u"Y"_s, u"bhavāma"_s, 1),
              entry(u"suta"_s, 1, u"N"_s, u"masc.a"_s, u"sut"_s, u"Y"_s),
              entry(u"suta"_s, 2, u"N"_s, u"masc.a"_s, u"sut"_s, u"Y"_s),
              entry(u"sutā"_s, 1, u"N"_s, u"Indeterm"_s, kNull, u"Y"_s),
              entry(u"cāpi"_s, 1, u"I"_s, u"phrase"_s, kNull, u"Y"_s)}) {
            db.execute(
                u"insert into PaliDictionary values (%1)"_s.arg(placeholders(DictionaryEntry::FieldCount)),
                QVariantList(added.values.cbegin(), added.values.cend()));
        }
        m_folder.addRows(kDictionaryFile,
                         {{u"AttestedForm"_s,
                           {row({u"puttassa"_s, u"putta"_s, 1}), row({u"sutaṃ"_s, u"sutā"_s, 1}),
                            row({u"sutaṃ"_s, u"suta"_s, 2}), row({u"sutaṃ"_s, u"suta"_s, 1}),
                            row({u"cāpi"_s, u"ca"_s, 1}), row({u"cāpi"_s, u"cāpi"_s, 1})}},
                          {u"InflectedEntry"_s, {row({u"bhavāma"_s, 1})}},
                          {u"HeadwordCount"_s,
                           {row({u"putta"_s, 5}), row({u"suta"_s, 300}), row({u"sutā"_s, 200}),
                            row({u"ca"_s, 9000}), row({u"cāpi"_s, 40})}},
                          {u"PlainForm"_s,
                           {row({u"puttassa"_s, u"puttassa"_s}), row({u"sutam"_s, u"sutaṃ"_s}),
                            row({u"capi"_s, u"cāpi"_s})}}});
    }
};

struct IndexedCase : NamedCase {
    QString form; // Unicode
    bool ignoreAccents = false;
    QStringList expected; // "pali defn", in order
};

class IndexedFormLookupCases : public IndexedFormLookupTest,
                               public ::testing::WithParamInterface<IndexedCase> {};

const IndexedCase kIndexedCases[] = {
    // The tables would give puttha too (and rank it first); the index names putta only.
    {"index_names_the_entries", u"puttassa"_s, false, {u"putta 1"_s}},
    // A form the index lacks: the tables answer, without bhavāma (an inflected form listed as an entry).
    {"inflected_entry_left_out", u"bhavanti"_s, false, {u"bhavati 1"_s}},
    {"inflected_entry_for_its_own_pali", u"bhavāma"_s, false, {u"bhavāma 1"_s}},
    // suta's forms occur more often than sutā's; suta's entries keep the index's order.
    {"commonest_headword_first", u"sutaṃ"_s, false, {u"suta 2"_s, u"suta 1"_s, u"sutā 1"_s}},
    {"form_as_headword_not_first", u"cāpi"_s, false, {u"ca 1"_s, u"cāpi 1"_s}},
    {"accents_ignored", u"sutam"_s, true, {u"suta 2"_s, u"suta 1"_s, u"sutā 1"_s}},
    {"accents_ignored_capi", u"capi"_s, true, {u"ca 1"_s, u"cāpi 1"_s}},
    {"accents_used", u"sutam"_s, false, {}},
};

TEST_P(IndexedFormLookupCases, ListsTheIndexEntriesInRankOrder) {
    const IndexedCase& c = GetParam();
    FormLookup lookup(m_folder.files());
    QStringList entries;
    for (const Found& row : found(lookup.lookup(pali(c.form), c.ignoreAccents))) {
        entries.append(row.entry);
    }
    EXPECT_EQ(entries, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Indexed, IndexedFormLookupCases, ::testing::ValuesIn(kIndexedCases), kCaseName);

TEST_F(FormLookupTest, WithoutTheAttestedTableTheTablesStillAnswer) {
    FormLookup lookup(m_folder.files());
    const FormLookupResult result = lookup.lookup(pali(u"abalassa"_s));
    EXPECT_EQ(found(result),
              (QVector<Found>{{u"abala 1"_s, {u"Masculine Dat. Sg"_s, u"Masculine Gen. Sg"_s}}}));
    EXPECT_EQ(result.messages, (Messages{{texts::kAttestedUnavailable, texts::kAttestedUnavailableTitle}}));
}

TEST_F(FormLookupTest, PlacesNameTheListsTheScreensSelect) {
    FormLookup lookup(m_folder.files());
    const FormLookupResult noun = lookup.lookup(pali(u"abalassa"_s));
    ASSERT_EQ(noun.rows.size(), 1);
    ASSERT_EQ(noun.rows[0].places.size(), 2);
    const FormPlace dative = noun.rows[0].places[0];
    EXPECT_EQ(dative.screen, InflectScreen::Noun);
    EXPECT_EQ(dative.role, 0);
    EXPECT_EQ(dative.list, 4);
    EXPECT_EQ(dative.row, 0);

    const FormLookupResult verb = lookup.lookup(pali(u"gacchāmi"_s));
    ASSERT_EQ(verb.rows.size(), 1);
    ASSERT_EQ(verb.rows[0].places.size(), 1);
    const FormPlace first = verb.rows[0].places[0];
    EXPECT_EQ(first.screen, InflectScreen::Verb);
    EXPECT_EQ(first.list, 0);
    EXPECT_EQ(first.row, 0);
    EXPECT_EQ(first.personList, 4);
    EXPECT_EQ(first.personRow, 0);
    EXPECT_EQ(first.name, u"Active Present, 1st person Singular"_s);
}

} // namespace
} // namespace kelvara::test
