// Import List: reading a file of Export List or of Delete List's backup back into the list.
#include "saved/SavedListImport.h"
#include "saved/SavedListBackup.h"
#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "storage/DatabaseError.h"
#include "support/CasePrinter.h"
#include "support/EntryBuilders.h"
#include "support/FolderTest.h"
#include "support/ToolProcess.h"
#include "support/ValuePrinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::StringLiterals;

namespace kelvara {
// Failure messages show the problem, not its bytes.
void PrintTo(const SavedListProblem& problem, std::ostream* os) {
    *os << "line " << problem.line << ": " << problem.problem.toStdString();
}
} // namespace kelvara

namespace {

const QByteArray kHeader = R"("Pali","Defn","NoAccentSort","Grammar","Meaning","Source","InflectGroup",)"
                           R"("InflectInfo","BaseWord","BaseDefn","FuncStem","Regular")";
// A good line, as Export List writes a word with null Grammar, InflectInfo, BaseWord and BaseDefn.
const QByteArray kGoodLine = R"("dhamma",1,"dhamma",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,"dhamm","Y")";

// The header and `lines`, each ending in CR LF.
QByteArray listFile(const QList<QByteArray>& lines) {
    QByteArray bytes = kHeader + "\r\n";
    for (const QByteArray& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// ---- the file format, line by line ----

struct MalformedCase : NamedCase {
    QByteArray bytes;
    QVector<SavedListProblem> problems;
};

QString field(const QString& format, const char* name) {
    return format.arg(QLatin1StringView(name));
}

// The good line with its Meaning "m" replaced by `meaning` (bytes as the file holds them).
QByteArray withMeaning(const QByteArray& meaning) {
    QByteArray line = kGoodLine;
    return line.replace(R"("m")", '"' + meaning + '"');
}

// The good line with its Meaning holding `byte` between two letters.
QByteArray withMeaningByte(char byte) {
    return withMeaning(QByteArray("a") + byte + "b");
}

// An export line whose Meaning holds quote, comma, quote.
const QByteArray kQuotedMeaningLine =
    R"("dhamma",1,"dhamma",#NULL#,"say "a","b" here","X","N",#NULL#,#NULL#,#NULL#,"dhamm","Y")";

const MalformedCase kMalformedCases[] = {
    {"empty_file", "", {{1, texts::kProblemEmptyFile}}},
    // Not an exported list: the rest is not read.
    {"other_header", "\"Pali\",\"Defn\"\r\n" + kGoodLine + "\r\nnonsense\r\n", {{1, texts::kProblemHeader}}},
    {"header_lower_case", kHeader.toLower() + "\r\n" + kGoodLine + "\r\n", {{1, texts::kProblemHeader}}},
    {"line_feeds_only", kHeader + "\n" + kGoodLine + "\n", {{1, texts::kProblemLineFeeds}}},
    {"defn_not_a_number",
     listFile({R"("dhamma",1x,"dhamma",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,"dhamm","Y")"}),
     {{2, field(texts::kProblemNotNumber, "Defn")}}},
    {"defn_quoted",
     listFile({R"("dhamma","1","dhamma",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,"dhamm","Y")"}),
     {{2, field(texts::kProblemNotNumber, "Defn")}}},
    {"defn_empty",
     listFile({R"("dhamma",,"dhamma",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,"dhamm","Y")"}),
     {{2, field(texts::kProblemNotNumber, "Defn")}}},
    {"defn_past_16_bits",
     listFile({R"("dhamma",32768,"dhamma",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,"dhamm","Y")"}),
     {{2, field(texts::kProblemNumberRange, "Defn")}}},
    {"base_defn_not_a_number",
     listFile({R"("dhamma",1,"dhamma",#NULL#,"m","X","N",#NULL#,#NULL#,- 3,"dhamm","Y")"}),
     {{2, field(texts::kProblemNotNumber, "BaseDefn")}}},
    {"text_without_quotes",
     listFile({R"(dhamma,1,"dhamma",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,"dhamm","Y")"}),
     {{2, field(texts::kProblemNoOpeningQuote, "Pali")}}},
    {"null_marker_with_more",
     listFile({R"("dhamma",1,"dhamma",#NULL#x,"m","X","N",#NULL#,#NULL#,#NULL#,"dhamm","Y")"}),
     {{2, field(texts::kProblemNoOpeningQuote, "Grammar")}}},
    {"last_text_unclosed",
     listFile({R"("dhamma",1,"dhamma",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,"dhamm","Y)"}),
     {{2, field(texts::kProblemNoClosingQuote, "Regular")}}},
    {"meaning_unclosed",
     listFile({R"("dhamma",1,"dhamma",#NULL#,"the teaching)"}),
     {{2, field(texts::kProblemNoClosingQuote, "Meaning")}}},
    {"eleven_items",
     listFile({R"("dhamma",1,"dhamma",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,"dhamm")"}),
     {{2, texts::kProblemFewItems.arg(11)}}},
    {"one_item", listFile({R"("dhamma")"}), {{2, texts::kProblemFewItems.arg(1)}}},
    {"thirteen_items", listFile({kGoodLine + R"(,"extra")"}), {{2, texts::kProblemManyItems}}},
    {"thirteen_items_number_last", listFile({kGoodLine + ",7"}), {{2, texts::kProblemManyItems}}},
    {"empty_line_between", listFile({kGoodLine, "", kGoodLine}), {{3, texts::kProblemEmptyLine}}},
    {"last_line_cut_short",
     kHeader + "\r\n" + kGoodLine + "\r\n" + kGoodLine.left(kGoodLine.indexOf(R"("m")") + 2),
     {{3, field(texts::kProblemNoClosingQuote, "Meaning")}}},
    {"last_line_without_its_end",
     kHeader + "\r\n" + kGoodLine + "\r\n" + kGoodLine,
     {{3, texts::kProblemNoLineEnd}}},
    // A line ends only with CR LF: a line feed or a carriage return alone breaks the line it is in.
    {"bare_line_feed_after_a_line",
     kHeader + "\r\n" + kGoodLine + "\n" + kGoodLine + "\r\n",
     {{2, texts::kProblemLineFeed}}},
    {"bare_line_feed_inside_the_meaning",
     listFile({withMeaning("first\nsecond")}),
     {{2, texts::kProblemLineFeed}, {3, field(texts::kProblemNoOpeningQuote, "Pali")}}},
    {"empty_line_ended_by_a_line_feed", listFile({kGoodLine}) + "\n", {{3, texts::kProblemLineFeed}}},
    {"carriage_return_between_lines",
     kHeader + "\r\n" + kGoodLine + "\r" + kGoodLine + "\r\n",
     {{2, texts::kProblemCarriageReturn}}},
    {"carriage_return_in_the_meaning",
     listFile({kGoodLine, withMeaningByte('\r')}),
     {{3, texts::kProblemCarriageReturn}}},
    // Control characters in a text: refused, naming the text and the character.
    {"nul_in_the_meaning",
     listFile({withMeaningByte('\0')}),
     {{2, texts::kProblemControl.arg(u"Meaning"_s, u"U+0000"_s)}}},
    {"escape_in_the_pali",
     listFile({"\"dh\x1b" + kGoodLine.mid(3)}),
     {{2, texts::kProblemControl.arg(u"Pali"_s, u"U+001B"_s)}}},
    {"tab_in_the_meaning",
     listFile({withMeaningByte('\t')}),
     {{2, texts::kProblemControl.arg(u"Meaning"_s, u"U+0009"_s)}}},
    {"delete_in_the_meaning",
     listFile({withMeaningByte('\x7f')}),
     {{2, texts::kProblemControl.arg(u"Meaning"_s, u"U+007F"_s)}}},
    {"latin1_control_in_the_meaning",
     listFile({withMeaningByte('\x85')}),
     {{2, texts::kProblemControl.arg(u"Meaning"_s, u"U+0085"_s)}}},
    // A file that is valid UTF-8: a character that Export List cannot write is named.
    {"utf8_chinese_character",
     listFile({kGoodLine, withMeaning("dhamma \xe6\xb3\x95"), withMeaning("dhamm\xc4\x81")}),
     {{3, texts::kProblemForeignCharacter.arg(u"\u6cd5"_s, u"U+6CD5"_s)}}},
    {"utf8_character_beyond_16_bits",
     listFile({withMeaning("\xf0\x9f\x98\x80")}),
     {{2, texts::kProblemForeignCharacter.arg(u"\U0001F600"_s, u"U+1F600"_s)}}},
    {"utf8_combining_mark",
     listFile({withMeaning("dhamma\xcc\x84")}),
     {{2, texts::kProblemForeignCharacter.arg(u"\u0304"_s, u"U+0304"_s)}}},
    // A missing quote is blamed on the text that lost it, also after a Meaning that holds quote,
    // comma, quote.
    {"source_without_opening_quote_after_a_quoted_meaning",
     listFile({QByteArray(kQuotedMeaningLine).replace(R"(,"X")", R"(,X")")}),
     {{2, field(texts::kProblemNoOpeningQuote, "Source")}}},
    // Every bad line is named, each with its own number.
    {"several_bad_lines",
     listFile({kGoodLine, R"("dhamma",one)", kGoodLine, kGoodLine + R"(,"x")", kGoodLine}),
     {{3, field(texts::kProblemNotNumber, "Defn")}, {5, texts::kProblemManyItems}}},
};

class MalformedListFile : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedListFile, NamesEachBadLineAndReadsNoEntry) {
    const MalformedCase& c = GetParam();
    const SavedListFile file = parseSavedList(c.bytes);
    EXPECT_EQ(file.problems, c.problems);
    EXPECT_EQ(file.malformedLines, c.problems.size());
    EXPECT_TRUE(file.entries.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedListFile, ::testing::ValuesIn(kMalformedCases), kCaseName);

// Texts are read from between their quotes as they stand, with the quotes the writer did not
// double; the Meaning may even hold a quote, comma, quote.
TEST(SavedListFile, ReadsTextsNumbersAndNullsAsWritten) {
    const QByteArray bytes = listFile({
        "\"ka\xA4\xA4\xE0\",2,\"kanna\",\"\",\"the \"truth\", the "
        R"("way"","X","N",#NULL#,"a,b",-3,#NULL#,"Y")",
        R"("x",-32768,"x","he said "go"","","","#NULL#","","i"nfo",#NULL#,32767,"s","N")",
        R"("y",0,"y",#NULL#,"a","b","c","d","e",#NULL#,"f","g")",
    });
    const SavedListFile file = parseSavedList(bytes);
    ASSERT_EQ(file.problems, QVector<SavedListProblem>());
    ASSERT_EQ(file.entries.size(), 3);

    const DictionaryEntry& first = file.entries[0];
    EXPECT_EQ(first[DictionaryEntry::Pali].toString(), u"ka\u00a4\u00a4\u00e0"_s);
    EXPECT_EQ(first[DictionaryEntry::Defn].toInt(), 2);
    EXPECT_FALSE(first[DictionaryEntry::Grammar].isNull()); // "" is empty text, not null
    EXPECT_EQ(first[DictionaryEntry::Grammar].toString(), QString());
    EXPECT_EQ(first[DictionaryEntry::Meaning].toString(), u"the \"truth\", the \"way\""_s);
    EXPECT_TRUE(first[DictionaryEntry::InflectInfo].isNull());
    EXPECT_EQ(first[DictionaryEntry::BaseWord].toString(), u"a,b"_s);
    EXPECT_EQ(first[DictionaryEntry::BaseDefn].toInt(), -3);
    EXPECT_TRUE(first[DictionaryEntry::FuncStem].isNull());

    const DictionaryEntry& second = file.entries[1];
    EXPECT_EQ(second[DictionaryEntry::Defn].toInt(), -32768);
    EXPECT_EQ(second[DictionaryEntry::Grammar].toString(), u"he said \"go\""_s);
    EXPECT_EQ(second[DictionaryEntry::Meaning].toString(), u"\",\""_s); // quote, comma, quote
    EXPECT_EQ(second[DictionaryEntry::Source].toString(), u"#NULL#"_s); // a text, not a null
    EXPECT_FALSE(second[DictionaryEntry::InflectGroup].isNull());
    EXPECT_EQ(second[DictionaryEntry::InflectInfo].toString(), u"i\"nfo"_s);
    EXPECT_TRUE(second[DictionaryEntry::BaseWord].isNull());
    EXPECT_EQ(second[DictionaryEntry::BaseDefn].toInt(), 32767);

    EXPECT_EQ(file.entries[2][DictionaryEntry::Regular].toString(), u"g"_s);
}

// A line that lost one double quote names the text that lost it and which quote, whichever of the
// ten texts it is.
TEST(SavedListFile, AMissingQuoteIsBlamedOnTheTextThatLostIt) {
    // Every item present, so that no item can stand in another's place.
    const QList<QByteArray> items{R"("dhamma")", "1",      R"("dhamma")", R"("m")",
                                  R"("nature")", R"("X")", R"("N")",      R"("info")",
                                  R"("base")",   "2",      R"("dhamm")",  R"("Y")"};
    ASSERT_EQ(parseSavedList(listFile({items.join(',')})).problems, QVector<SavedListProblem>());
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        if (!items[field].startsWith('"')) {
            continue;
        }
        const QString name = DictionaryEntry::fieldName(field);
        const struct {
            QByteArray item;
            QString problem;
        } lost[] = {{items[field].mid(1), texts::kProblemNoOpeningQuote.arg(name)},
                    {items[field].chopped(1), texts::kProblemNoClosingQuote.arg(name)}};
        for (const auto& c : lost) {
            QList<QByteArray> broken = items;
            broken[field] = c.item;
            const QByteArray line = broken.join(',');
            EXPECT_EQ(parseSavedList(listFile({line})).problems, (QVector<SavedListProblem>{{2, c.problem}}))
                << line.toStdString();
        }
    }
}

// A Meaning full of quote, comma pairs: each is a place where the Meaning might end, and the line is
// still read in one pass, good or bad.
TEST(SavedListFile, AMeaningWithManyQuoteCommaPairsIsReadQuickly) {
    constexpr int kPairs = 100'000;
    // Every item present after the Meaning, so that the Meaning can end in one place only.
    const QByteArray rest = R"(,"X","N","info","base",2,"dhamm","Y")";
    const struct {
        const char* name;
        QByteArray meaning;
        QByteArray rest;      // after the Meaning's closing quote
        QString problem = {}; // empty when the line is good
    } cases[] = {
        {"pairs", QByteArray(R"(x",)").repeated(kPairs) + 'x', rest},
        // From each pair on, four texts read before the fifth item is not a number.
        {"texts_after_each_pair", QByteArray(R"("a",)").repeated(kPairs) + 'a', rest},
        {"bad_line", QByteArray(R"("a",)").repeated(kPairs) + 'a', rest.chopped(4),
         texts::kProblemFewItems.arg(11)},
    };
    for (const auto& c : cases) {
        const QByteArray line = R"("dhamma",1,"dhamma",#NULL#,")" + c.meaning + '"' + c.rest;
        QElapsedTimer timer;
        timer.start();
        const SavedListFile file = parseSavedList(listFile({line}));
        const qint64 elapsed = timer.elapsed();
        EXPECT_LT(elapsed, 5000) << c.name;
        if (c.problem.isEmpty()) {
            EXPECT_EQ(file.problems, QVector<SavedListProblem>()) << c.name;
            ASSERT_EQ(file.entries.size(), 1) << c.name;
            EXPECT_EQ(file.entries[0][DictionaryEntry::Meaning].toString(), QString::fromLatin1(c.meaning))
                << c.name;
        } else {
            EXPECT_EQ(file.problems, (QVector<SavedListProblem>{{2, c.problem}})) << c.name;
        }
        std::cout << c.name << ": " << elapsed << " ms\n";
    }
}

// A file that is valid UTF-8 with a byte above ASCII is read as UTF-8: Unicode Pali letters become
// stored letters, a Latin-1 character stands for itself (ñ is the stored ñ, not the Pali ñ). Any
// other file is one byte per character.
TEST(SavedListFile, ReadsUtf8AndOneBytePerCharacter) {
    const struct {
        const char* name;
        QByteArray meaning; // the file's bytes
        QString stored;
    } cases[] = {
        {"unicode_pali_letters", "dhamm\xc4\x81 sa\xe1\xb9\x81s\xc4\x81ra \xe1\xb9\xad\xe1\xb8\xb7",
         u"dhamm\u00e0 sa\u00fcs\u00e0ra \u00f1\u00eb"_s},
        {"latin1_characters", "\xc3\xa0\xc3\xb1\xc2\xa4 caf\xc3\xa9", u"\u00e0\u00f1\u00a4 caf\u00e9"_s},
        {"one_byte_letters", "\xe0\xf1\xa4 caf\xe9", u"\u00e0\u00f1\u00a4 caf\u00e9"_s},
        // Valid UTF-8 but for a cut sequence at its end: the file is one byte per character.
        {"cut_utf8_sequence", "\xc3\xa0\xc3", u"\u00c3\u00a0\u00c3"_s},
        {"ascii", "plain", u"plain"_s},
    };
    for (const auto& c : cases) {
        const SavedListFile file = parseSavedList(listFile({withMeaning(c.meaning)}));
        ASSERT_EQ(file.problems, QVector<SavedListProblem>()) << c.name;
        ASSERT_EQ(file.entries.size(), 1) << c.name;
        EXPECT_EQ(file.entries[0][DictionaryEntry::Meaning].toString(), c.stored) << c.name;
    }
}

// ---- the list ----

// A word as the declension screen saves it: the form's label in front of the meaning.
DictionaryEntry form(const QString& paliForm, int defn, const QString& label, const QString& meaning) {
    return dictionaryEntry({.pali = paliForm,
                            .defn = defn,
                            .meaning = u"["_s + label + u"] "_s + meaning,
                            .source = u"X"_s,
                            .group = u"N"_s,
                            .regular = u"Y"_s});
}

// Words with everything the file format makes awkward.
QVector<DictionaryEntry> awkwardWords() {
    return {
        dictionaryEntry({.pali = u"dhamma"_s,
                         .defn = 1,
                         .meaning = u"the teaching's word, \"truth\", \"way\""_s,
                         .source = u"X"_s,
                         .group = u"N"_s,
                         .stem = u"dhamm"_s,
                         .regular = u"Y"_s}), // Grammar, InflectInfo, BaseWord, BaseDefn null
        dictionaryEntry({.pali = pali(u"kaññā"_s),
                         .defn = 2,
                         .grammar = emptyText(),
                         .meaning = u"say \"a\",\"b\" here"_s,
                         .source = emptyText(),
                         .group = u"N"_s,
                         .info = u"fem.aa"_s,
                         .baseWord = u"a,b"_s,
                         .baseDefn = -3,
                         .stem = emptyText(),
                         .regular = u"Y"_s}),
        form(pali(u"dhammā"_s), 1, u"masc pl nom."_s, u"natures"_s),
        dictionaryEntry({.pali = pali(u"ñāṇa"_s),
                         .defn = 1,
                         .meaning = emptyText(),
                         .source = u"X"_s,
                         .group = u"N"_s,
                         .regular = u"N"_s}),
    };
}

class SavedListImportTest : public FolderTest {
protected:
    void SetUp() override { m_folder.createAncillary(); }

    // A list loaded as the main window loads it, holding `words`.
    std::unique_ptr<SavedWordList> listOf(const QVector<DictionaryEntry>& words) {
        auto list = std::make_unique<SavedWordList>(m_folder.files());
        list->load();
        for (const DictionaryEntry& word : words) {
            EXPECT_TRUE(list->addSavedWord(word).isEmpty());
        }
        return list;
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The table's rows as another program reads them now.
    Rows stored() const { return m_folder.files().ancillary().query(u"select * from SavedWord"_s); }
};

Message imported(int added, int skipped) {
    return {texts::kImported.arg(added == 1 ? texts::kOneWord : texts::kWords.arg(added)).arg(skipped),
            texts::kImportedTitle};
}

// Export List, Delete List, Import List: the list is back as it was, every value and the order;
// the same for Delete List's backup. Counting started again after Delete List, so even the
// identifiers are the same.
TEST_F(SavedListImportTest, ExportedListAndBackupComeBackAsTheyWere) {
    const auto list = listOf(awkwardWords());
    const Rows before = stored();
    ASSERT_EQ(before.count(), 4);
    const QString exported = m_folder.filePath(u"list.TXT"_s);
    list->exportSavedList(exported);

    list->deleteList();
    ASSERT_EQ(list->model().rowCount(), 0);
    const QString backup = newestBackup(QDir(m_folder.path()));
    ASSERT_FALSE(backup.isEmpty());
    EXPECT_EQ(list->deleteListTip(), texts::kDeleteListTipNewest.arg(backup));
    SavedListImportResult result = list->importSavedList(m_folder.filePath(backup));
    EXPECT_EQ(result.messages, (Messages{imported(4, 0)}));
    EXPECT_EQ(result.added, 4);
    EXPECT_EQ(stored().values, before.values);
    EXPECT_EQ(list->model().rows().values, before.values); // the grid shows them

    list->deleteList();
    result = list->importSavedList(exported);
    EXPECT_EQ(result.messages, (Messages{imported(4, 0)}));
    EXPECT_EQ(stored().values, before.values);
    // And written out again, byte for byte the same file.
    QFile first(exported);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(formatSavedList(stored()), first.readAll());
}

// A word already in the list, or earlier in the file, is left out: same Pali, Defn and form (the
// label of a declined or conjugated form), whatever the rest of its meaning says.
TEST_F(SavedListImportTest, SkipsWordsInTheListAndRepeatsInTheFile) {
    const auto source = listOf({
        dictionaryEntry(
            {.pali = u"dhamma"_s, .defn = 1, .meaning = u"nature, newer meaning"_s}), // in the list
        form(pali(u"dhammā"_s), 1, u"masc pl voc."_s, u"natures"_s),                  // another form: added
        form(pali(u"dhammā"_s), 1, u"masc pl nom."_s, u"other text"_s),            // the same form: skipped
        dictionaryEntry({.pali = u"gata"_s, .defn = 1, .meaning = u"gone"_s}),     // added
        dictionaryEntry({.pali = u"gata"_s, .defn = 1, .meaning = u"gone"_s}),     // repeated: skipped
        dictionaryEntry({.pali = u"dhamma"_s, .defn = 2, .meaning = u"nature"_s}), // another Defn: added
        dictionaryEntry({.pali = u"Dhamma"_s, .defn = 1, .meaning = u"nature"_s}), // another Pali: added
    });
    const QString file = m_folder.filePath(u"file.TXT"_s);
    source->exportSavedList(file);
    source->deleteList();

    const auto list = listOf({dictionaryEntry({.pali = u"dhamma"_s, .defn = 1, .meaning = u"nature"_s}),
                              form(pali(u"dhammā"_s), 1, u"masc pl nom."_s, u"natures"_s)});
    list->rowChanged(1);
    list->deleteRow();
    list->addSavedWord(form(pali(u"dhammā"_s), 1, u"masc pl nom."_s, u"natures"_s)); // identifier 3
    const SavedListImportResult result = list->importSavedList(file);
    EXPECT_EQ(result.messages, (Messages{imported(4, 3)}));
    EXPECT_EQ(result.added, 4);
    EXPECT_EQ(result.skipped, 3);
    QStringList words;
    QList<int> ids;
    for (const QVector<QVariant>& row : stored().values) {
        ids.append(row[0].toInt());
        words.append(row[1].toString() + u' ' + row[2].toString() + u' ' + row[5].toString());
    }
    EXPECT_EQ(words, (QStringList{u"dhamma 1 nature"_s, pali(u"dhammā 1 [masc pl nom.] natures"_s),
                                  pali(u"dhammā 1 [masc pl voc.] natures"_s), u"gata 1 gone"_s,
                                  u"dhamma 2 nature"_s, u"Dhamma 1 nature"_s}));
    // New identifiers follow the highest, in the file's order, as Save Word gives them.
    EXPECT_EQ(ids, (QList<int>{1, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(list->addSavedWord(dictionaryEntry({.pali = u"sacca"_s})).isEmpty());
    EXPECT_EQ(list->model().value(6, u"SavedWordID"_s).toInt(), 8);

    // The same file again adds nothing.
    EXPECT_EQ(list->importSavedList(file).messages, (Messages{imported(0, 7)}));
    EXPECT_EQ(stored().count(), 7);
}

TEST(SavedWordKey, FormIsTheBracketedLabelAtTheStartOfTheMeaning) {
    const struct {
        const char* meaning;
        const char* form;
    } cases[] = {
        {"[masc sg nom.] nature", "[masc sg nom.]"},
        {"[ac pres 3rd sg] goes", "[ac pres 3rd sg]"},
        {"[neut pl acc.] ", "[neut pl acc.]"},
        {"nature [of things]", ""},
        {"[unclosed label", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        DictionaryEntry entry = dictionaryEntry({.pali = u"x"_s});
        entry[DictionaryEntry::Meaning] = QString::fromLatin1(c.meaning);
        EXPECT_EQ(savedWordKey(entry).form, QString::fromLatin1(c.form)) << c.meaning;
    }
}

// A file with one bad line adds nothing, not even its good lines; the list and its counter stay.
TEST_F(SavedListImportTest, AFileWithABadLineAddsNothing) {
    const auto list = listOf({dictionaryEntry({.pali = u"sacca"_s})});
    const QString file = writeFile(u"bad.TXT"_s, listFile({kGoodLine, kGoodLine, R"("gata",1)", kGoodLine}));
    const Rows before = stored();
    const SavedListImportResult result = list->importSavedList(file);
    EXPECT_EQ(result.problems, (QVector<SavedListProblem>{{4, texts::kProblemFewItems.arg(2)}}));
    ASSERT_EQ(result.messages.size(), 1);
    const Message& refusal = result.messages[0];
    EXPECT_FALSE(refusal.done());
    EXPECT_EQ(refusal.title, texts::kNotImportedTitle);
    EXPECT_EQ(refusal.text, texts::kImportMalformed.arg(texts::kOneLineIs, u"bad.TXT"_s, u"line 4"_s));
    EXPECT_EQ(refusal.details, u"line 4: "_s + texts::kProblemFewItems.arg(2));
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(stored().values, before.values);
    EXPECT_TRUE(list->addSavedWord(dictionaryEntry({.pali = u"gata"_s})).isEmpty());
    EXPECT_EQ(list->model().value(1, u"SavedWordID"_s).toInt(), 2);
}

// The message names the first ten bad lines and counts the others; its details name them all.
TEST_F(SavedListImportTest, ManyBadLinesAreCountedInTheMessageAndListedInItsDetails) {
    const auto list = listOf({});
    QList<QByteArray> lines;
    for (int n = 0; n < 14; ++n) {
        lines.append(n % 2 == 0 ? kGoodLine : QByteArray(R"("x")"));
    }
    const SavedListImportResult result = list->importSavedList(writeFile(u"many.TXT"_s, listFile(lines)));
    ASSERT_EQ(result.problems.size(), 7);
    ASSERT_EQ(result.messages.size(), 1);
    EXPECT_EQ(result.messages[0].text, texts::kImportMalformed.arg(texts::kLinesAre.arg(7), u"many.TXT"_s,
                                                                   u"lines 3, 5, 7, 9, 11, 13 and 15"_s));
    EXPECT_EQ(result.messages[0].details.count(u'\n'), 6);

    lines.clear();
    for (int n = 0; n < 12; ++n) {
        lines.append(R"("x")");
    }
    const SavedListImportResult twelve = list->importSavedList(writeFile(u"twelve.TXT"_s, listFile(lines)));
    EXPECT_EQ(twelve.messages[0].text,
              texts::kImportMalformed.arg(texts::kLinesAre.arg(12), u"twelve.TXT"_s,
                                          u"lines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 2 more"_s));
    EXPECT_EQ(list->model().rowCount(), 0);
}

// A file of more bad lines than a refusal keeps: the first are kept with their problems, the rest
// counted, in the message and at the end of its details.
TEST_F(SavedListImportTest, BadLinesPastTheKeptOnesAreCounted) {
    const auto list = listOf({});
    const QList<QByteArray> lines(kProblemsKept + 5, R"("x")");
    const SavedListImportResult result = list->importSavedList(writeFile(u"bad.TXT"_s, listFile(lines)));
    EXPECT_EQ(result.problems.size(), kProblemsKept);
    EXPECT_EQ(result.problems.last(), (SavedListProblem{kProblemsKept + 1, texts::kProblemFewItems.arg(1)}));
    EXPECT_EQ(result.malformedLines, kProblemsKept + 5);
    ASSERT_EQ(result.messages.size(), 1);
    EXPECT_EQ(result.messages[0].text,
              texts::kImportMalformed.arg(
                  texts::kLinesAre.arg(kProblemsKept + 5), u"bad.TXT"_s,
                  u"lines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and %1 more"_s.arg(kProblemsKept + 5 - 10)));
    const QStringList details = result.messages[0].details.split(u'\n');
    EXPECT_EQ(details.size(), kProblemsKept + 1);
    EXPECT_EQ(details.last(), texts::kMoreMalformedLines.arg(5));
    EXPECT_EQ(list->model().rowCount(), 0);
}

// The list holds at most 32767 identifiers: a file with more new words than are left adds none.
TEST_F(SavedListImportTest, MoreNewWordsThanIdentifiersLeftAddsNone) {
    m_folder.addRows(kAncillaryFile,
                     {{u"SavedWord"_s, {savedWordRow(32765, dictionaryEntry({.pali = u"last"_s}))}}});
    const auto list = listOf({});
    const QString three =
        writeFile(u"three.TXT"_s,
                  listFile({
                      R"("a",1,"a",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,#NULL#,"Y")",
                      R"("b",1,"b",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,#NULL#,"Y")",
                      R"("last",1,"last",#NULL#,"","","",#NULL#,#NULL#,#NULL#,#NULL#,"")", // in the list
                      R"("c",1,"c",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,#NULL#,"Y")",
                  }));
    SavedListImportResult result = list->importSavedList(three);
    EXPECT_EQ(result.messages, (Messages{{texts::kImportNoRoom.arg(2).arg(3), texts::kListFullTitle}}));
    EXPECT_FALSE(result.messages[0].done());
    EXPECT_EQ(stored().count(), 1);

    list->rowChanged(0);
    list->deleteRow(); // the counter stays at 32765
    const QString two =
        writeFile(u"two.TXT"_s, listFile({
                                    R"("a",1,"a",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,#NULL#,"Y")",
                                    R"("b",1,"b",#NULL#,"m","X","N",#NULL#,#NULL#,#NULL#,#NULL#,"Y")",
                                }));
    result = list->importSavedList(two);
    EXPECT_EQ(result.messages, (Messages{imported(2, 0)}));
    EXPECT_EQ(list->model().value(0, u"SavedWordID"_s).toInt(), 32766);
    EXPECT_EQ(list->model().value(1, u"SavedWordID"_s).toInt(), 32767);
    EXPECT_EQ(list->addSavedWord(dictionaryEntry({.pali = u"x"_s})).size(), 1); // full now
}

// What is not a list file is refused before anything is read into the list.
TEST_F(SavedListImportTest, RefusesDatabaseFilesAndFilesThatCannotBeRead) {
    const auto list = listOf({dictionaryEntry({.pali = u"sacca"_s})});
    const Rows before = stored();
    for (const QString& target : {m_folder.filePath(kAncillaryFile), u"./"_s + kAncillaryFile}) {
        EXPECT_EQ(list->importSavedList(target).messages,
                  (Messages{{texts::kImportOwnDatabaseFile, texts::kNotImportedTitle}}))
            << target.toStdString();
    }
    const QString missing = m_folder.filePath(u"missing.TXT"_s);
    Messages refused = list->importSavedList(missing).messages;
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0].title, texts::kNotImportedTitle);
    EXPECT_TRUE(refused[0].text.startsWith(texts::kImportUnreadable.arg(missing, QString())))
        << refused[0].text.toStdString();
    EXPECT_TRUE(refused[0].text.contains(u"No such file"_s)) << refused[0].text.toStdString();
    EXPECT_FALSE(refused[0].done());

    refused = list->importSavedList(m_folder.path()).messages;
    EXPECT_EQ(refused, (Messages{{texts::kImportUnreadable.arg(m_folder.path(), texts::kIsAFolder),
                                  texts::kNotImportedTitle}}));
    EXPECT_EQ(stored().values, before.values);
}

// A list that a text editor saved again as UTF-8 (with or without a byte order mark) comes back as
// the list it was.
TEST_F(SavedListImportTest, AnExportedListSavedAgainAsUtf8ComesBackAsItWas) {
    const auto list = listOf(awkwardWords());
    const Rows before = stored();
    const QString exported = m_folder.filePath(u"list.TXT"_s);
    list->exportSavedList(exported);
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray utf8 = QString::fromLatin1(file.readAll()).toUtf8();
    ASSERT_NE(utf8.size(), file.size()); // the list holds letters beyond ASCII
    for (const QByteArray& bytes : {utf8, "\xef\xbb\xbf" + utf8}) {
        list->deleteList();
        const SavedListImportResult result = list->importSavedList(writeFile(u"utf8.TXT"_s, bytes));
        EXPECT_EQ(result.messages, (Messages{imported(4, 0)}));
        EXPECT_EQ(stored().values, before.values);
    }
}

// A device or a pipe is refused before a byte is read: /dev/zero never ends, and a pipe with no
// writer would hold Import List for ever.
TEST_F(SavedListImportTest, RefusesDevicesAndPipesAtOnce) {
    const auto list = listOf({dictionaryEntry({.pali = u"sacca"_s})});
    const Rows before = stored();
    const QString pipe = m_folder.filePath(u"pipe.TXT"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Should a read wait for a writer, one comes after two seconds, so that this test fails rather
    // than hangs.
    std::atomic<bool> finished = false;
    std::thread writer([&] {
        for (int tick = 0; tick < 20 && !finished; ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        while (!finished) {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const auto stopWriter = qScopeGuard([&] {
        finished = true;
        writer.join();
    });
    for (const QString& target : {pipe, u"/dev/zero"_s}) {
        QElapsedTimer timer;
        timer.start();
        const SavedListImportResult result = list->importSavedList(target);
        EXPECT_LT(timer.elapsed(), 1000) << target.toStdString();
        EXPECT_EQ(result.messages, (Messages{{texts::kImportUnreadable.arg(target, texts::kIsNotAFile),
                                              texts::kNotImportedTitle}}))
            << target.toStdString();
    }
    EXPECT_EQ(stored().values, before.values);
}

// Ancillary.mdb on a read-only file system: the import is a write the database refuses, reported
// as such (the screens only say it), and nothing is added. Root writes to any file whatever its
// permissions, so the folder is mounted read-only over itself; skipped where that is not allowed.
TEST_F(SavedListImportTest, ReadOnlyListRefusesTheWriteAndAddsNothing) {
    const QString file = writeFile(u"list.TXT"_s, listFile({kGoodLine}));
    const auto list = listOf({dictionaryEntry({.pali = u"sacca"_s})});
    const QString folder = m_folder.path();
    ReadOnlyMount readOnly(folder);
    if (!readOnly.mounted()) {
        GTEST_SKIP() << "cannot mount a read-only folder here";
    }
    bool refused = false;
    QString message;
    try {
        list->importSavedList(file);
    } catch (const DatabaseError& error) {
        refused = error.writeRefused();
        message = error.message();
    }
    readOnly.unmount();
    EXPECT_TRUE(refused) << message.toStdString();
    EXPECT_TRUE(message.startsWith(u"Kelvara cannot write to Ancillary.mdb"_s)) << message.toStdString();
    EXPECT_EQ(stored().count(), 1);
    // Writable again, the same list imports the file with the next identifier.
    EXPECT_EQ(list->importSavedList(file).messages, (Messages{imported(1, 0)}));
    EXPECT_EQ(list->model().value(1, u"SavedWordID"_s).toInt(), 2);
}

// Delete List's tooltip names the newest backup once there is one.
TEST_F(SavedListImportTest, DeleteListTipNamesTheNewestBackup) {
    const auto list = listOf({dictionaryEntry({.pali = u"sacca"_s})});
    EXPECT_EQ(list->deleteListTip(), texts::kDeleteListTip);
    list->deleteList();
    const QStringList backups = QDir(m_folder.path()).entryList({u"SavedWord-backup-*.TXT"_s}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(list->deleteListTip(), texts::kDeleteListTipNewest.arg(backups[0]));
    EXPECT_TRUE(list->deleteListTip().contains(u"Import List"_s));
}

} // namespace
