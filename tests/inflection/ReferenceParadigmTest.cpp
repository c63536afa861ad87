// Reference paradigms: the shipped data/ sources, built into a temporary folder, declined and
// conjugated through the engine, and every place's forms compared with the paradigm of the standard
// Pali grammars. The expected forms are written out in full here, not put together from endings, so
// that a wrong ending, a wrong stem in the dictionary or a wrong derivation all show up.
#include "core/EntryLookup.h"
#include "inflection/NounDeclension.h"
#include "inflection/VerbParadigm.h"
#include "pali/PaliText.h"
#include "support/FixtureFolder.h"
#include "support/SampleData.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace kelvara;
using namespace Qt::StringLiterals;

namespace {

// Indexed by list % 8, so the names follow the order of the eight places in each singular or
// plural half of a gender's sixteen lists. The names are used only to label failures.
const char* const kCaseNames[8] = {"nom", "voc", "acc", "ins", "dat", "abl", "gen", "loc"};
// Indexed by Column::gender and by list / 16, so gender g owns the lists 16g to 16g + 15 of the 48
// declined lists.
const char* const kGenderNames[3] = {"masc", "nt", "fem"};
// Indexed the same way as the six cells of TenseCase::persons and as verb.personLists(), so a
// failure names the place whose forms differ.
const char* const kPersonNames[6] = {"3sg", "3pl", "2sg", "2pl", "1sg", "1pl"};

// "a, b | c | | d" → {{a, b}, {c}, {}, {d}}.
std::vector<QStringList> cells(const QString& text) {
    // Every "|" starts a new cell, even an empty one, so the cell count is the bar count plus one.
    // For example, "| | | | | | |" has seven bars and gives eight empty lists, which is how dvi's
    // empty singular passes the size-8 check.
    std::vector<QStringList> out;
    for (const QString& cell : text.split(u'|')) {
        QStringList forms;
        // SkipEmptyParts drops only the zero-length pieces between commas. A piece that is only
        // spaces, as in "a, , b", survives the split and is dropped by the trimmed check below.
        for (const QString& form : cell.split(u',', Qt::SkipEmptyParts)) {
            if (!form.trimmed().isEmpty()) {
                forms.append(form.trimmed());
            }
        }
        // An empty cell is still pushed, so each cell's index stays its place index.
        out.push_back(forms);
    }
    return out;
}

// Turns each form the engine returns into display spelling with toDisplay, so it can be compared
// with the Unicode forms the tables are written in.
QStringList shown(const QStringList& csx) {
    QStringList out;
    for (const QString& form : csx) {
        out.append(toDisplay(form));
    }
    return out;
}

// A place's forms in alphabetical order: the standard grammars give them in their own order, the
// builder in the Canon's.
QStringList sorted(QStringList forms) {
    // The list is taken by value, so the caller's list keeps its order. Sorting both sides makes
    // the comparison ignore order but not duplicates: a form that appears twice still fails.
    forms.sort();
    return forms;
}

// Looks the word up in DataFiles built on QDir::current(), so it finds the built sample data only
// while the working directory is the suite's folder. defn is narrowed to qint16.
DictionaryEntry entry(const QString& word, int defn) {
    const std::optional<DictionaryEntry> found =
        findDictionaryEntry(DataFiles(QDir::current()), fromDisplay(word), static_cast<qint16>(defn));
    // A missing entry is a non-fatal failure. A default entry is returned so the calling loop
    // keeps going and the other words are still checked.
    if (!found) {
        ADD_FAILURE() << "no dictionary entry " << word.toStdString() << " " << defn;
        return {};
    }
    return *found;
}

// The shipped sources built once for the whole suite, in a folder that is the working directory.
class ReferenceParadigm : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Every test reads s_folder->files(), so the
    // folder must exist and be built before any of them runs.
    static void SetUpTestSuite() {
        s_folder = std::make_unique<kelvara::test::FixtureFolder>();
        kelvara::test::buildSampleData(s_folder->path());
    }
    // Releases the folder object after the last test of the suite.
    static void TearDownTestSuite() { s_folder.reset(); }

    static std::unique_ptr<kelvara::test::FixtureFolder> s_folder;
};
// The static member needs this out-of-class definition because it is not declared inline.
std::unique_ptr<kelvara::test::FixtureFolder> ReferenceParadigm::s_folder;

// ---------------------------------------------------------------------------------------------
// Declension

