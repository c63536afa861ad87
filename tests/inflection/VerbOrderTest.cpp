// The verb screen's lists in order of use: each finite and participle list commonest first (by the
// share of the form for its entry, else by the spelling's total; the order of loading without Canon
// counts), with each row's record moving along, so that what acts on a row by its index (opening at
// the entry's own form, conjugating, Save Word, Check Usage, the inflected-form lookup's places)
// still finds the form the row shows.
#include "inflection/VerbFormRecord.h"
#include "inflection/VerbParadigm.h"
#include "lookup/FormLookup.h"
#include "pali/PaliText.h"
#include "saved/SavedWordList.h"
#include "support/CasePrinter.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"
#include "support/FormShareRows.h"
#include "support/ValuePrinters.h"

#include <QFile>

namespace kelvara::test {
using namespace Qt::StringLiterals;
namespace {

DictionaryEntry verbEntry(const QString& word, const QString& group, const QString& info,
                          const QVariant& stem, const QString& regular) {
    return dictionaryEntry({.pali = pali(word),
                            .defn = 1,
                            .grammar = u"gr "_s + word,
                            .meaning = word + u" 1"_s,
                            .source = u"src"_s,
                            .group = group,
                            .info = info,
                            .baseWord = pali(u"gacchati"_s),
                            .baseDefn = 1,
                            .stem = stem.isNull() ? QVariant() : QVariant(pali(stem.toString())),
                            .regular = regular});
}

QVariantList irregular(const QString& current, int currentDefn, const QVariant& insertTense, int person,
                       const QString& form) {
    return {pali(u"gacchati"_s), 1, pali(current), currentDefn, insertTense, person, 1, pali(form)};
}

QStringList shown(const QStringList& rows) {
    QStringList out;
    for (const QString& row : rows) {
        out.append(toDisplay(row));
    }
    return out;
}

// The Pali of each record's entry, in Unicode; empty for a record of no entry.
QStringList recordEntries(const QStringList& records) {
    QStringList out;
    for (const QString& record : records) {
        out.append(toDisplay(parseVerbFormRecord(record).pali));
    }
    return out;
}

constexpr int kAorist = 2;
const int kInfinitive = participleList(0, 4);
const int kFuturePassive = participleList(1, 2);

// What the data folder holds of the counts.
enum class Counts : quint8 { SharesAndTotals, TotalsOnly, None };

struct OrderCase : NamedCase {
    Counts counts;
    QStringList present; // as shown
    QStringList aorist;
    QStringList aoristEntries;
    QStringList infinitives;
    QStringList futurePassives;
};

// The aorist as loaded: three irregular entries, then an irregular head form of no entry. Shares and
// totals disagree on gacchaṃ (a common spelling, nearly all another entry's), and the head form,
// which stands for no entry, ranks by its total. The present's irregular head form, in the Canon
// where its dictionary form is not, comes before it.
const OrderCase kOrderCases[] = {
    {{"SharesAndTotals"},
     Counts::SharesAndTotals,
     {u"gañchati"_s, u"gacchati"_s},
     {u"agamāsi"_s, u"agā"_s, u"gacchaṃ"_s, u"agacchā"_s},
     {u"agamāsi"_s, u""_s, u"gacchaṃ"_s, u"agacchā"_s},
     {u"gantuṃ"_s, u"gantave"_s},
     {u"gantabba"_s, u"gamanīya"_s, u"gamiya"_s}},
    {{"TotalsOnly"},
     Counts::TotalsOnly,
     {u"gañchati"_s, u"gacchati"_s},
     {u"agamāsi"_s, u"gacchaṃ"_s, u"agā"_s, u"agacchā"_s},
     {u"agamāsi"_s, u"gacchaṃ"_s, u""_s, u"agacchā"_s},
     {u"gantuṃ"_s, u"gantave"_s},
     {u"gantabba"_s, u"gamanīya"_s, u"gamiya"_s}},
    {{"NoCanonCounts"},
     Counts::None,
     {u"gacchati"_s, u"gañchati"_s},
     {u"agacchā"_s, u"agamāsi"_s, u"gacchaṃ"_s, u"agā"_s},
     {u"agacchā"_s, u"agamāsi"_s, u"gacchaṃ"_s, u""_s},
     {u"gantave"_s, u"gantuṃ"_s},
     {u"gamanīya"_s, u"gamiya"_s, u"gantabba"_s}},
};

// The third person plural of each aorist head form, which Save Word and the lookup act on.
const QHash<QString, QString> kThirdPlural{{u"agamāsi"_s, u"agamiṃsu"_s},
                                           {u"agā"_s, u"aguṃ"_s},
                                           {u"gacchaṃ"_s, u"gacchuṃ"_s},
                                           {u"agacchā"_s, u"agacchuṃ"_s}};

class VerbOrderTest : public ::testing::TestWithParam<OrderCase> {
protected:
    void SetUp() override {
        m_head = verbEntry(u"gacchati"_s, u"V"_s, u"ac.pres.a"_s, u"gacch"_s, u"Y"_s);
        m_folder.createDictionary({
            m_head,
            verbEntry(u"agacchā"_s, u"V"_s, u"ac.past.a"_s, {}, u"N"_s),
            verbEntry(u"agamāsi"_s, u"V"_s, u"ac.past.a"_s, {}, u"N"_s),
            verbEntry(u"gacchaṃ"_s, u"V"_s, u"ac.past.a"_s, {}, u"N"_s),
            verbEntry(u"gantave"_s, u"P"_s, u"ac.inf"_s, {}, u"Y"_s),
            verbEntry(u"gantuṃ"_s, u"P"_s, u"ac.inf"_s, {}, u"Y"_s),
            verbEntry(u"gamanīya"_s, u"P"_s, u"pa.fpp"_s, {}, u"Y"_s),
            verbEntry(u"gamiya"_s, u"P"_s, u"pa.fpp"_s, {}, u"Y"_s),
            verbEntry(u"gantabba"_s, u"P"_s, u"pa.fpp"_s, {}, u"Y"_s),
        });
        const QVariant none;
        m_folder.createAncillary(
            {{u"verbInflection"_s,
              {{u"ac.pres.a"_s, 0, 0, 1, u"ati"_s}, {u"ac.pres.a"_s, 0, 1, 1, u"anti"_s}}},
             {u"IrregularVerb"_s,
              {irregular(u"agacchā"_s, 1, none, 0, u"agacchā"_s),
               irregular(u"agacchā"_s, 1, none, 1, u"agacchuṃ"_s),
               irregular(u"agamāsi"_s, 1, none, 0, u"agamāsi"_s),
               irregular(u"agamāsi"_s, 1, none, 1, u"agamiṃsu"_s),
               irregular(u"gacchaṃ"_s, 1, none, 0, u"gacchaṃ"_s),
               irregular(u"gacchaṃ"_s, 1, none, 1, u"gacchuṃ"_s),
               irregular(u"agā"_s, 0, kAorist, 0, u"agā"_s), irregular(u"agā"_s, 0, kAorist, 1, u"aguṃ"_s),
               irregular(u"gañchati"_s, 0, 0, 0, u"gañchati"_s)}}});
        const Counts counts = GetParam().counts;
        if (counts != Counts::None) {
            m_folder.createCanonWord({canonRow(pali(u"agamāsi"_s), {127, 0, 0, 0, 0, 0, 0}),
                                      canonRow(pali(u"gacchaṃ"_s), {24, 0, 0, 0, 0, 0, 0}),
                                      canonRow(pali(u"agā"_s), {11, 0, 0, 0, 0, 0, 0}),
                                      canonRow(pali(u"gañchati"_s), {30, 0, 0, 0, 0, 0, 0}),
                                      canonRow(pali(u"gantuṃ"_s), {68, 0, 0, 0, 0, 0, 0}),
                                      canonRow(pali(u"gantave"_s), {2, 0, 0, 0, 0, 0, 0}),
                                      canonRow(pali(u"gantabba"_s), {4, 0, 0, 0, 0, 0, 0})},
                                     CanonIndex::Plain);
        }
        if (counts == Counts::SharesAndTotals) {
            replaceFormShares(m_folder.files(), {formShare(u"agamāsi"_s, u"agamāsi"_s, 1, kAorist, 0, 26.6),
                                                 formShare(u"agamāsi"_s, u"agamāsi"_s, 1, kAorist, 2, 5.2),
                                                 formShare(u"gacchaṃ"_s, u"gacchanta"_s, 1, 0, none, 23.6),
                                                 formShare(u"gacchaṃ"_s, u"gacchaṃ"_s, 1, none, none, 0.4),
                                                 formShare(u"agā"_s, u"aga"_s, 1, 8, none, 9.0),
                                                 formShare(u"gantuṃ"_s, u"gantuṃ"_s, 1, none, none, 68.0),
                                                 formShare(u"gantave"_s, u"gantave"_s, 1, none, none, 2.0),
                                                 formShare(u"gantabba"_s, u"gantabba"_s, 1, 17, none, 3.0)});
        } else {
            dropFormShares(m_folder.files());
        }
    }

