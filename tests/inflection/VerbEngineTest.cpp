// The verb engine: grammar codes and form records, the paradigm with its derived forms, person
// conjugation, and what Save Word and Check Usage take, over small databases in a temporary folder.
#include "inflection/GrammarCode.h"
#include "inflection/InflectTexts.h"
#include "inflection/VerbFormRecord.h"
#include "inflection/VerbParadigm.h"
#include "inflection/VerbTexts.h"
#include "pali/PaliText.h"
#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "storage/DatabaseError.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>
#include <limits>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::StringLiterals;

namespace {

// One dictionary entry, Pali in Unicode; its meaning is "<pali> <defn>" unless given, its grammar
// "gr <pali>".
DictionaryEntry verb(const QString& word, int defn, const QString& group, const QVariant& info,
                     const QString& base, int baseDefn, const QVariant& stem, const QString& regular = u"Y"_s,
                     const QString& meaning = {}) {
    return dictionaryEntry({.pali = pali(word),
                            .defn = defn,
                            .grammar = u"gr "_s + word,
                            .meaning = meaning.isEmpty() ? word + u' ' + QString::number(defn) : meaning,
                            .source = u"src"_s,
                            .group = group,
                            .info = info.isNull() ? QVariant() : QVariant(pali(info.toString())),
                            .baseWord = pali(base),
                            .baseDefn = baseDefn,
                            .stem = stem.isNull() ? QVariant() : QVariant(pali(stem.toString())),
                            .regular = regular});
}

// A row of verbInflection and one of IrregularVerb, Pali in Unicode.
QVariantList ending(const QString& code, const QVariant& tenseCode, int person, int seq,
                    const QString& text) {
    return {pali(code), tenseCode, person, seq, pali(text)};
}

QVariantList irregular(const QString& base, int baseDefn, const QString& current, int currentDefn,
                       const QVariant& insertTense, int person, int seq, const QString& form) {
    return {pali(base), baseDefn, pali(current), currentDefn, insertTense, person, seq, pali(form)};
}

// Dictionary.mdb holding `entries`, and Ancillary.mdb holding the verb endings and irregular forms.
void createVerbFiles(const FixtureFolder& folder, const QVector<DictionaryEntry>& entries,
                     const QVector<QVariantList>& endings = {},
                     const QVector<QVariantList>& irregulars = {}) {
    folder.createDictionary(entries);
    folder.createAncillary({{u"verbInflection"_s, endings}, {u"IrregularVerb"_s, irregulars}});
}

QStringList palis(const QStringList& unicode) {
    QStringList out;
    for (const QString& word : unicode) {
        out.append(pali(word));
    }
    return out;
}

Message dataProblem(const QString& prefix, const QString& code) {
    return {prefix + code, texts::kDataProblem};
}

// The finite list that shows a selected row, or -1 when none does.
int selectedFiniteList(const VerbParadigm& paradigm) {
    for (int list = 0; list < kFiniteListCount; ++list) {
        if (paradigm.finiteLists()[list].selected >= 0) {
            return list;
        }
    }
    return -1;
}

// ---- grammar codes ----

struct ParseCase {
    const char* text;
    GrammarCode expected;
};

TEST(GrammarCodeTest, ParseInflectInfoSplitsAtTheFirstTwoFullStops) {
    const ParseCase cases[] = {
        {"ac.pres.a", {"ac", "pres", "a"}},
        {"ac", {"ac", "", ""}},
        {"ac.pres", {"ac", "pres", ""}},
        {"md.opt.a.b.c", {"md", "opt", "a.b.c"}},
        {".pres.a", {"", "pres", "a"}},
        {"ac..x", {"ac", "", "x"}},
        {"", {"", "", ""}},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(parseInflectInfo(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

struct IndexCase {
    const char* code;
    int expected;
    bool message;
};

TEST(GrammarCodeTest, VoiceIndexComparesExactlyAndReportsUnknownCodes) {
    const IndexCase cases[] = {{"ac", 0, false}, {"pa", 1, false},       {"md", 2, false},
                               {"ca", 3, false}, {"cp", 4, false},       {"indeterm", -1, false},
                               {"AC", -1, true}, {"Indeterm", -1, true}, {"", -1, true}};
    for (const IndexCase& c : cases) {
        Messages messages;
        EXPECT_EQ(voiceIndex(QString::fromLatin1(c.code), messages), c.expected) << c.code;
        EXPECT_EQ(messages,
                  c.message ? Messages{dataProblem(texts::kVoiceNotRecognised, c.code)} : Messages{})
            << c.code;
    }
}

TEST(GrammarCodeTest, TenseIndexLowersTheCodeButReportsItAsWritten) {
    const IndexCase cases[] = {{"pres", 0, false}, {"impv", 1, false}, {"past", 2, false}, {"fut", 3, false},
                               {"opt", 4, false},  {"cond", 5, false}, {"PRES", 0, false}, {"Opt", 4, false},
                               {"", -1, false},    {"aor", -1, true},  {"AOR", -1, true}};
    for (const IndexCase& c : cases) {
        Messages messages;
        EXPECT_EQ(tenseIndex(QString::fromLatin1(c.code), messages), c.expected) << c.code;
        EXPECT_EQ(messages,
                  c.message ? Messages{dataProblem(texts::kTenseNotRecognised, c.code)} : Messages{})
            << c.code;
    }
}

TEST(GrammarCodeTest, ParticipleTypeIndexComparesExactly) {
    const IndexCase cases[] = {{"pp", 0, false},  {"prp", 1, false}, {"fpp", 2, false}, {"ger", 3, false},
                               {"inf", 4, false}, {"PP", -1, true},  {"", -1, true}};
    for (const IndexCase& c : cases) {
        Messages messages;
        const std::optional<int> index = participleTypeIndex(QString::fromLatin1(c.code), messages);
        EXPECT_EQ(index.value_or(-1), c.expected) << c.code;
        EXPECT_EQ(messages,
                  c.message ? Messages{dataProblem(texts::kParticipleNotRecognised, c.code)} : Messages{})
            << c.code;
    }
}

TEST(GrammarCodeTest, GrammarNamesSetsOnlyTheNamesItKnows) {
    struct Case {
        const char* code;
        const char* voice;
        const char* tense;
    };
    const Case cases[] = {
        {"md.opt.a", "Middle", "Optative"}, // column caption Reflective, name Middle
        {"cp.past", "Caus-Pass.", "Past"},  // row caption Past/Aorist, name Past
        {"ac.PRES.a", "Active", "Present"}, // a capital tense takes its row's name
        {"AC.fut", "old voice", "Future"},  // an unknown voice keeps the old name
        {"pa.zzz", "Passive", "old tense"}, // an unknown tense keeps the old name
        {"", "old voice", "old tense"},
    };
    for (const Case& c : cases) {
        QString voice = u"old voice"_s;
        QString tense = u"old tense"_s;
        grammarNames(parseInflectInfo(QString::fromLatin1(c.code)), voice, tense);
        EXPECT_EQ(voice, QString::fromLatin1(c.voice)) << c.code;
        EXPECT_EQ(tense, QString::fromLatin1(c.tense)) << c.code;
    }
}

// ---- form records ----

TEST(VerbFormRecordTest, WrittenRecordsReadBackAsTheirFields) {
    struct Case {
        const char* name;
        QString pali;
        std::optional<qint16> defn;
        QString info;
        QString stem;
        QString regular;
        QString text; // as written
    };
    const Case cases[] = {
        {"dictionary form", u"gacchati"_s, 1, u"ac.pres.a"_s, u"gacch"_s, u"Y"_s,
         u"gacchati/1/ac.pres.a/gacch/Y"_s},
        {"missing stem", u"atthi"_s, 2, u"ac.pres"_s, {}, u"N"_s, u"atthi/2/ac.pres//N"_s},
        {"derived form", {}, {}, u"ac.opt.a"_s, u"gaccheyy"_s, u"Y"_s, u"//ac.opt.a/gaccheyy/Y"_s},
        {"irregular head form", {}, {}, {}, {}, u"N"_s, u"////N"_s},
        {"negative defn", u"x"_s, -3, u"ac.pres"_s, u"x"_s, u"Y"_s, u"x/-3/ac.pres/x/Y"_s},
        // A "/" in a value is escaped, so the record keeps its five fields.
        {"slash in values", u"a/b"_s, 4, u"ac.pres/x"_s, u"st/"_s, u"Y"_s, u"a\\/b/4/ac.pres\\/x/st\\//Y"_s},
        {"slash leading the Pali", u"/ab"_s, 1, u"ac.pres"_s, u"ab"_s, u"Y"_s, u"\\/ab/1/ac.pres/ab/Y"_s},
        {"backslash in a value", u"a\\"_s, 1, u"ac.pres"_s, u"a"_s, u"Y"_s, u"a\\\\/1/ac.pres/a/Y"_s},
    };
    for (const Case& c : cases) {
        const QString text = formatVerbFormRecord(c.pali, c.defn, c.info, c.stem, c.regular);
        EXPECT_EQ(text, c.text) << c.name;
        const VerbFormRecord record = parseVerbFormRecord(text);
        EXPECT_EQ(record.pali, c.pali) << c.name;
        EXPECT_EQ(record.defn, c.defn.value_or(0)) << c.name;
        EXPECT_EQ(record.inflectInfo, c.info) << c.name;
        EXPECT_EQ(record.funcStem, c.stem) << c.name;
        EXPECT_EQ(record.regular, c.regular) << c.name;
        EXPECT_EQ(record.grammar, parseInflectInfo(c.info)) << c.name;
        // Only a dictionary form's record begins with something other than "/".
        EXPECT_EQ(isDictionaryRecord(text), !c.pali.isEmpty()) << c.name;
    }
}

TEST(VerbFormRecordTest, ReadingStripsOuterSpacesAndTreatsAnEmptyTextAsIrregular) {
    const VerbFormRecord spaced = parseVerbFormRecord(u"  ga cchati / 7 /ac.pres.a  / gacch /Y "_s);
    EXPECT_EQ(spaced.pali, u"ga cchati"_s);
    EXPECT_EQ(spaced.defn, 7);
    EXPECT_EQ(spaced.inflectInfo, u"ac.pres.a"_s);
    EXPECT_EQ(spaced.funcStem, u"gacch"_s);
    EXPECT_TRUE(spaced.isRegular());

    const VerbFormRecord empty = parseVerbFormRecord(QString());
    EXPECT_EQ(empty.pali, QString());
    EXPECT_EQ(empty.defn, 0);
    EXPECT_FALSE(empty.isRegular());
    EXPECT_EQ(empty.grammar, GrammarCode{});

    EXPECT_THROW(parseVerbFormRecord(u"x/99999/ac.pres/x/Y"_s), DatabaseError);
}

// ---- the paradigm ----

class VerbParadigmTest : public ::testing::Test {
protected:
    // The list `list` of the paradigm in Unicode.
    static QStringList shown(const QStringList& rows) {
        QStringList out;
        for (const QString& row : rows) {
            out.append(toDisplay(row));
        }
        return out;
    }

    FixtureFolder m_folder;
};

// gacchati: dictionary forms in several voices and tenses, an undetermined form, participles,
// unknown codes, and an irregular head form.
TEST_F(VerbParadigmTest, PlacesDictionaryAndIrregularHeadFormsAndReportsUnknownCodesInRowOrder) {
    const DictionaryEntry head = verb(u"gacchati"_s, 1, u"V"_s, u"ac.pres.a"_s, u"gacchati"_s, 1, u"gacch"_s);
    createVerbFiles(m_folder,
                    {
                        head,
                        verb(u"gamissati"_s, 1, u"V"_s, u"ac.fut.a"_s, u"gacchati"_s, 1, u"gamiss"_s),
                        verb(u"gacchiyati"_s, 1, u"V"_s, u"pa.pres.a"_s, u"gacchati"_s, 1, u"gacchiy"_s),
                        verb(u"agamāsi"_s, 1, u"V"_s, u"ac.past.a"_s, u"gacchati"_s, 1, u"agam"_s, u"N"_s),
                        verb(u"gacche"_s, 1, u"V"_s, u"Indeterm"_s, u"gacchati"_s, 1, {}),
                        verb(u"gacchi"_s, 1, u"P"_s, u"indeterm"_s, u"gacchati"_s, 1, {}),
                        verb(u"gacchittha"_s, 1, u"V"_s, {}, u"gacchati"_s, 1, {}),
                        verb(u"gata"_s, 1, u"P"_s, u"ac.pp"_s, u"gacchati"_s, 1, u"gat"_s),
                        verb(u"gantabba"_s, 1, u"P"_s, u"pa.fpp"_s, u"gacchati"_s, 1, u"gantabb"_s),
                        verb(u"xa"_s, 1, u"V"_s, u"xx.aor.a"_s, u"gacchati"_s, 1, u"x"_s),  // two messages
                        verb(u"xb"_s, 1, u"P"_s, u"ac.zz"_s, u"gacchati"_s, 1, u"x"_s),     // participle type
                        verb(u"xc"_s, 1, u"V"_s, u"md"_s, u"gacchati"_s, 1, u"x"_s),        // no tense: quiet
                        verb(u"xd"_s, 1, u"I"_s, u"ac.pres"_s, u"gacchati"_s, 1, u"x"_s),   // not fetched
                        verb(u"xe"_s, 1, u"V"_s, u"ac.pres.a"_s, u"gacchati"_s, 2, u"x"_s), // another verb
                        verb(u"gacchati"_s, 2, u"V"_s, u"ac.pres.a"_s, u"gacchati"_s, 1, u"gacch"_s),
                    },
                    {},
                    {
                        // Head forms of the aorist: after the dictionary form, in PersSeq order; other rows
                        // are not head forms.
                        irregular(u"gacchati"_s, 1, u"agami"_s, 0, 2, 0, 2, u"agami"_s),
                        irregular(u"gacchati"_s, 1, u"agami"_s, 0, 2, 0, 1, u"agañchi"_s),
                        irregular(u"gacchati"_s, 1, u"agami"_s, 0, 2, 1, 1, u"agamuṃ"_s),
                        irregular(u"gacchati"_s, 1, u"agamāsi"_s, 1, {}, 0, 1, u"agamāsi"_s),
                        irregular(u"gacchati"_s, 1, u"x"_s, 0, 40, 0, 1, u"beyond"_s),
                        irregular(u"gacchati"_s, 2, u"x"_s, 0, 3, 0, 1, u"other verb"_s),
                    });
    VerbParadigm paradigm(m_folder.files());
    const Messages messages = paradigm.open(head);
    EXPECT_EQ(messages, (Messages{dataProblem(texts::kVoiceNotRecognised, u"xx"_s),
                                  dataProblem(texts::kTenseNotRecognised, u"aor"_s),
                                  dataProblem(texts::kParticipleNotRecognised, u"zz"_s)}));

    EXPECT_EQ(shown(paradigm.finiteLists()[0].rows), (QStringList{u"gacchati"_s, u"gacchati"_s}));
    EXPECT_EQ(paradigm.finiteRecords()[0],
              (QStringList{u"gacchati/1/ac.pres.a/gacch/Y"_s, u"gacchati/2/ac.pres.a/gacch/Y"_s}));
    EXPECT_EQ(shown(paradigm.finiteLists()[2].rows), (QStringList{u"agamāsi"_s, u"agañchi"_s, u"agami"_s}));
    EXPECT_EQ(paradigm.finiteRecords()[2],
              (QStringList{pali(u"agamāsi/1/ac.past.a/agam/N"_s), u"////N"_s, u"////N"_s}));
    EXPECT_EQ(shown(paradigm.finiteLists()[3].rows), QStringList{u"gamissati"_s});
    EXPECT_EQ(shown(paradigm.finiteLists()[6].rows), QStringList{u"gacchiyati"_s});
    EXPECT_EQ(shown(paradigm.indeterminateForms()), (QStringList{u"gacche"_s, u"gacchi"_s, u"gacchittha"_s}));
    EXPECT_EQ(shown(paradigm.participleLists()[0]), QStringList{u"gata"_s});
    EXPECT_EQ(shown(paradigm.participleLists()[7]), QStringList{u"gantabba"_s});
    // Every finite list has one record per row; nothing else is placed.
    qsizetype placed = 0;
    for (int list = 0; list < kFiniteListCount; ++list) {
        EXPECT_EQ(paradigm.finiteLists()[list].rows.size(), paradigm.finiteRecords()[list].size()) << list;
        placed += paradigm.finiteLists()[list].rows.size();
    }
    EXPECT_EQ(placed, 2 + 3 + 1 + 1);

    // The entry's Pali stands twice in its list: the later row is selected, and conjugated.
    EXPECT_EQ(selectedFiniteList(paradigm), 0);
    EXPECT_EQ(paradigm.finiteLists()[0].selected, 1);
    // The form conjugated is that row, gacchati 2 (row 0 would be the selected entry itself).
    EXPECT_EQ(paradigm.findSourceEntry().meaning.toString(), pali(u"gacchati 2"_s));
    EXPECT_EQ(paradigm.selectedPersonList(), -1);
    EXPECT_EQ(paradigm.conjugatedCaption(), u"Verb Conjugated: Active, Present"_s);
}

TEST_F(VerbParadigmTest, OpeningSelectsTheFirstRowWhenTheEntryIsNotInItsListAndNothingForUnplacedCodes) {
    createVerbFiles(m_folder,
                    {
                        verb(u"gacchati"_s, 1, u"V"_s, u"ac.pres.a"_s, u"gacchati"_s, 1, u"gacch"_s),
                        verb(u"gacchiyati"_s, 1, u"V"_s, u"pa.pres.a"_s, u"gacchati"_s, 1, u"gacchiy"_s),
                    },
                    {ending(u"pa.pres.a"_s, 6, 0, 1, u"ati"_s)});
    struct Case {
        const char* name;
        QVariant info;
        int selectedList; // -1: nothing selected
        Messages messages;
    };
    const Case cases[] = {
        {"own form in the list", u"ac.pres.a"_s, 0, {}},
        // A passive entry whose Pali is not in its list: row 0 of the list is chosen.
        {"own form missing", u"pa.pres.x"_s, 6, {}},
        {"empty list", u"ac.fut.a"_s, -1, {}},
        {"missing code", QVariant(), -1, {}},
        {"undetermined", u"Indeterm"_s, -1, {}},
        {"unknown voice", u"AC.pres"_s, -1, {dataProblem(texts::kVoiceNotRecognised, u"AC"_s)}},
        {"no tense", u"ac"_s, -1, {}},
    };
    for (const Case& c : cases) {
        DictionaryEntry chosen;
        chosen[DictionaryEntry::Pali] = pali(u"gacchatu"_s);
        chosen[DictionaryEntry::Defn] = 1;
        chosen[DictionaryEntry::InflectInfo] = c.info;
        chosen[DictionaryEntry::BaseWord] = pali(u"gacchati"_s);
        chosen[DictionaryEntry::BaseDefn] = 1;
        VerbParadigm paradigm(m_folder.files());
        EXPECT_EQ(paradigm.open(chosen), c.messages) << c.name;
        for (int list = 0; list < kFiniteListCount; ++list) {
            EXPECT_EQ(paradigm.finiteLists()[list].selected, list == c.selectedList ? 0 : -1)
                << c.name << list;
        }
        if (c.selectedList < 0) {
            EXPECT_EQ(paradigm.conjugatedCaption(), texts::kVerbConjugatedFirst) << c.name;
        } else {
            EXPECT_EQ(selectedFiniteList(paradigm), c.selectedList) << c.name;
            EXPECT_NE(paradigm.conjugatedCaption(), texts::kVerbConjugatedFirst) << c.name;
        }
    }
}

// Present forms of three classes and an irregular one; derivation by every kind of target.
class DerivationTest : public VerbParadigmTest {
protected:
    void SetUp() override {
        m_head = verb(u"pacati"_s, 1, u"V"_s, u"ac.pres.a"_s, u"pacati"_s, 1, u"pac"_s);
        createVerbFiles(
            m_folder,
            {
                m_head,
                verb(u"coreti"_s, 1, u"V"_s, u"ac.pres.e"_s, u"pacati"_s, 1, u"cor"_s),
                verb(u"dadāti"_s, 1, u"V"_s, u"ac.pres.a_ā"_s, u"pacati"_s, 1, u"dad"_s),
                verb(u"atthi"_s, 1, u"V"_s, u"ac.pres.a"_s, u"pacati"_s, 1, u"atth"_s, u"N"_s),
                verb(u"paccati"_s, 1, u"V"_s, u"pa.pres.a"_s, u"pacati"_s, 1, u"pacc"_s),
                verb(u"paccate"_s, 1, u"V"_s, u"pa.pres.o"_s, u"pacati"_s, 1, u"pacc"_s, u"N"_s),
                verb(u"apacci"_s, 1, u"V"_s, u"pa.past.a"_s, u"pacati"_s, 1, u"apacc"_s),
                verb(u"pāceti"_s, 1, u"V"_s, u"ca.pres.e"_s, u"pacati"_s, 1, u"pāc"_s),
            },
            {
                // Imperative: a row of a class no present form has comes first and yields nothing; the
                // next row yields; the one after it is skipped although it would yield.
                ending(u"ac.impv.0"_s, 1, 0, 1, u"otu"_s), ending(u"ac.impv.a"_s, 1, 0, 2, u"atu"_s),
                ending(u"ac.impv.a"_s, 1, 0, 1, u"ātu"_s), // InflectSeq 1 comes before 2
                ending(u"ac.impv.e"_s, 1, 0, 1, u"etu"_s),
                ending(u"ac.impv.a"_s, 1, 1, 1,
                       u"antu"_s), // not a 3rd singular: not used here
                                   // Optative: every regular present form, infix by its class.
                ending(u"ac.opt.x"_s, 4, 0, 1, u"a"_s), ending(u"pa.opt.a"_s, 10, 0, 1, u"a"_s),
                ending(u"pa.fut.a"_s, 9, 0, 1, u"ati"_s),
                ending(u"pa.past.a"_s, 8, 0, 1, u"i"_s), // the dictionary fills list 8
                ending(u"md.pres.a"_s, 12, 0, 1, u"ate"_s), ending(u"md.impv.a"_s, 13, 0, 1, u"ataṃ"_s),
                ending(u"md.opt.a"_s, 16, 0, 1, u"etha"_s), ending(u"ca.fut.e"_s, 21, 0, 1, u"ati"_s),
                ending(u"ca.past.e"_s, 20, 0, 1, u"esi"_s), ending(u"ca.impv.e"_s, 19, 0, 1, u"etu"_s),
                ending(u"ac.fut.a"_s, 3, 0, 1, u"issati"_s), // list 3 is never derived
                ending(u"ac.x"_s, {}, 0, 1, u"ati"_s),       // no list
                ending(u"ac.x"_s, 31, 0, 1, u"ati"_s),       // no list
                ending(u"ac.pres.a"_s, 0, 0, 1, u"ati"_s),
                ending(u"ac.pres.e"_s, 0, 0, 1, u"eti"_s) // list filled by the first row: skipped,
            });
    }
    DictionaryEntry m_head;
};

TEST_F(DerivationTest, DerivesEachKindOfTargetFromTheFirstRowThatYields) {
    VerbParadigm paradigm(m_folder.files());
    EXPECT_TRUE(paradigm.open(m_head).isEmpty());
    struct Expected {
        int list;
        QStringList forms;
        QStringList records;
    };
    const Expected expected[] = {
        // class must match: only pacati (class a), from the ac.impv.a row with InflectSeq 1
        {1, {u"pacātu"_s}, {u"//ac.impv.a/pac/Y"_s}},
        // any class; the a_ā class takes the infix āyeyy; the irregular atthi gives nothing
        {4,
         {u"paceyya"_s, u"coreyya"_s, u"dadāyeyya"_s},
         {u"//ac.opt.x/paceyy/Y"_s, u"//ac.opt.x/coreyy/Y"_s, u"//ac.opt.x/dadāyeyy/Y"_s}},
        {7, {}, {}},
        {8, {u"apacci"_s}, {u"apacci/1/pa.past.a/apacc/Y"_s}}, // already filled
        {9, {u"paccissati"_s}, {u"//pa.fut.a/pacciss/Y"_s}},   // the irregular paccate gives nothing
        {10, {u"pacceyya"_s}, {u"//pa.opt.a/pacceyy/Y"_s}},
        {12, {u"pacate"_s}, {u"//md.pres.a/pac/Y"_s}},  // from the active present
        {13, {u"pacataṃ"_s}, {u"//md.impv.a/pac/Y"_s}}, // from the derived reflective present
        {16, {u"pacetha"_s}, {u"//md.opt.a/pac/Y"_s}},
        {19, {u"pācetu"_s}, {u"//ca.impv.e/pāc/Y"_s}},
        {20, {u"pācesi"_s}, {u"//ca.past.e/pāc/Y"_s}},
        {21, {u"pācessati"_s}, {u"//ca.fut.e/pācess/Y"_s}},
        {3, {}, {}},
        {25, {}, {}},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(shown(paradigm.finiteLists()[e.list].rows), e.forms) << e.list;
        EXPECT_EQ(paradigm.finiteRecords()[e.list], palis(e.records)) << e.list;
    }
    // Present participles from the first TenseCode 0 row: regular forms of its class only.
    EXPECT_EQ(shown(paradigm.participleLists()[1]), QStringList{u"pacanta"_s});
}

TEST_F(DerivationTest, PresentParticiplesTakeTheEndingsFirstLetterAndOnlyWhenTheDictionaryHasNone) {
    {
        // The first row's class is a_ā; its ending's ā is written a.
        FixtureFolder folder;
        const DictionaryEntry head = verb(u"dadāti"_s, 1, u"V"_s, u"ac.pres.a_ā"_s, u"dadāti"_s, 1, u"dad"_s);
        createVerbFiles(folder, {head}, {ending(u"ac.pres.a_ā"_s, 0, 0, 1, u"āti"_s)});
        VerbParadigm paradigm(folder.files());
        paradigm.open(head);
        EXPECT_EQ(shown(paradigm.participleLists()[1]), QStringList{u"dadanta"_s});
    }
    {
        FixtureFolder folder;
        const DictionaryEntry head = verb(u"pacati"_s, 1, u"V"_s, u"ac.pres.a"_s, u"pacati"_s, 1, u"pac"_s);
        createVerbFiles(folder,
                        {
                            head,
                            verb(u"pacamāna"_s, 1, u"P"_s, u"ac.prp"_s, u"pacati"_s, 1, u"pacamān"_s),
                        },
                        {ending(u"ac.pres.a"_s, 0, 0, 1, u"ati"_s)});
        VerbParadigm paradigm(folder.files());
        paradigm.open(head);
        EXPECT_EQ(shown(paradigm.participleLists()[1]), QStringList{u"pacamāna"_s});
    }
}

// ---- conjugation ----

class ConjugationTest : public VerbParadigmTest {
protected:
    void SetUp() override {
        m_head = verb(u"gacchati"_s, 1, u"V"_s, u"ac.pres.a"_s, u"gacchati"_s, 1, u"gacch"_s);
        createVerbFiles(
            m_folder,
            {
                m_head,
                verb(u"agamāsi"_s, 1, u"V"_s, u"ac.past.a"_s, u"gacchati"_s, 1, u"agam"_s, u"N"_s),
                verb(u"gacchiyati"_s, 1, u"V"_s, u"pa.pres.a"_s, u"gacchati"_s, 1, u"gacchiy"_s),
                verb(u"gaccheyya"_s, 1, u"V"_s, u"ac.opt.a"_s, u"gacchati"_s, 1, u"gaccheyy"_s, u"N"_s),
            },
            {
                ending(u"ac.pres.a"_s, 0, 1, 2, u"are"_s),
                ending(u"ac.pres.a"_s, 0, 0, 1, u"ati"_s),
                ending(u"ac.pres.a"_s, 0, 1, 1, u"anti"_s),
                ending(u"ac.pres.a"_s, 0, 4, 1, u"(āmi)"_s),
                ending(u"ac.pres.a"_s, 0, 6, 1, u"nowhere"_s),
                ending(u"pa.fut.a"_s, 9, 0, 1, u"ati"_s),
                ending(u"pa.fut.a"_s, 9, 5, 1, u"āma"_s),
            },
            {
                irregular(u"gacchati"_s, 1, u"agamāsi"_s, 1, {}, 0, 1, u"agamāsi"_s),
                irregular(u"gacchati"_s, 1, u"agamāsi"_s, 1, {}, 0, 2, u"agamā"_s),
                irregular(u"gacchati"_s, 1, u"agamāsi"_s, 1, {}, 1, 1, u"<none>"_s),
                irregular(u"gacchati"_s, 1, u"agamāsi"_s, 1, {}, 3, 1, u"agamittha"_s),
                irregular(u"gacchati"_s, 1, u"agamāsi"_s, 1, {}, 7, 1, u"nowhere"_s),
                irregular(u"gacchati"_s, 1, u"agamāsi"_s, 2, {}, 0, 1, u"other defn"_s),
                // Head forms of the future, by base verb and list.
                irregular(u"gacchati"_s, 1, u"gamissati"_s, 0, 3, 0, 1, u"gamissati"_s),
                irregular(u"gacchati"_s, 1, u"gamissati"_s, 0, 3, 2, 1, u"gamissasi"_s),
            });
    }

    static QVector<QStringList> persons(const VerbParadigm& paradigm) {
        QVector<QStringList> out;
        for (const FormList& list : paradigm.personLists()) {
            out.append(shown(list.rows));
        }
        return out;
    }

    DictionaryEntry m_head;
};

TEST_F(ConjugationTest, RegularFormsTakeTheirEndingsInOrderAndTheParenthesisMovesToTheFront) {
    VerbParadigm paradigm(m_folder.files());
    EXPECT_TRUE(paradigm.open(m_head).isEmpty());
    EXPECT_EQ(persons(paradigm),
              (QVector<QStringList>{
                  {u"gacchati"_s}, {u"gacchanti"_s, u"gacchare"_s}, {}, {}, {u"(gacchāmi)"_s}, {}}));
    EXPECT_EQ(paradigm.conjugatedCaption(), u"Verb Conjugated: Active, Present"_s);
    EXPECT_EQ(paradigm.voiceName(), u"Active"_s);

    // A derived form: its own code and stem with the infix.
    ASSERT_EQ(shown(paradigm.finiteLists()[9].rows), QStringList{u"gacchiyissati"_s});
    paradigm.selectFinite(9, 0);
    EXPECT_EQ(paradigm.finiteLists()[0].selected, -1);
    EXPECT_TRUE(paradigm.conjugate().isEmpty());
    EXPECT_EQ(persons(paradigm),
              (QVector<QStringList>{{u"gacchiyissati"_s}, {}, {}, {}, {}, {u"gacchiyissāma"_s}}));
    EXPECT_EQ(paradigm.conjugatedCaption(), u"Verb Conjugated: Passive, Future"_s);
    // The form conjugated is list 9's derived form: its data comes from the passive present entry.
    EXPECT_EQ(paradigm.findSourceEntry().meaning.toString(), pali(u"gacchiyati 1"_s));

    // A form with no endings: the lists empty, the caption names it.
    paradigm.selectFinite(6, 0);
    EXPECT_TRUE(paradigm.conjugate().isEmpty());
    EXPECT_EQ(persons(paradigm), QVector<QStringList>(6));
    EXPECT_EQ(paradigm.conjugatedCaption(), u"Verb Conjugated: Passive, Present"_s);
}

TEST_F(ConjugationTest, IrregularFormsAreLookedUpByTheirEntryOrByTheBaseVerbAndList) {
    VerbParadigm paradigm(m_folder.files());
    paradigm.open(m_head);
    paradigm.selectPerson(0, 0);
    ASSERT_EQ(paradigm.selectedPersonList(), 0);

    // A dictionary form marked irregular: by its Pali and Defn; "<" forms and bad persons skipped.
    paradigm.selectFinite(2, 0);
    EXPECT_TRUE(paradigm.conjugate().isEmpty());
    EXPECT_EQ(persons(paradigm),
              (QVector<QStringList>{{u"agamāsi"_s, u"agamā"_s}, {}, {}, {u"agamittha"_s}, {}, {}}));
    EXPECT_EQ(paradigm.conjugatedCaption(), u"Verb Conjugated: Active, Past, Irregular"_s);
    EXPECT_EQ(paradigm.selectedPersonList(), -1);

    // An irregular head form: by the base verb and its list; its list names the voice and tense.
    ASSERT_EQ(shown(paradigm.finiteLists()[3].rows), QStringList{u"gamissati"_s});
    paradigm.selectFinite(3, 0);
    EXPECT_TRUE(paradigm.conjugate().isEmpty());
    EXPECT_EQ(persons(paradigm), (QVector<QStringList>{{u"gamissati"_s}, {}, {u"gamissasi"_s}, {}, {}, {}}));
    EXPECT_EQ(paradigm.conjugatedCaption(), u"Verb Conjugated: Active, Future, Irregular"_s);
    // The form conjugated is the head form, not agamāsi: its data comes from the active present entry.
    EXPECT_EQ(paradigm.findSourceEntry().meaning.toString(), pali(u"gacchati 1"_s));

    // An irregular form with no rows: the message, and the previous conjugation and position stay.
    paradigm.selectPerson(2, 0);
    paradigm.selectFinite(4, 0);
    EXPECT_EQ(paradigm.conjugate(), (Messages{{texts::kIrregularNotReady, texts::kSorry}}));
    EXPECT_EQ(persons(paradigm), (QVector<QStringList>{{u"gamissati"_s}, {}, {u"gamissasi"_s}, {}, {}, {}}));
    EXPECT_EQ(paradigm.conjugatedCaption(), u"Verb Conjugated: Active, Future, Irregular"_s);
    // The position conjugated stays the head form (gaccheyya's own entry would be the source otherwise).
    EXPECT_EQ(paradigm.findSourceEntry().meaning.toString(), pali(u"gacchati 1"_s));
    EXPECT_EQ(paradigm.selectedPersonList(), 2);
    EXPECT_EQ(paradigm.selectedPersonForm(), pali(u"gamissasi"_s));
}

TEST_F(VerbParadigmTest, ConjugateWithNoFiniteSelectionLooksUpTheBaseVerbForTheLastSelectedList) {
    // The entry opened has no list of its own: nothing is selected, and the list selected last is
    // the first. Its only row is a regular dictionary form, which Conjugate would give "gacchati";
    // with no row selected Conjugate takes the base verb's irregular forms of that list instead.
    const DictionaryEntry head = verb(u"gacchati"_s, 1, u"V"_s, u"ac.pres.a"_s, u"gacchati"_s, 1, u"gacch"_s);
    createVerbFiles(m_folder, {head}, {ending(u"ac.pres.a"_s, 0, 0, 1, u"ati"_s)},
                    {irregular(u"gacchati"_s, 1, u"x"_s, 0, 0, 1, 1, u"gacchanti"_s)});
    DictionaryEntry chosen = head;
    chosen[DictionaryEntry::InflectInfo] = u"Indeterm"_s;
    VerbParadigm paradigm(m_folder.files());
    paradigm.open(chosen);
    ASSERT_EQ(selectedFiniteList(paradigm), -1);
    EXPECT_TRUE(paradigm.conjugate().isEmpty());
    QVector<QStringList> shownPersons;
    for (const FormList& list : paradigm.personLists()) {
        shownPersons.append(shown(list.rows));
    }
    EXPECT_EQ(shownPersons, (QVector<QStringList>{{}, {u"gacchanti"_s}, {}, {}, {}, {}}));
    EXPECT_EQ(paradigm.conjugatedCaption(), u"Verb Conjugated: Active, Present, Irregular"_s);
}

TEST_F(ConjugationTest, OnePersonAndOneFiniteSelectionAtATime) {
    VerbParadigm paradigm(m_folder.files());
    paradigm.open(m_head);
    paradigm.selectPerson(1, 1);
    EXPECT_EQ(paradigm.selectedPersonList(), 1);
    EXPECT_EQ(paradigm.selectedPersonForm(), pali(u"gacchare"_s));
    paradigm.selectPerson(4, 0);
    EXPECT_EQ(paradigm.personLists()[1].selected, -1);
    EXPECT_EQ(paradigm.personLists()[4].selected, 0);
    paradigm.selectPerson(2, 0); // an empty list cannot be selected
    EXPECT_EQ(paradigm.selectedPersonList(), 4);

    paradigm.selectFinite(6, 0);
    paradigm.selectFinite(2, 0);
    int selected = 0;
    for (const FormList& list : paradigm.finiteLists()) {
        selected += list.selected >= 0 ? 1 : 0;
    }
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(selectedFiniteList(paradigm), 2);
    // Selecting does not conjugate.
    EXPECT_EQ(paradigm.conjugatedCaption(), u"Verb Conjugated: Active, Present"_s);
    EXPECT_EQ(paradigm.selectedPersonForm(), pali(u"(gacchāmi)"_s));
}

// A finite or person list, or a row, the screen does not have is ignored: the selections, the
// conjugation and the lists stay as they were.
TEST_F(ConjugationTest, OutOfRangeListsAndRowsChangeNothing) {
    VerbParadigm paradigm(m_folder.files());
    paradigm.open(m_head);
    paradigm.selectPerson(1, 1);
    const auto finiteBefore = paradigm.finiteLists();
    const QVector<QStringList> personsBefore = persons(paradigm);
    const QString captionBefore = paradigm.conjugatedCaption();
    const auto selections = [](const auto& lists) {
        QVector<int> selected;
        for (const FormList& list : lists) {
            selected.append(list.selected);
        }
        return selected;
    };
    const QVector<int> finiteSelections = selections(finiteBefore);
    const QVector<int> personSelections = selections(paradigm.personLists());
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int list;
        int row;
    };
    // Finite lists: list 0 holds one form, list 1 none.
    const Case finiteCases[] = {
        {"list before the first", -1, 0}, {"list past the last", kFiniteListCount, 0},
        {"lowest list", lowest, 0},       {"highest list", highest, 0},
        {"row before the first", 0, -1},  {"row past the last", 0, 1},
        {"highest row", 0, highest},      {"lowest row", 0, lowest},
        {"row of an empty list", 1, 0},
    };
    // Person lists: list 1 holds two forms, list 5 none.
    const Case personCases[] = {
        {"list before the first", -1, 0}, {"list past the last", kPersonCount, 0},
        {"lowest list", lowest, 0},       {"highest list", highest, 0},
        {"row before the first", 1, -1},  {"row past the last", 1, 2},
        {"highest row", 1, highest},      {"lowest row", 1, lowest},
        {"row of an empty list", 5, 0},
    };
    const auto unchanged = [&](const std::string& name) {
        EXPECT_EQ(selections(paradigm.finiteLists()), finiteSelections) << name;
        EXPECT_EQ(selections(paradigm.personLists()), personSelections) << name;
        EXPECT_EQ(paradigm.selectedPersonList(), 1) << name;
        EXPECT_EQ(paradigm.selectedPersonForm(), pali(u"gacchare"_s)) << name;
        EXPECT_EQ(persons(paradigm), personsBefore) << name;
        EXPECT_EQ(paradigm.conjugatedCaption(), captionBefore) << name;
    };
    for (const Case& c : finiteCases) {
        paradigm.selectFinite(c.list, c.row);
        unchanged(std::string("finite ") + c.name);
    }
    for (const Case& c : personCases) {
        paradigm.selectPerson(c.list, c.row);
        unchanged(std::string("person ") + c.name);
    }
    // Conjugate after the refused selections conjugates the form selected before them.
    EXPECT_TRUE(paradigm.conjugate().isEmpty());
    EXPECT_EQ(persons(paradigm), personsBefore);
    EXPECT_EQ(paradigm.conjugatedCaption(), captionBefore);
}

// ---- saving and usage ----

class VerbSaveTest : public ConjugationTest {
protected:
    void SetUp() override {
        ConjugationTest::SetUp();
        m_saved.load();
    }
    // The last saved row as an entry.
    DictionaryEntry lastSaved() const {
        const TableModel& grid = m_saved.model();
        return DictionaryEntry::fromRow(grid.rows(), grid.rowCount() - 1);
    }
    SavedWordList m_saved{m_folder.files()};
};

TEST_F(VerbSaveTest, SavingNeedsAPersonAndThenSavesTheEntrysOwnDataWithTheDescription) {
    VerbParadigm paradigm(m_folder.files());
    paradigm.open(m_head);
    EXPECT_EQ(paradigm.saveWord(m_saved), (Messages{{texts::kSelectWordToSave, texts::kWhatWord}}));
    EXPECT_EQ(paradigm.checkUsage().messages, (Messages{{texts::kSelectBeforeCheckUsage, QString()}}));
    EXPECT_FALSE(paradigm.checkUsage().word.has_value());
    EXPECT_EQ(m_saved.model().rowCount(), 0);

    paradigm.selectPerson(4, 0);
    EXPECT_EQ(paradigm.checkUsage().word, pali(u"(gacchāmi)"_s));
    EXPECT_EQ(paradigm.saveWord(m_saved), (Messages{{u"(gacchaami) added"_s, texts::kWordAdded}}));
    const DictionaryEntry saved = lastSaved();
    EXPECT_EQ(saved[DictionaryEntry::Pali].toString(), pali(u"(gacchāmi)"_s));
    EXPECT_EQ(saved[DictionaryEntry::NoAccentSort].toString(), u"(gacchami)"_s);
    EXPECT_EQ(saved[DictionaryEntry::Meaning].toString(), u"[Active Present 1st pers sing.] gacchati 1"_s);
    for (const auto field :
         {DictionaryEntry::Defn, DictionaryEntry::Grammar, DictionaryEntry::Source,
          DictionaryEntry::InflectGroup, DictionaryEntry::InflectInfo, DictionaryEntry::BaseWord,
          DictionaryEntry::BaseDefn, DictionaryEntry::FuncStem, DictionaryEntry::Regular}) {
        EXPECT_EQ(saved[field].toString(), m_head[field].toString())
            << DictionaryEntry::fieldName(field).toStdString();
    }
}

TEST_F(VerbSaveTest, FindSourceEntryTakesTheFormsEntryOrAPresentEntryOrTheFallback) {
    // The selected entry is a participle-less form reached from the results screen: gacchiyati.
    DictionaryEntry passive;
    passive[DictionaryEntry::Pali] = pali(u"gacchiyati"_s);
    passive[DictionaryEntry::Defn] = 1;
    passive[DictionaryEntry::InflectGroup] = u"V"_s;
    passive[DictionaryEntry::InflectInfo] = u"pa.pres.a"_s;
    passive[DictionaryEntry::BaseWord] = pali(u"gacchati"_s);
    passive[DictionaryEntry::BaseDefn] = 1;
    passive[DictionaryEntry::Meaning] = u"is gone to"_s;
    VerbParadigm paradigm(m_folder.files());
    paradigm.open(passive);
    EXPECT_EQ(paradigm.findSourceEntry().meaning.toString(), u"is gone to"_s); // case 1, as selected

    // Another dictionary form: its own entry, by Pali and Defn.
    paradigm.selectFinite(0, 0);
    paradigm.conjugate();
    SourceEntry source = paradigm.findSourceEntry();
    EXPECT_EQ(source, (SourceEntry{1, pali(u"gr gacchati"_s), pali(u"gacchati 1"_s), u"src"_s, u"ac.pres.a"_s,
                                   u"gacch"_s, u"Y"_s}));
    {
        // That entry's Grammar and FuncStem missing: the saved row holds empty text, exported as "".
        const Database dictionary = m_folder.files().dictionary();
        dictionary.execute(u"update PaliDictionary set Grammar = null, FuncStem = null where Pali = ?"_s,
                           {pali(u"gacchati"_s)});
        paradigm.selectPerson(0, 0);
        paradigm.saveWord(m_saved);
        const DictionaryEntry saved = lastSaved();
        EXPECT_FALSE(saved[DictionaryEntry::Grammar].isNull());
        EXPECT_FALSE(saved[DictionaryEntry::FuncStem].isNull());
        const QByteArray line = formatSavedList(m_saved.model().rows()).split('\n').value(1);
        EXPECT_EQ(line.count("#NULL#"), 0) << line.toStdString();
    }

    // A derived passive future: the passive present entry.
    paradigm.selectFinite(9, 0);
    paradigm.conjugate();
    EXPECT_EQ(paradigm.findSourceEntry().meaning.toString(), u"gacchiyati 1"_s);

    // An irregular head form in the active voice: the active present entry.
    paradigm.selectFinite(3, 0);
    paradigm.conjugate();
    EXPECT_EQ(paradigm.findSourceEntry().meaning.toString(), u"gacchati 1"_s);

    // Saving it: the description from the list's names, the entry's data, the results screen's class
    // and base verb.
    paradigm.selectPerson(2, 0);
    paradigm.saveWord(m_saved);
    const DictionaryEntry saved = lastSaved();
    EXPECT_EQ(saved[DictionaryEntry::Meaning].toString(), u"[Active Future 2nd pers sing.] gacchati 1"_s);
    EXPECT_EQ(saved[DictionaryEntry::InflectInfo].toString(), u"ac.pres.a"_s);
    EXPECT_EQ(saved[DictionaryEntry::BaseWord].toString(), pali(u"gacchati"_s));
}

TEST_F(VerbSaveTest, FindSourceEntryFallsBackWhenNoPresentListBeginsWithADictionaryForm) {
    FixtureFolder folder;
    createVerbFiles(folder, {}, {},
                    {
                        // Only head forms: no present list begins with a dictionary form.
                        irregular(u"atthi"_s, 1, u"atthi"_s, 0, 0, 0, 1, u"atthi"_s),
                        irregular(u"atthi"_s, 1, u"atthi"_s, 0, 0, 1, 1, u"santi"_s),
                    });
    DictionaryEntry chosen;
    chosen[DictionaryEntry::Pali] = pali(u"atthi"_s);
    chosen[DictionaryEntry::Defn] = 1;
    chosen[DictionaryEntry::InflectGroup] = u"V"_s;
    chosen[DictionaryEntry::InflectInfo] = u"ac.pres"_s;
    chosen[DictionaryEntry::BaseWord] = pali(u"atthi"_s);
    chosen[DictionaryEntry::BaseDefn] = 1;
    VerbParadigm paradigm(folder.files());
    paradigm.open(chosen);
    EXPECT_EQ(paradigm.conjugatedCaption(), u"Verb Conjugated: Active, Present, Irregular"_s);
    EXPECT_EQ(paradigm.findSourceEntry(), (SourceEntry{qint16(0), QString(), u" for atthi-1"_s, QString(),
                                                       QString(), QString(), QString()}));

    // The description and meaning are cut to 200 characters.
    SavedWordList saved(m_folder.files());
    saved.load();
    paradigm.selectPerson(1, 0);
    paradigm.saveWord(saved);
    const QString meaning = saved.model().value(0, u"Meaning"_s).toString();
    EXPECT_EQ(meaning, u"[Active Present 3rd pers plur.]  for atthi-1"_s);
    EXPECT_EQ(saved.model().value(0, u"Defn"_s).toInt(), 0);
    // The fallback's text values are empty text, not missing: the export line shows "" for each.
    for (const QString& column : {u"Grammar"_s, u"Source"_s, u"InflectInfo"_s, u"FuncStem"_s, u"Regular"_s}) {
        EXPECT_FALSE(saved.model().value(0, column).isNull()) << column.toStdString();
    }
    const QByteArray line = formatSavedList(saved.model().rows()).split('\n').value(1);
    EXPECT_EQ(line.count("#NULL#"), 0) << line.toStdString();
}

TEST_F(VerbSaveTest, TheSavedMeaningIsCutTo200Characters) {
    FixtureFolder folder;
    const QString longMeaning = QString(250, u'm');
    const DictionaryEntry head =
        verb(u"pacati"_s, 1, u"V"_s, u"ac.pres.a"_s, u"pacati"_s, 1, u"pac"_s, u"Y"_s, longMeaning);
    createVerbFiles(folder, {head}, {ending(u"ac.pres.a"_s, 0, 0, 1, u"ati"_s)});
    SavedWordList saved(m_folder.files());
    saved.load();
    VerbParadigm paradigm(folder.files());
    paradigm.open(head);
    paradigm.selectPerson(0, 0);
    paradigm.saveWord(saved);
    const QString prefix = u"[Active Present 3rd pers sing.] "_s;
    EXPECT_EQ(saved.model().value(0, u"Meaning"_s).toString(),
              prefix + longMeaning.left(200 - prefix.size()));
}

} // namespace