// One gender column of a paradigm: the eight singular and the eight plural places.
struct Column {
    // 0 is masculine, 1 neuter, 2 feminine, as in kGenderNames. It also picks the base index 16 ×
    // gender in the expected array.
    int gender;
    // Eight "|"-separated cells in kCaseNames order, with forms separated by commas. A form in
    // parentheses is compared with its parentheses, as written.
    QString singular;
    QString plural;
};

struct NounCase {
    QString word;
    int defn;
    int role;                    // index in the entry's role list
    std::vector<Column> columns; // genders not listed must stay empty
};

// The obliques an -ant stem shares between masculine and neuter.
QString antObliques(const QString& s) {
    // Gives only the last five singular cells (instrumental to locative). The caller writes the
    // nominative, vocative and accusative before it. arg replaces every %1, so "guṇav" yields
    // "guṇavatā, guṇavantena | guṇavato, guṇavantassa | …".
    return u"%1atā, %1antena | %1ato, %1antassa | %1atā, %1antasmā, %1antamhā | %1ato, %1antassa | "
           u"%1ati, %1ante, %1antasmiṃ, %1antamhi"_s.arg(s);
}
// Gives the last five plural cells, instrumental to locative. The caller supplies the first three,
// which differ between masculine and neuter.
QString antPluralObliques(const QString& s) {
    // Both ablatives repeat the instrumental forms and both genitives repeat the dative forms, as
    // in the singular.
    return u"%1antehi, %1antebhi | %1ataṃ, %1antānaṃ | %1antehi, %1antebhi | %1ataṃ, %1antānaṃ | %1antesu"_s
        .arg(s);
}

