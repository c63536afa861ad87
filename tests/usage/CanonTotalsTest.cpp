// The Canon totals of a screen's forms over a small CanonWord fixture: each form counted as the
// usage screen counts it, exactly (letter case, no wildcards), nulls as 0, absent forms as 0, many
// forms beyond one statement's share, and a working folder without the counts.
#include "usage/CanonTotals.h"
#include "storage/Database.h"
#include "support/FolderTest.h"

#include <QFile>
#include <QLocale>

namespace kelvara::test {
using namespace Qt::StringLiterals;
namespace {

class CanonTotalsTest : public FolderTest {
protected:
    void createCounts() const {
        m_folder.createCanonWord(
            {canonRow(u"dhammo"_s, {3000, 456, 0, 0, 0, 0, 0}), canonRow(u"Dhammo"_s, {5, 0, 0, 0, 0, 0, 0}),
             canonRow(u"dhammassa"_s, {1, QVariant(), 2, 0, 0, 0, 0}),
             canonRow(u"dhamm\u00e0"_s, {32767, 32767, 32767, 32767, 32767, 32767, 32767}),
             canonRow(u"dhammesu"_s, {0, 0, 0, 0, 0, 0, 0}), canonRow(u"dhammehi"_s, {1, 0, 0, 0, 0, 0, 0}),
             canonRow(u"dhammehi"_s, {0, 0, 0, 0, 0, 0, 4})},
            CanonIndex::Plain);
    }
};

TEST_F(CanonTotalsTest, EachFormIsCountedAsTheUsageScreenCountsIt) {
    createCounts();
    const struct {
        QString form;
        qint64 total;
    } cases[] = {
        {u"dhammo"_s, 3456},
        {u"Dhammo"_s, 5},                      // letter case counts: a form of its own
        {u"(dhammo)"_s, 3456},                 // brackets of a list entry removed
        {u"  dhammo "_s, 3456},                // blanks trimmed
        {u"dhammassa"_s, 3},                   // a null count adds nothing
        {u"dhamm\u00e0"_s, qint64{7} * 32767}, // the sum goes beyond the 16-bit counts
        {u"dhammesu"_s, 0},                    // stored, never found
        {u"dhammehi"_s, 5},                    // stored twice: both rows add up
        {u"adhammo"_s, 0},                     // not stored
        {u"dhamm%"_s, 0},                      // no wildcard
        {u"dhammo' or 1=1 --"_s, 0},           // bound, not spliced
        {QString(), 0},                        // nothing to look up
    };
    QStringList forms;
    for (const auto& c : cases) {
        forms.append(c.form);
    }
    const std::optional<CanonTotals> totals = readCanonTotals(m_folder.files(), forms);
    ASSERT_TRUE(totals.has_value());
    EXPECT_EQ(totals->size(), static_cast<qsizetype>(std::size(cases)));
    for (const auto& c : cases) {
        EXPECT_TRUE(totals->contains(c.form)) << c.form.toStdString();
        EXPECT_EQ(totals->value(c.form, -1), c.total) << c.form.toStdString();
    }
}

TEST_F(CanonTotalsTest, ManyFormsAreAllCounted) {
    createCounts();
    // More forms than one statement binds: the first and the last fall into different statements.
    QStringList forms{u"dhammo"_s};
    for (qsizetype i = 0; i < kMaxFormsPerStatement + 500; ++i) {
        forms.append(u"form%1"_s.arg(i));
    }
    forms.append(u"dhammassa"_s);
    const std::optional<CanonTotals> totals = readCanonTotals(m_folder.files(), forms);
    ASSERT_TRUE(totals.has_value());
    EXPECT_EQ(totals->size(), forms.size());
    EXPECT_EQ(totals->value(u"dhammo"_s), 3456);
    EXPECT_EQ(totals->value(u"dhammassa"_s), 3);
    EXPECT_EQ(totals->value(u"form7"_s, -1), 0);
}

TEST_F(CanonTotalsTest, WithoutTheCountsTheyAreUnavailable) {
    // No CanonWord.mdb at all: nothing is made in its place.
    EXPECT_FALSE(readCanonTotals(m_folder.files(), {u"dhammo"_s}).has_value());
    EXPECT_FALSE(QFile::exists(m_folder.filePath(kCanonWordFile)));
    // A CanonWord.mdb without the table.
    {
        const Database other = Database::create(m_folder.filePath(kCanonWordFile));
        other.execute(u"create table Other (x integer)"_s);
    }
    EXPECT_FALSE(readCanonTotals(m_folder.files(), {u"dhammo"_s}).has_value());
}

TEST(CanonTotalText, GroupsThousandsWhateverTheLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(canonTotalText(0), u"0 in the Canon"_s);
    EXPECT_EQ(canonTotalText(999), u"999 in the Canon"_s);
    EXPECT_EQ(canonTotalText(3456), u"3,456 in the Canon"_s);
    EXPECT_EQ(canonTotalText(229369), u"229,369 in the Canon"_s);
    EXPECT_EQ(canonTotalText(1234567), u"1,234,567 in the Canon"_s);
    QLocale::setDefault(before);
}

} // namespace
} // namespace kelvara::test
