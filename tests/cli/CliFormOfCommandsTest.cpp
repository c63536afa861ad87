// form-of over the shipped sample data: the rows with their twelve fields, places and the attested
// flag, the message for a dictionary without attested forms, and FORM read as typed or as Unicode.
#include "lookup/LookupTexts.h"
#include "support/CliJson.h"
#include "support/FolderTest.h"
#include "support/SampleData.h"
#include "support/ValuePrinters.h"

namespace kelvara::cli::test {
using namespace kelvara::test;
using namespace Qt::StringLiterals;
namespace {

// SetUp builds the sample data into the test's folder before each test, so every run of the tool
// reads that data.
class FormOfCommand : public FolderTest {
protected:
    void SetUp() override { buildSampleData(m_folder.path()); }
};

// Matches on both Pali and Defn, because one form can belong to several entries of the same Pali,
// as buddhassa does. It does not rely on the order of the rows. With no match it returns an empty
// object, so the field checks that follow fail instead of crashing.
QJsonObject rowOf(const QJsonObject& result, const QString& pali, int defn) {
    for (const QJsonValue row : result.value(u"rows"_s).toArray()) {
        if (row.toObject().value(u"Pali"_s).toString() == pali &&
            row.toObject().value(u"Defn"_s).toInt() == defn) {
            return row.toObject();
        }
    }
    return {};
}

TEST_F(FormOfCommand, ListsEachEntryWithItsFieldsAndPlaces) {
    const QJsonObject result = runJson({"form-of", "buddhassa"});
    EXPECT_EQ(result.value(u"form"_s).toString(), u"buddhassa"_s);
    EXPECT_EQ(result.value(u"rows"_s).toArray().size(), 2);
    const QJsonObject noun = rowOf(result, u"buddha"_s, 2);
    EXPECT_EQ(noun.value(u"InflectGroup"_s).toString(), u"N"_s);
    EXPECT_EQ(noun.value(u"FuncStem"_s).toString(), u"buddh"_s);
    EXPECT_TRUE(noun.value(u"BaseWord"_s).isNull());
    EXPECT_EQ(noun.value(u"places"_s).toArray(),
              (QJsonArray{u"Masculine Dat. Sg"_s, u"Masculine Gen. Sg"_s}));
    EXPECT_EQ(noun.value(u"attested"_s), QJsonValue(false));
    // Fifteen keys: the twelve entry fields plus places, attested and share. Any new key in a row
    // makes this count fail.
    EXPECT_EQ(noun.size(), 15); // the twelve fields, places, attested and share
    // The sample dictionary has no attested forms, so attested is false rather than absent, and
    // the result carries one message that says so.
    EXPECT_EQ(messagesOf(result),
              messageList({{texts::kAttestedUnavailableTitle, texts::kAttestedUnavailable}}));
}

TEST_F(FormOfCommand, TypedCodesAndUnicodeFindTheSameEntries) {
    const QJsonObject typed = runJson({"form-of", "maataa"});
    const QJsonObject unicode = runJson({"form-of", "mātā"});
    // The form comes back in Unicode, so typed codes are converted before the lookup: maataa
    // becomes mātā.
    EXPECT_EQ(typed.value(u"form"_s).toString(), u"mātā"_s);
    // The whole rows arrays are compared, so both spellings must give the same entries in the same
    // order.
    EXPECT_EQ(typed.value(u"rows"_s), unicode.value(u"rows"_s));
    const QJsonObject mother = rowOf(typed, u"mātar"_s, 1);
    EXPECT_TRUE(mother.value(u"places"_s).toArray().contains(u"Feminine Nom. Sg"_s));
}

TEST_F(FormOfCommand, AFormOfNoEntryFindsNothingAndSucceeds) {
    const QJsonObject result = runJson({"form-of", "xyzassa"});
    EXPECT_EQ(result.value(u"rows"_s).toArray(), QJsonArray());
    // The text output of an empty result starts with the count line, and the exit code is still 0.
    // Finding nothing is not an error.
    const CliRun text = runCaptured({"form-of", "xyzassa"});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.startsWith(u"0 entries\n"_s)) << text.out.toStdString();
}

} // namespace
} // namespace kelvara::cli::test