// A table of cases, not steps: its length is the number of cases.
// NOLINTNEXTLINE(readability-function-size)
const std::vector<NounCase>& nounCases() {
    // A function-local static, built on the first call only, so the returned reference stays valid
    // for the whole run. Any gender a case leaves out of columns is expected to give sixteen empty
    // lists.
    static const std::vector<NounCase> cases = {
        {u"dhamma"_s,
         1,
         0,
         {{0,
           u"dhammo | dhamma, dhammā | dhammaṃ | dhammena | dhammāya, dhammassa, (dhammatthaṃ) | "
           u"dhammā, dhammasmā, dhammamhā | dhammassa | dhamme, dhammasmiṃ, dhammamhi"_s,
           u"dhammā, dhammāse | dhammā | dhamme | dhammehi, dhammebhi | dhammānaṃ | dhammehi, dhammebhi | "
           u"dhammānaṃ | dhammesu"_s}}},
        {u"citta"_s,
         1,
         0,
         {{1,
           u"cittaṃ | citta | cittaṃ | cittena | cittāya, cittassa, (cittatthaṃ) | cittā, cittasmā, cittamhā "
           u"| "
           u"cittassa | citte, cittasmiṃ, cittamhi"_s,
           u"cittāni, cittā | cittāni, cittā | cittāni, citte | cittehi, cittebhi | cittānaṃ | cittehi, "
           u"cittebhi | "
           u"cittānaṃ | cittesu"_s}}},
        {u"kaññā"_s,
         1,
         0,
         {{2, u"kaññā | kaññe | kaññaṃ | kaññāya | kaññāya | kaññāya | kaññāya | kaññāya, kaññāyaṃ"_s,
           u"kaññā, kaññāyo | kaññā, kaññāyo | kaññā, kaññāyo | kaññāhi, kaññābhi | kaññānaṃ | kaññāhi, "
           u"kaññābhi | "
           u"kaññānaṃ | kaññāsu"_s}}},
        {u"aggi"_s,
         1,
         0,
         {{0,
           u"aggi | aggi | aggiṃ | agginā | aggino, aggissa | agginā, aggismā, aggimhā | aggino, aggissa | "
           u"aggimhi, aggismiṃ"_s,
           u"aggī, aggayo | aggī, aggayo | aggī, aggayo | aggīhi, aggībhi | aggīnaṃ | aggīhi, aggībhi | "
           u"aggīnaṃ | "
           u"aggīsu"_s}}},
        {u"ratti"_s,
         1,
         0,
         {{2, u"ratti | ratti | rattiṃ | rattiyā | rattiyā | rattiyā | rattiyā | rattiyā, rattiyaṃ"_s,
           u"rattī, rattiyo | rattī, rattiyo | rattī, rattiyo | rattīhi, rattībhi | rattīnaṃ | rattīhi, "
           u"rattībhi | "
           u"rattīnaṃ | rattīsu"_s}}},
        {u"bhikkhu"_s,
         1,
         0,
         {{0,
           u"bhikkhu | bhikkhu | bhikkhuṃ | bhikkhunā | bhikkhuno, bhikkhussa | bhikkhunā, bhikkhusmā, "
           u"bhikkhumhā | "
           u"bhikkhuno, bhikkhussa | bhikkhumhi, bhikkhusmiṃ"_s,
           u"bhikkhū, bhikkhavo | bhikkhū, bhikkhave, bhikkhavo | bhikkhū, bhikkhavo | bhikkhūhi, bhikkhūbhi "
           u"| "
           u"bhikkhūnaṃ | bhikkhūhi, bhikkhūbhi | bhikkhūnaṃ | bhikkhūsu"_s}}},
        {u"nadī"_s,
         1,
         0,
         {{2, u"nadī | nadi | nadiṃ | nadiyā | nadiyā | nadiyā | nadiyā | nadiyā, nadiyaṃ"_s,
           u"nadī, nadiyo | nadī, nadiyo | nadī, nadiyo | nadīhi, nadībhi | nadīnaṃ | nadīhi, nadībhi | "
           u"nadīnaṃ | "
           u"nadīsu"_s}}},
        {u"satthar"_s,
         1,
         0,
         {{0,
           u"satthā | satthā, sattha | satthāraṃ | satthārā, satthunā | satthu, satthuno, satthussa | "
           u"satthārā | "
           u"satthu, satthuno, satthussa | satthari"_s,
           u"satthāro | satthāro | satthāro, satthāre | satthārehi, satthārebhi | satthārānaṃ, satthānaṃ | "
           u"satthārehi, satthārebhi | satthārānaṃ, satthānaṃ | satthāresu"_s}}},
        {u"pitar"_s,
         1,
         0,
         {{0,
           u"pitā | pita, pitā | pitaraṃ | pitarā, pitunā, (pitrā) | pitu, pituno, pitussa | pitarā | "
           u"pitu, pituno, pitussa | pitari"_s,
           u"pitaro | pitaro | pitaro, pitare | pitarehi, pitūhi | pitarānaṃ, pitānaṃ, pitūnaṃ | pitarehi, "
           u"pitūhi | "
           u"pitarānaṃ, pitānaṃ, pitūnaṃ | pitaresu, pitūsu"_s}}},
        {u"mātar"_s,
         1,
         0,
         {{2,
           u"mātā | māta, mātā | mātaraṃ | mātarā, mātuyā, (mātyā) | mātu, mātuyā, (mātyā) | mātarā, mātuyā "
           u"| "
           u"mātu, mātuyā, (mātyā) | mātari, mātuyā, mātuyaṃ"_s,
           u"mātaro | mātaro | mātaro, mātare | mātarehi, mātūhi | mātarānaṃ, mātānaṃ, mātūnaṃ | mātarehi, "
           u"mātūhi | "
           u"mātarānaṃ, mātānaṃ, mātūnaṃ | mātaresu, mātūsu"_s}}},
        {u"manas"_s,
         1,
         0,
         {{1,
           u"mano, manaṃ | mano, mana | mano, manaṃ | manasā, manena | manaso, manassa | manasā, manasmā, "
           u"manamhā | "
           u"manaso, manassa | manasi, mane, manasmiṃ, manamhi"_s,
           u"manāni, manā | manāni, manā | manāni, mane | manehi, manebhi | manānaṃ | manehi, manebhi | "
           u"manānaṃ | "
           u"manesu"_s}}},
        {u"guṇavant"_s,
         1,
         0,
         {{0, u"guṇavā | guṇava, guṇavā, guṇavaṃ | guṇavantaṃ | "_s + antObliques(u"guṇav"_s),
           u"guṇavanto, guṇavantā | guṇavanto, guṇavantā | guṇavante | "_s + antPluralObliques(u"guṇav"_s)},
          {1, u"guṇavaṃ | guṇavaṃ | guṇavaṃ, guṇavantaṃ | "_s + antObliques(u"guṇav"_s),
           u"guṇavantāni, guṇavantā | guṇavantāni, guṇavantā | guṇavantāni, guṇavante | "_s +
               antPluralObliques(u"guṇav"_s)},
          {2,
           u"guṇavatī | guṇavati | guṇavatiṃ | guṇavatiyā | guṇavatiyā | guṇavatiyā | guṇavatiyā | "
           u"guṇavatiyā, guṇavatiyaṃ"_s,
           u"guṇavatī, guṇavatiyo | guṇavatī, guṇavatiyo | guṇavatī, guṇavatiyo | guṇavatīhi, guṇavatībhi | "
           u"guṇavatīnaṃ | guṇavatīhi, guṇavatībhi | guṇavatīnaṃ | guṇavatīsu"_s}}},
        {u"gacchanta"_s,
         1,
         0,
         {{0, u"gacchaṃ, gacchanto | gacchaṃ, gaccha, gacchā | gacchantaṃ | "_s + antObliques(u"gacch"_s),
           u"gacchanto, gacchantā | gacchanto, gacchantā | gacchante | "_s + antPluralObliques(u"gacch"_s)},
          {1, u"gacchaṃ | gacchaṃ | gacchaṃ, gacchantaṃ | "_s + antObliques(u"gacch"_s),
           u"gacchantāni, gacchantā | gacchantāni, gacchantā | gacchantāni, gacchante | "_s +
               antPluralObliques(u"gacch"_s)},
          {2,
           u"gacchantī | gacchanti | gacchantiṃ | gacchantiyā | gacchantiyā | gacchantiyā | gacchantiyā | "
           u"gacchantiyā, gacchantiyaṃ"_s,
           u"gacchantī, gacchantiyo | gacchantī, gacchantiyo | gacchantī, gacchantiyo | gacchantīhi, "
           u"gacchantībhi | "
           u"gacchantīnaṃ | gacchantīhi, gacchantībhi | gacchantīnaṃ | gacchantīsu"_s}}},
        {u"rājan"_s,
         1,
         0,
         {{0,
           u"rājā | rāja, rājā | rājānaṃ, rājaṃ | raññā, rājena | rañño, rājino | raññā, rājasmā, rājamhā | "
           u"rañño, rājino, rājassa | raññe, rājini, rājasmiṃ, rājamhi"_s,
           u"rājāno | rājāno | rājāno | rājūhi, rājūbhi, rājehi | raññaṃ, rājūnaṃ, rājānaṃ | "
           u"rājūhi, rājūbhi, rājehi | raññaṃ, rājūnaṃ, rājānaṃ | rājūsu, rājesu"_s}}},
        // Personal pronouns have no gender and no vocative: they stand in the masculine column.
        {u"ahaṃ"_s,
         1,
         0,
         {{0,
           u"ahaṃ | | maṃ, mamaṃ | mayā, me | mayhaṃ, mama, mamaṃ, me | mayā | mama, mayhaṃ, mamaṃ, me | mayi"_s,
           u"mayaṃ, amhe, no | | amhe, amhākaṃ, no | amhehi, no | amhākaṃ, amhaṃ, no | amhehi | "
           u"amhākaṃ, amhaṃ, no | amhesu"_s}}},
        {u"so"_s,
         1,
         0,
         {{0,
           u"so, (sa) | | taṃ, naṃ | tena, nena | tassa, nassa | tasmā, tamhā, nasmā | tassa, nassa | "
           u"tasmiṃ, tamhi, nasmiṃ"_s,
           u"te, ne | | te, ne | tehi, nehi | tesaṃ, tesānaṃ, nesaṃ | tehi, nehi | tesaṃ, tesānaṃ, nesaṃ | "
           u"tesu, nesu"_s},
          {1,
           u"taṃ, tad | | taṃ, tad, naṃ | tena, nena | tassa, nassa | tasmā, tamhā, nasmā | tassa, nassa | "
           u"tasmiṃ, tamhi, nasmiṃ"_s,
           u"tāni | | tāni | tehi, nehi | tesaṃ, tesānaṃ, nesaṃ | tehi, nehi | tesaṃ, tesānaṃ, nesaṃ | "
           u"tesu, nesu"_s},
          {2,
           u"sā | | taṃ, naṃ | tāya, nāya | tassā, tāya, tissā, tissāya, nassā | tāya, nāya | "
           u"tassā, tāya, tissā, tissāya, nassā | tassaṃ, tāyaṃ, tissaṃ, nassaṃ"_s,
           u"tā, nā | | tā, nā | tāhi, nāhi | tāsaṃ, tāsānaṃ, nāsaṃ | tāhi, nāhi | tāsaṃ, tāsānaṃ, nāsaṃ | "
           u"tāsu, nāsu"_s}}},
        // kusala's second role is its neuter noun: only the neuter column is filled.
        {u"kusala"_s,
         1,
         1,
         {{1,
           u"kusalaṃ | kusala | kusalaṃ | kusalena | kusalāya, kusalassa, (kusalatthaṃ) | "
           u"kusalā, kusalasmā, kusalamhā | kusalassa | kusale, kusalasmiṃ, kusalamhi"_s,
           u"kusalāni, kusalā | kusalāni, kusalā | kusalāni, kusale | kusalehi, kusalebhi | kusalānaṃ | "
           u"kusalehi, kusalebhi | kusalānaṃ | kusalesu"_s}}},
        {u"dvi"_s,
         1,
         0,
         {{0, u"| | | | | | |"_s,
           u"dve, duve | | dve, duve | dvīhi, dvībhi | dvinnaṃ, duvinnaṃ | dvīhi, dvībhi | dvinnaṃ, duvinnaṃ | dvīsu"_s},
          {1, u"| | | | | | |"_s,
           u"dve, duve | | dve, duve | dvīhi, dvībhi | dvinnaṃ, duvinnaṃ | dvīhi, dvībhi | dvinnaṃ, duvinnaṃ | dvīsu"_s},
          {2, u"| | | | | | |"_s,
           u"dve, duve | | dve, duve | dvīhi, dvībhi | dvinnaṃ, duvinnaṃ | dvīhi, dvībhi | dvinnaṃ, duvinnaṃ "
           u"| "
           u"dvīsu"_s}}},
    };
    // Callers get a reference to the static table, so the table is never copied per test.
    return cases;
}