    VerbParadigm opened(const DictionaryEntry& entry) const {
        VerbParadigm paradigm(m_folder.files());
        EXPECT_EQ(paradigm.open(entry), Messages());
        return paradigm;
    }

    FixtureFolder m_folder;
    DictionaryEntry m_head;
};

TEST_P(VerbOrderTest, ListsShowTheirCommonestFormFirstWithTheirRecords) {
    const OrderCase& c = GetParam();
    const VerbParadigm paradigm = opened(m_head);
    EXPECT_EQ(shown(paradigm.finiteLists()[0].rows), c.present);
    EXPECT_EQ(shown(paradigm.finiteLists()[kAorist].rows), c.aorist);
    EXPECT_EQ(recordEntries(paradigm.finiteRecords()[kAorist]), c.aoristEntries);
    EXPECT_EQ(shown(paradigm.participleLists()[kInfinitive]), c.infinitives);
    EXPECT_EQ(recordEntries(paradigm.participleRecords()[kInfinitive]), c.infinitives);
    EXPECT_EQ(shown(paradigm.participleLists()[kFuturePassive]), c.futurePassives);
    EXPECT_EQ(recordEntries(paradigm.participleRecords()[kFuturePassive]), c.futurePassives);
    // The entry's own form stays selected and conjugated where it stands.
    EXPECT_EQ(paradigm.finiteLists()[0].selected, c.present.indexOf(u"gacchati"_s));
    EXPECT_EQ(shown(paradigm.personLists()[1].rows), QStringList{u"gacchanti"_s});
}

// Each aorist row conjugated, its third person plural selected: Check Usage hands over that row's
// form, and Save Word saves it with the data of that row's entry (the head form's, which has none,
// with the present entry's, found although the present list now begins with a head form).
TEST_P(VerbOrderTest, SaveWordAndCheckUsageActOnTheFormOfTheRowSelected) {
    const OrderCase& c = GetParam();
    VerbParadigm paradigm = opened(m_head);
    SavedWordList saved(m_folder.files());
    saved.load();
    for (int row = 0; row < c.aorist.size(); ++row) {
        paradigm.selectFinite(kAorist, row);
        EXPECT_EQ(paradigm.conjugate(), Messages()) << row;
        paradigm.selectPerson(1, 0);
        const QString plural = kThirdPlural.value(c.aorist[row]);
        EXPECT_EQ(paradigm.checkUsage().word, pali(plural)) << row;
        paradigm.saveWord(saved);
        const QString entry = c.aoristEntries[row].isEmpty() ? u"gacchati"_s : c.aoristEntries[row];
        EXPECT_EQ(saved.model().value(saved.model().rowCount() - 1, u"Meaning"_s).toString(),
                  u"[Active Past 3rd pers plur.] "_s + entry + u" 1"_s)
            << row;
    }
}

// Opened from an aorist entry, the screen selects and conjugates that entry's own row.
TEST_P(VerbOrderTest, OpeningSelectsTheEntrysOwnRowWhereverItNowStands) {
    const OrderCase& c = GetParam();
    for (const QString& entry : {u"agacchā"_s, u"agamāsi"_s, u"gacchaṃ"_s}) {
        const VerbParadigm paradigm = opened(verbEntry(entry, u"V"_s, u"ac.past.a"_s, {}, u"N"_s));
        EXPECT_EQ(paradigm.finiteLists()[kAorist].selected, c.aorist.indexOf(entry)) << entry.toStdString();
        EXPECT_EQ(shown(paradigm.personLists()[1].rows), QStringList{kThirdPlural.value(entry)})
            << entry.toStdString();
    }
}

// The lookup of each third person plural names the finite row and person row where the screen
// shows it.
TEST_P(VerbOrderTest, TheInflectedFormLookupPointsAtTheRowTheScreenShows) {
    const OrderCase& c = GetParam();
    FormLookup lookup(m_folder.files());
    for (auto it = kThirdPlural.cbegin(); it != kThirdPlural.cend(); ++it) {
        const FormLookupResult result = lookup.lookup(pali(it.value()));
        const auto head = std::find_if(result.rows.cbegin(), result.rows.cend(), [](const FormOf& row) {
            return row.entry[DictionaryEntry::Pali].toString() == pali(u"gacchati"_s);
        });
        ASSERT_NE(head, result.rows.cend()) << it.value().toStdString();
        ASSERT_EQ(head->places.size(), 1) << it.value().toStdString();
        const FormPlace& place = head->places[0];
        EXPECT_EQ(place.list, kAorist);
        EXPECT_EQ(place.row, c.aorist.indexOf(it.key())) << it.value().toStdString();
        VerbParadigm paradigm = opened(m_head);
        paradigm.selectFinite(place.list, place.row);
        paradigm.conjugate();
        EXPECT_EQ(toDisplay(paradigm.personLists()[place.personList].rows.value(place.personRow)),
                  it.value());
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, VerbOrderTest, ::testing::ValuesIn(kOrderCases), kCaseName);

} // namespace
} // namespace kelvara::test
