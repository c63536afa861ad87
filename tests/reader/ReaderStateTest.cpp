// The Read window's state file: what is written comes back, and a file that is not such a state
// (damaged, cut short, of another shape) gives the empty state instead of an error.
#include "reader/ReaderState.h"
#include "support/CasePrinter.h"
#include "support/EntryBuilders.h"
#include "support/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A failed ASSERT here returns only from this helper, so the calling test goes on with whatever
// the file holds; gtest still marks that test as failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The text mixes Pali letters with a newline, a tab, a double quote, a curly apostrophe and a
// backslash, so the round trip exercises JSON escaping. The keys mix converted and plain forms,
// and one choice has a converted headword as well as a converted key.
ReaderState sampleState() {
    ReaderState state;
    state.text = u"Eva\u1e43 me suta\u1e43.\nTatra kho bhagav\u0101 bhikkh\u016b \u0101mantesi: "
                 u"\"bhikkhavo\u2019ti\".\t\\end"_s;
    state.choices.insert(pali(u"bhagav\u0101"_s), EntryChoice{u"bhagavant"_s, 2});
    state.choices.insert(pali(u"\u00f1\u0101\u1e47a"_s), EntryChoice{pali(u"\u00f1\u0101\u1e47a"_s), 1});
    state.choices.insert(pali(u"bhikkhavo\u2019ti"_s), EntryChoice{u"bhikkhu"_s, 1});
    return state;
}

// Before anything is written, the folder has no state file, and reading it yields the default
// state. A successful write returns an empty reason string.
TEST(ReaderStateTest, WrittenStateReadsBackFromTheDataFolder) {
    const WorkingFolder folder;
    EXPECT_EQ(readReaderState(folder.files()), ReaderState{});
    ASSERT_EQ(writeReaderState(folder.files(), sampleState()), QString());
    EXPECT_EQ(readReaderState(folder.files()), sampleState());

    // The file is the program's own JSON beside the databases, its Pali in Unicode.
    QFile file(folder.filePath(kReaderStateFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("\"bhagav\xc4\x81\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"\xc3\xb1\xc4\x81\xe1\xb9\x87\x61\"")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("\xc3\xa0")) << "a CSX+ letter in the file";

    // A later state replaces the earlier one whole.
    ReaderState later;
    later.text = u"idha"_s;
    // `later` has no choices, so comparing it with what is read back shows that the three earlier
    // choices were dropped rather than merged.
    ASSERT_EQ(writeReaderState(folder.files(), later), QString());
    EXPECT_EQ(readReaderState(folder.files()), later);
}

TEST(ReaderStateTest, UnwritableFolderGivesTheReason) {
    const WorkingFolder folder;
    // The data files point into a folder that does not exist. Writing there must return a
    // non-empty reason, and reading must still yield the empty state rather than fail.
    const DataFiles missing(QDir(folder.filePath(u"no such folder"_s)));
    EXPECT_FALSE(writeReaderState(missing, sampleState()).isEmpty());
    EXPECT_EQ(readReaderState(missing), ReaderState{});
}

// The name inherited from NamedCase is what kCaseName turns into each instance's test name.
struct DamagedCase : NamedCase {
    QByteArray bytes;
};

class DamagedStateTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStateTest, GivesTheEmptyState) {
    const WorkingFolder folder;
    // Each case is checked twice: the parser alone must return nullopt, and the file reader must
    // map that result to the default state.
    writeFile(folder.filePath(kReaderStateFile), GetParam().bytes);
    EXPECT_EQ(readerStateFromJson(GetParam().bytes), std::nullopt);
    EXPECT_EQ(readReaderState(folder.files()), ReaderState{});
}

// Each case breaks one rule: syntax, the top-level shape, a field's type, a defn that is not a
// whole number within range (70000 is refused, while the sample's 1 and 2 pass), or an empty Pali
// or form. Binary passes its length explicitly so the bytes from its zero byte onward are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStateTest,
    ::testing::Values(
        DamagedCase{{"Empty"}, ""}, DamagedCase{{"NotJson"}, "text = idha"},
        DamagedCase{{"CutShort"}, R"({"text": "idha", "choices": {"idha": {"pali": "idha", "de)"},
        DamagedCase{{"Binary"}, QByteArray("\x00\xff\xfe{\x01", 5)}, DamagedCase{{"Array"}, R"(["idha"])"},
        DamagedCase{{"TextNotText"}, R"({"text": 3, "choices": {}})"},
        DamagedCase{{"ChoicesMissing"}, R"({"text": "idha"})"},
        DamagedCase{{"ChoiceNotObject"}, R"({"text": "", "choices": {"idha": "idha"}})"},
        DamagedCase{{"DefnAsText"}, R"({"text": "", "choices": {"idha": {"pali": "idha", "defn": "1"}}})"},
        DamagedCase{{"DefnNotWhole"}, R"({"text": "", "choices": {"idha": {"pali": "idha", "defn": 1.5}}})"},
        DamagedCase{{"DefnTooLarge"},
                    R"({"text": "", "choices": {"idha": {"pali": "idha", "defn": 70000}}})"},
        DamagedCase{{"PaliEmpty"}, R"({"text": "", "choices": {"idha": {"pali": "", "defn": 1}}})"},
        DamagedCase{{"FormEmpty"}, R"({"text": "", "choices": {"": {"pali": "idha", "defn": 1}}})"}),
    kCaseName);

} // namespace