// For each word: load its entry, choose its role, build all 48 expected lists from the columns,
// and compare them place by place.
TEST_F(ReferenceParadigm, DeclensionsMatchTheStandardParadigms) {
    for (const NounCase& c : nounCases()) {
        // Every failure inside this iteration is labelled with the word being declined.
        SCOPED_TRACE(c.word.toStdString());
        // A new NounDeclension for each word, so nothing loaded for an earlier word carries over.
        NounDeclension noun(s_folder->files());
        const Messages messages = noun.load(entry(c.word, c.defn));
        // A reported data problem fails the case, but the forms are still compared.
        EXPECT_TRUE(messages.isEmpty());
        // Only a role past the first is chosen explicitly. For kusala, role 1 requires
        // roles().size() to be at least 2; otherwise the word is skipped with a failure.
        if (c.role > 0) {
            if (noun.roles().size() <= c.role) {
                ADD_FAILURE() << "no role " << c.role;
                continue;
            }
            noun.chooseRole(c.role);
        }
        // 48 = 3 genders × (8 singular + 8 plural). The default empty lists stand for every gender
        // the case leaves out.
        std::array<QStringList, 48> expected;
        for (const Column& column : c.columns) {
            const std::vector<QStringList> sg = cells(column.singular);
            const std::vector<QStringList> pl = cells(column.plural);
            // ASSERT ends the whole test, not just this word, when a column's text does not split
            // into eight cells. That is a malformed table string, not an engine result.
            ASSERT_EQ(sg.size(), 8u) << kGenderNames[column.gender];
            ASSERT_EQ(pl.size(), 8u) << kGenderNames[column.gender];
            for (int k = 0; k < 8; ++k) {
                // For example, the neuter (gender 1) plural genitive (k = 6) lands at 16 + 8 + 6 =
                // 30.
                expected[16 * static_cast<size_t>(column.gender) + static_cast<size_t>(k)] =
                    sg[static_cast<size_t>(k)];
                expected[16 * static_cast<size_t>(column.gender) + 8 + static_cast<size_t>(k)] =
                    pl[static_cast<size_t>(k)];
            }
        }
        // For list 30, the label reads "nt pl gen": 30 / 16 = 1, 30 % 16 = 14 is at least 8 so
        // plural, and 30 % 8 = 6.
        for (int list = 0; list < 48; ++list) {
            // Both sides are sorted, so only the set of forms is checked here. The order within a
            // place is checked by the next test.
            EXPECT_EQ(sorted(shown(noun.declinedLists()[static_cast<size_t>(list)])),
                      sorted(expected[static_cast<size_t>(list)]))
                << kGenderNames[list / 16] << (list % 16 < 8 ? " sg " : " pl ") << kCaseNames[list % 8];
        }
    }
}

