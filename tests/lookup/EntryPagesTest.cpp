// The rows of the search by meaning, read a page at a time: every row holds its own entry across
// page boundaries, in the order given; the roles are the grid model's; the pages keep coming from
// the file the search opened when a data refresh renames a new one over it.
#include "lookup/EntryPages.h"
#include "pali/PaliText.h"
#include "support/EntryBuilders.h"
#include "support/FolderTest.h"
#include "support/ValuePrinters.h"

#include <cstdio>

namespace kelvara::test {
using namespace Qt::StringLiterals;
namespace {

constexpr int kEntries = 450; // more than two pages

// Entry i (rowid i + 1): Pali "pāli<i>", Defn i, Meaning "word<i>"; Grammar null for odd i.
QVector<DictionaryEntry> numberedEntries(const QString& meaningPrefix) {
    QVector<DictionaryEntry> entries;
    for (int i = 0; i < kEntries; ++i) {
        entries.append(dictionaryEntry({.pali = pali(u"pāli%1"_s.arg(i)),
                                        .defn = i,
                                        .grammar = i % 2 == 0 ? QVariant(u"masc"_s) : QVariant(),
                                        .meaning = meaningPrefix + QString::number(i),
                                        .group = u"N"_s}));
    }
    return entries;
}

class EntryPagesTest : public FolderTest {
protected:
    void SetUp() override { m_folder.createDictionary(numberedEntries(u"word"_s)); }

    // Rowids from last to first, then every third from the start again: pages that are not runs.
    static QVector<qint64> scrambledRowids() {
        QVector<qint64> rowids;
        for (int i = kEntries; i >= 1; --i) {
            rowids.append(i);
        }
        for (int i = 1; i <= kEntries; i += 3) {
            rowids.append(i);
        }
        return rowids;
    }

    EntryPages m_pages;
};

TEST_F(EntryPagesTest, EachRowHoldsItsOwnEntryOnEveryPage) {
    const QVector<qint64> rowids = scrambledRowids();
    m_pages.setEntries(std::make_unique<Database>(m_folder.files().dictionary()), rowids);
    ASSERT_EQ(m_pages.rowCount(), rowids.size());
    ASSERT_EQ(m_pages.columnCount(), DictionaryEntry::FieldCount);
    // Read from the end backwards, so that later pages are read before earlier ones.
    for (int row = static_cast<int>(rowids.size()) - 1; row >= 0; --row) {
        const int i = static_cast<int>(rowids[row]) - 1;
        const DictionaryEntry entry = m_pages.entry(row);
        ASSERT_EQ(entry[DictionaryEntry::Pali].toString(), pali(u"pāli%1"_s.arg(i))) << row;
        ASSERT_EQ(entry[DictionaryEntry::Defn].toInt(), i) << row;
        ASSERT_EQ(entry[DictionaryEntry::Grammar].isNull(), i % 2 == 1) << row;
    }
}

TEST_F(EntryPagesTest, AnswersTheRolesOfTheGridModel) {
    m_pages.setEntries(std::make_unique<Database>(m_folder.files().dictionary()), {2, 3});
    EXPECT_EQ(m_pages.headerData(DictionaryEntry::Meaning, Qt::Horizontal).toString(), u"Meaning"_s);
    const QModelIndex palii = m_pages.index(0, DictionaryEntry::Pali);
    EXPECT_EQ(palii.data(Qt::DisplayRole).toString(), u"pāli1"_s);
    EXPECT_EQ(palii.data(Qt::EditRole).toString(), pali(u"pāli1"_s));
    EXPECT_EQ(palii.data(Qt::ToolTipRole).toString(), u"pāli1"_s);
    EXPECT_FALSE(palii.data(Qt::TextAlignmentRole).isValid());
    const QModelIndex defn = m_pages.index(1, DictionaryEntry::Defn);
    EXPECT_EQ(defn.data(Qt::DisplayRole).toInt(), 2);
    EXPECT_EQ(defn.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    // A null cell shows as empty text and stays null as stored.
    const QModelIndex grammar = m_pages.index(0, DictionaryEntry::Grammar);
    EXPECT_EQ(grammar.data(Qt::DisplayRole), QVariant(QString()));
    EXPECT_TRUE(grammar.data(Qt::EditRole).isNull());
}

// A data refresh renames a new Dictionary.mdb over the old one; the rows of a search made before
// keep reading the old file, so that no page mixes two dictionaries.
TEST_F(EntryPagesTest, PagesComeFromTheFileTheSearchOpened) {
    m_pages.setEntries(std::make_unique<Database>(m_folder.files().dictionary()), scrambledRowids());
    ASSERT_EQ(m_pages.entry(0)[DictionaryEntry::Meaning].toString(), u"word449"_s);
    {
        const FixtureFolder other;
        other.createDictionary(numberedEntries(u"new"_s));
        ASSERT_EQ(std::rename(qPrintable(other.filePath(kDictionaryFile)),
                              qPrintable(m_folder.filePath(kDictionaryFile))),
                  0);
    }
    EXPECT_EQ(m_pages.entry(kEntries - 1)[DictionaryEntry::Meaning].toString(), u"word0"_s);
    EXPECT_EQ(m_pages.entry(kEntries + 1)[DictionaryEntry::Meaning].toString(), u"word3"_s);
    // A new search sees the new file.
    EntryPages fresh;
    fresh.setEntries(std::make_unique<Database>(m_folder.files().dictionary()), {1});
    EXPECT_EQ(fresh.entry(0)[DictionaryEntry::Meaning].toString(), u"new0"_s);
}

} // namespace
} // namespace kelvara::test