// The shipped sources carry the Canon's counts, so the build puts each place's commonest form first
// where the grammars list a rarer one first.
TEST_F(ReferenceParadigm, TheCommonestFormOfAPlaceComesFirst) {
    // list is an index into the masculine lists: 0 to 7 are singular, 8 + k is plural case k.
    // first is the form that must head that list.
    const struct {
        const char* word;
        int list;
        const char* first;
    } cases[] = {
        {"dhamma", 7, "dhamme"},       // not dhammasmiṃ, dhammamhi
        {"dhamma", 8 + 3, "dhammehi"}, // not dhammebhi
        {"dhamma", 8 + 5, "dhammehi"}, // not dhammato
        {"buddha", 4, "buddhassa"},    // not buddhāya
    };
    // Every word here is looked up with defn 1.
    for (const auto& c : cases) {
        NounDeclension noun(s_folder->files());
        // The load's messages are ignored; this test checks only the order of the forms.
        noun.load(entry(QString::fromUtf8(c.word), 1));
        // Not sorted, so the engine's own order is what gets checked.
        const QStringList forms = shown(noun.declinedLists()[static_cast<size_t>(c.list)]);
        // With one form or none, "first" would say nothing about order. ASSERT stops the test at
        // the first such list.
        ASSERT_GT(forms.size(), 1) << c.word << " list " << c.list;
        EXPECT_EQ(forms.first(), QString::fromUtf8(c.first)) << c.word << " list " << c.list;
    }
}

// ---------------------------------------------------------------------------------------------
// Conjugation

struct TenseCase {
    QString verb;     // the head verb's entry (defn 1)
    int list;         // finite list: 6 x voice + tense
    QString headForm; // the row of that list to conjugate
    QString persons;  // six places: 3sg | 3pl | 2sg | 2pl | 1sg | 1pl
};

// Built once on first use, like nounCases(), and returned by reference.
const std::vector<TenseCase>& tenseCases() {
    static const std::vector<TenseCase> cases = {
        // gacchati: a-class; imperative and optative derived, future and aorist from the dictionary
        {u"gacchati"_s, 0, u"gacchati"_s,
         u"gacchati | gacchanti | gacchasi | gacchatha | gacchāmi | gacchāma"_s},
        {u"gacchati"_s, 1, u"gacchatu"_s,
         u"gacchatu | gacchantu | gaccha, gacchāhi | gacchatha | gacchāmi | gacchāma"_s},
        {u"gacchati"_s, 4, u"gaccheyya"_s,
         u"gaccheyya | gaccheyyuṃ | gaccheyyāsi | gaccheyyātha | gaccheyyaṃ | gaccheyyāma"_s},
        {u"gacchati"_s, 3, u"gamissati"_s,
         u"gamissati | gamissanti | gamissasi | gamissatha | gamissāmi, (gamissaṃ) | gamissāma"_s},
        {u"gacchati"_s, 2, u"agamāsi"_s,
         u"agamāsi, agamā, agañchi | agamaṃsu, agamuṃ, agamiṃsu | agamo, agamāsi | agamittha | agamāsiṃ, "
         u"agamiṃ | "
         u"agamimha, agamimhā"_s},
        // coreti: e-class
        {u"coreti"_s, 0, u"coreti"_s, u"coreti | corenti | coresi | coretha | coremi | corema"_s},
        {u"coreti"_s, 1, u"coretu"_s, u"coretu | corentu | corehi | coretha | coremi | corema"_s},
        {u"coreti"_s, 4, u"coreyya"_s,
         u"coreyya | coreyyuṃ | coreyyāsi | coreyyātha | coreyyaṃ | coreyyāma"_s},
        {u"coreti"_s, 3, u"coressati"_s,
         u"coressati | coressanti | coressasi | coressatha | coressāmi, (coressaṃ) | coressāma"_s},
        {u"coreti"_s, 2, u"coresi"_s,
         u"coresi | coresuṃ | coresi | corettha | coresiṃ | coresimha, coresimhā"_s},
        // karoti: o-class present and imperative; optative, future and aorist irregular
        {u"karoti"_s, 0, u"karoti"_s, u"karoti | karonti | karosi | karotha | karomi | karoma"_s},
        {u"karoti"_s, 1, u"karotu"_s, u"karotu | karontu | karohi | karotha | karomi | karoma"_s},
        {u"karoti"_s, 4, u"kareyya"_s,
         u"kareyya, kayirā, kare | kareyyuṃ, kayiruṃ | kareyyāsi, kayirāsi | kareyyātha, kayirātha | "
         u"kareyyaṃ, kayiraṃ | kareyyāma, kayirāma"_s},
        {u"karoti"_s, 3, u"karissati"_s,
         u"karissati, kāhati | karissanti, kāhanti | karissasi, kāhasi | karissatha, kāhatha | "
         u"karissāmi, kāhāmi, (karissaṃ) | karissāma, kāhāma"_s},
        {u"karoti"_s, 2, u"akāsi"_s,
         u"akāsi, akari | akaṃsu, akāsuṃ, akariṃsu | akāsi, akaro | akattha, akāsittha | akāsiṃ, akariṃ | "
         u"akamha, akāsimha, akarimha"_s},
        // hoti: o-class present and imperative; optative, future and aorist irregular
        {u"hoti"_s, 0, u"hoti"_s, u"hoti | honti | hosi | hotha | homi | homa"_s},
        {u"hoti"_s, 1, u"hotu"_s, u"hotu | hontu | hohi | hotha | homi | homa"_s},
        {u"hoti"_s, 4, u"bhaveyya"_s,
         u"bhaveyya, bhave | bhaveyyuṃ | bhaveyyāsi | bhaveyyātha | bhaveyyaṃ | bhaveyyāma"_s},
        {u"hoti"_s, 3, u"hessati"_s,
         u"hessati, hohiti, bhavissati | hessanti, hohinti, bhavissanti | hessasi, hohisi, bhavissasi | "
         u"hessatha, hohitha, bhavissatha | hessāmi, hohāmi, bhavissāmi, (hessaṃ) | hessāma, hohāma, bhavissāma"_s},
        {u"hoti"_s, 2, u"ahosi"_s,
         u"ahosi, ahu | ahesuṃ, ahuṃ | ahosi, ahuvo | ahosittha, ahuvattha | ahosiṃ, ahuṃ | "
         u"ahosimha, ahumha, ahumhā"_s},
        // atthi: irregular throughout
        {u"atthi"_s, 0, u"atthi"_s, u"atthi | santi | asi | attha | asmi, amhi | asma, amha"_s},
        {u"atthi"_s, 4, u"siyā"_s,
         u"siyā, assa | siyuṃ, assu | siyā, assa | siyātha, assatha | siyaṃ, assaṃ | siyāma, assāma"_s},
        // pacati: the derived tenses of the passive and the causative
        {u"pacati"_s, 9, u"paccissati"_s,
         u"paccissati | paccissanti | paccissasi | paccissatha | paccissāmi, (paccissaṃ) | paccissāma"_s},
        {u"pacati"_s, 10, u"pacceyya"_s,
         u"pacceyya | pacceyyuṃ | pacceyyāsi | pacceyyātha | pacceyyaṃ | pacceyyāma"_s},
        {u"pacati"_s, 21, u"pācessati"_s,
         u"pācessati | pācessanti | pācessasi | pācessatha | pācessāmi, (pācessaṃ) | pācessāma"_s},
        {u"pacati"_s, 20, u"pācesi"_s,
         u"pācesi | pācesuṃ | pācesi | pācettha | pācesiṃ | pācesimha, pācesimhā"_s},
        {u"pacati"_s, 12, u"pacate"_s, u"pacate | pacante, pacare | pacase | pacavhe | pace | pacāmhe"_s},
    };
    return cases;
}

// For each tense case: open the verb, find the head form's row in the chosen finite list, select
// it, conjugate, and compare the six person lists.
TEST_F(ReferenceParadigm, ConjugationsMatchTheStandardParadigms) {
    for (const TenseCase& c : tenseCases()) {
        // The trace names the verb and the list, because one verb appears in several cases.
        SCOPED_TRACE((c.verb + u" list "_s + QString::number(c.list)).toStdString());
        VerbParadigm verb(s_folder->files());
        // Every verb is opened from its defn 1 entry; open's messages must be empty.
        const Messages messages = verb.open(entry(c.verb, 1));
        EXPECT_TRUE(messages.isEmpty());
        // The display text of the list's rows. indexOf takes the first matching row, so a head
        // form listed twice is always conjugated from its first row.
        const QStringList rows = shown(verb.finiteLists()[static_cast<size_t>(c.list)].rows);
        const int row = static_cast<int>(rows.indexOf(c.headForm));
        // When the head form is absent, the failure lists the rows that are present, and the case
        // is skipped because no row can be selected.
        if (row < 0) {
            ADD_FAILURE() << "head form " << c.headForm.toStdString() << " not in "
                          << rows.join(u", "_s).toStdString();
            continue;
        }
        // The row is selected first, and conjugate then fills verb.personLists() from that row.
        verb.selectFinite(c.list, row);
        // Any message from conjugate fails the case; the person lists are still compared.
        EXPECT_TRUE(verb.conjugate().isEmpty());
        const std::vector<QStringList> expected = cells(c.persons);
        // A persons string without exactly six cells is a table error. ASSERT ends the whole test.
        ASSERT_EQ(expected.size(), 6u);
        // person follows kPersonNames: 0 is 3sg, 1 is 3pl, and so on down to 5, which is 1pl.
        for (int person = 0; person < 6; ++person) {
            // Sorted on both sides, as for the nouns, so only the forms of each place are
            // compared.
            EXPECT_EQ(sorted(shown(verb.personLists()[static_cast<size_t>(person)].rows)),
                      sorted(expected[static_cast<size_t>(person)]))
                << kPersonNames[person];
        }
    }
}

// The head forms of the lists the paradigm fills by derivation, and those it must leave alone
// because the dictionary or the irregular forms already fill them.
struct HeadFormCase {
    // Opened from the entry with defn 1, like the tense cases.
    QString verb;
    int list;      // 0..29 finite, 100 + k for participle list k
    QString forms; // the list's rows, in order
};

// Unlike the paradigm tests, the rows are compared in order and unsorted, so both the derived
// forms and their sequence are checked.
TEST_F(ReferenceParadigm, DerivedHeadFormsAreTheStandardForms) {
    // For example, 100 + 1 is participle list 1. An empty forms string requires the list to be
    // empty, as for coreti's list 12.
    const std::vector<HeadFormCase> cases = {
        {u"coreti"_s, 100 + 1, u"corenta"_s},
        {u"coreti"_s, 12, u""_s}, // no middle is derived for the e-class
        {u"karoti"_s, 100 + 1, u"karonta"_s},
        {u"hoti"_s, 100 + 1, u"honta"_s},
        {u"hoti"_s, 4, u"bhaveyya, bhave"_s},      // not h-eyya
        {u"deti"_s, 4, u"dadeyya, deyya, dade"_s}, // not dad-āyeyya
        {u"jānāti"_s, 1, u"jānātu"_s},
        {u"jānāti"_s, 4, u"jāneyya"_s},
        {u"jānāti"_s, 100 + 1, u"jānanta"_s},
        {u"bujjhati"_s, 1, u"bujjhatu"_s},
        {u"bujjhati"_s, 12, u"bujjhate"_s},
        {u"bujjhati"_s, 16, u"bujjhetha"_s},
        {u"pacati"_s, 7, u"paccatu"_s},
        {u"pacati"_s, 8, u"pacci"_s},
        {u"pacati"_s, 19, u"pācetu"_s},
        {u"pacati"_s, 22, u"pāceyya"_s},
        {u"pacati"_s, 27, u"pācīyissati"_s},
        {u"pacati"_s, 28, u"pācīyeyya"_s},
        {u"pacati"_s, 13, u"pacataṃ"_s},
    };
    // Each case opens the verb in a new VerbParadigm; open's messages are not checked here.
    for (const HeadFormCase& c : cases) {
        VerbParadigm verb(s_folder->files());
        verb.open(entry(c.verb, 1));
        // Participle lists are plain string lists while finite lists carry their strings in rows,
        // hence the two branches. For example, 101 reads participleLists()[1].
        const QStringList rows = c.list >= 100
                                     ? shown(verb.participleLists()[static_cast<size_t>(c.list - 100)])
                                     : shown(verb.finiteLists()[static_cast<size_t>(c.list)].rows);
        // forms holds no "|", so cells gives a single cell and front() is the whole
        // comma-separated row list in order. An empty forms string gives an empty list.
        EXPECT_EQ(rows, cells(c.forms).front()) << c.verb.toStdString() << " list " << c.list;
    }
}

} // namespace
