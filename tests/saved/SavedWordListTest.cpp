#include "saved/SavedWordList.h"
#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordStore.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Schema.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"
#include "support/ToolProcess.h"
#include "support/ValuePrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {

DictionaryEntry dhamma() {
    return dictionaryEntry({.pali = QStringLiteral("dhamma"),
                            .defn = 1,
                            .meaning = QStringLiteral("the teaching's word, \"truth\""),
                            .source = QStringLiteral("X"),
                            .group = QStringLiteral("N"),
                            .stem = QStringLiteral("dhamm"),
                            .regular = QStringLiteral("Y")}); // Grammar, InflectInfo, BaseWord, BaseDefn null
}

// The identifiers of the list's rows, in the grid's order.
QList<int> savedIds(const SavedWordList& list) {
    QList<int> ids;
    for (int row = 0; row < list.model().rowCount(); ++row) {
        ids.append(list.model().value(row, QStringLiteral("SavedWordID")).toInt());
    }
    return ids;
}

class SavedWordListTest : public ::testing::Test {
protected:
    void SetUp() override { m_folder.createAncillary(); }
    QByteArray readFile(const QString& name) {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    FixtureFolder m_folder;
};

TEST_F(SavedWordListTest, IdentifiersCountFromTheHighestAndRestartAfterDeleteList) {
    SavedWordList list(m_folder.files());
    list.load();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(list.addSavedWord(dhamma()).isEmpty());
    }
    EXPECT_EQ(list.model().rowCount(), 5);                  // the grid shows each new row at once
    EXPECT_EQ(savedIds(list), (QList<int>{1, 2, 3, 4, 5})); // an empty list counts from 0
    list.rowChanged(4);
    EXPECT_TRUE(list.deleteRow().isEmpty());
    EXPECT_EQ(savedIds(list), (QList<int>{1, 2, 3, 4})); // the selected row held identifier 5
    EXPECT_EQ(list.model().rowCount(), 4);
    list.addSavedWord(dhamma());
    EXPECT_EQ(list.model().value(4, QStringLiteral("SavedWordID")).toInt(), 6); // 5 is not reused

    SavedWordList restarted(m_folder.files());
    restarted.load();
    // The highest identifier read at start (6) is kept when its row goes: the next is 7.
    restarted.rowChanged(4);
    EXPECT_TRUE(restarted.deleteRow().isEmpty());
    EXPECT_TRUE(restarted.addSavedWord(dhamma()).isEmpty());
    EXPECT_EQ(savedIds(restarted), (QList<int>{1, 2, 3, 4, 7}));
    restarted.deleteList();
    // The count starts again from 0.
    restarted.addSavedWord(dhamma());
    EXPECT_EQ(restarted.model().value(0, QStringLiteral("SavedWordID")).toInt(), 1);
}

TEST_F(SavedWordListTest, ValuesAreStoredAsGivenWithNullsKept) {
    SavedWordList list(m_folder.files());
    list.load();
    DictionaryEntry entry = dhamma();
    entry[DictionaryEntry::Pali] = QStringLiteral("it's"); // any column may hold an apostrophe
    entry[DictionaryEntry::Source] = QVariant();           // a null text that must hold a value
    list.addSavedWord(entry);
    const TableModel& grid = list.model();
    EXPECT_EQ(grid.value(0, QStringLiteral("Pali")).toString(), QStringLiteral("it's"));
    EXPECT_EQ(grid.value(0, QStringLiteral("Meaning")).toString(),
              QStringLiteral("the teaching's word, \"truth\""));
    for (const char* column : {"Grammar", "InflectInfo", "BaseWord", "BaseDefn"}) {
        EXPECT_TRUE(grid.value(0, QLatin1StringView(column).toString()).isNull()) << column;
    }
    EXPECT_FALSE(grid.value(0, QStringLiteral("Source")).isNull());
    EXPECT_EQ(grid.value(0, QStringLiteral("Source")).toString(), QString());
}

TEST_F(SavedWordListTest, FullListRefusesAndWritesNothing) {
    // Only the identifier and the Pali; every other column null.
    QVariantList last(13);
    last[0] = 32767;
    last[1] = QStringLiteral("last");
    m_folder.addRows(kAncillaryFile, {{QStringLiteral("SavedWord"), {last}}});
    SavedWordList list(m_folder.files());
    list.load();
    EXPECT_EQ(savedIds(list), QList<int>{32767});
    const Messages messages = list.addSavedWord(dhamma());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, texts::kListFullTitle);
    EXPECT_EQ(list.model().rowCount(), 1);
    // The refusal changed nothing: the list is still full.
    EXPECT_EQ(list.addSavedWord(dhamma()), messages);
    EXPECT_EQ(savedIds(list), QList<int>{32767});
}

TEST_F(SavedWordListTest, DeleteRowNeedsASelectionAndIgnoresAnEmptyList) {
    SavedWordList list(m_folder.files());
    list.load();
    EXPECT_TRUE(list.deleteRow().isEmpty()); // empty list: nothing, no message
    list.addSavedWord(dhamma());
    list.rowChanged(0);
    list.activated();
    const Messages refused = list.deleteRow();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0], (Message{texts::kSelectWordToDelete, texts::kSelectItem}));
    EXPECT_EQ(list.model().rowCount(), 1);
    list.rowChanged(0);
    list.deleteRow();
    EXPECT_EQ(list.model().rowCount(), 0);
    EXPECT_EQ(list.exportRefusal(), (Messages{{texts::kNothingToSave, texts::kOops}}));
}

TEST_F(SavedWordListTest, ExportWritesTheExactBytes) {
    SavedWordList list(m_folder.files());
    list.load();
    list.addSavedWord(dhamma());
    DictionaryEntry second = dhamma();
    second[DictionaryEntry::Pali] = QStringLiteral("ka") + QChar(0xA4) + QChar(0xA4) + QChar(0xE0); // kaññā
    second[DictionaryEntry::Defn] = 2;
    second[DictionaryEntry::Grammar] = QString(QLatin1StringView(""));
    second[DictionaryEntry::BaseWord] = QStringLiteral("a,b");
    second[DictionaryEntry::BaseDefn] = -3;
    second[DictionaryEntry::Meaning] = QStringLiteral("one's");
    list.addSavedWord(second);
    EXPECT_TRUE(list.exportRefusal().isEmpty());
    const Messages done = list.exportSavedList(m_folder.filePath(QStringLiteral("out.TXT")));
    EXPECT_EQ(done, (Messages{{texts::kFileExported, texts::kDone}}));
    const QByteArray expected =
        "\"Pali\",\"Defn\",\"NoAccentSort\",\"Grammar\",\"Meaning\",\"Source\",\"InflectGroup\","
        "\"InflectInfo\","
        "\"BaseWord\",\"BaseDefn\",\"FuncStem\",\"Regular\"\r\n"
        "\"dhamma\",1,\"dhamma\",#NULL#,\"the teaching's word, \"truth\"\",\"X\",\"N\",#NULL#,#NULL#,#NULL#,"
        "\"dhamm\",\"Y\"\r\n"
        "\"ka\xA4\xA4\xE0\",2,\"dhamma\",\"\",\"one's\",\"X\",\"N\",#NULL#,\"a,b\",-3,\"dhamm\",\"Y\"\r\n";
    EXPECT_EQ(readFile(QStringLiteral("out.TXT")), expected);
}

TEST_F(SavedWordListTest, ExportReplacesAnExistingFileWhole) {
    {
        QFile old(m_folder.filePath(QStringLiteral("list.txt")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    SavedWordList list(m_folder.files());
    list.load();
    list.addSavedWord(dhamma());
    list.exportSavedList(m_folder.filePath(QStringLiteral("list.txt")));
    const QByteArray written = readFile(QStringLiteral("list.txt"));
    EXPECT_TRUE(written.startsWith("\"Pali\""));
    EXPECT_FALSE(written.contains("xxx"));
    EXPECT_EQ(written.count("\r\n"), 2);
}

TEST_F(SavedWordListTest, ExportToAFolderThatCannotBeWrittenIsAnError) {
    SavedWordList list(m_folder.files());
    list.load();
    list.addSavedWord(dhamma());
    try {
        list.exportSavedList(m_folder.filePath(QStringLiteral("no/such/folder/list.txt")));
        FAIL() << "the export reported success";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("list.txt")));
    }
}

// Export never writes over the program's own database files, however the name is spelt.
TEST_F(SavedWordListTest, ExportRefusesTheDatabaseFiles) {
    m_folder.createDictionary();
    SavedWordList list(m_folder.files());
    list.load();
    list.addSavedWord(dhamma());
    ASSERT_TRUE(
        QFile::link(m_folder.filePath(kAncillaryFile), m_folder.filePath(QStringLiteral("link.TXT"))));
    const QByteArray before = readFile(kAncillaryFile);
    for (const QString& target :
         {QString(kAncillaryFile), QString(kDictionaryFile), QStringLiteral("./") + kAncillaryFile,
          m_folder.filePath(QStringLiteral("sub/../") + kAncillaryFile), QStringLiteral("link.TXT")}) {
        QDir(m_folder.path()).mkpath(QStringLiteral("sub"));
        const Messages refused = list.exportSavedList(target);
        ASSERT_EQ(refused.size(), 1) << target.toStdString();
        EXPECT_EQ(refused[0], (Message{texts::kOwnDatabaseFile, texts::kOwnDatabaseFileTitle}));
        EXPECT_FALSE(refused[0].done());
    }
    EXPECT_EQ(readFile(kAncillaryFile), before);
    EXPECT_EQ(list.model().rowCount(), 1);
}

// A write error is never lost in a buffer: a device that takes no bytes fails the export, naming
// the file and the reason.
TEST_F(SavedWordListTest, ExportToAFullDeviceIsAnError) {
    SavedWordList list(m_folder.files());
    list.load();
    list.addSavedWord(dhamma());
    try {
        list.exportSavedList(QStringLiteral("/dev/full"));
        FAIL() << "the export to /dev/full reported success";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("/dev/full")));
        EXPECT_TRUE(error.message().contains(QStringLiteral("No space left")))
            << error.message().toStdString();
    }
}

// The list works on the folder it was given, wherever the process stands: its rows, the refusal
// of its own database files, and the backup of Delete List.
TEST_F(SavedWordListTest, WorksInItsDataFolderWhateverTheWorkingDirectory) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path())); // the fixture puts the old one back
    SavedWordList list(m_folder.files());
    list.load();
    EXPECT_TRUE(list.addSavedWord(dhamma()).isEmpty());
    EXPECT_EQ(savedIds(list), QList<int>{1});
    EXPECT_EQ(list.exportSavedList(m_folder.filePath(kAncillaryFile)),
              (Messages{{texts::kOwnDatabaseFile, texts::kOwnDatabaseFileTitle}}));
    list.deleteList();
    EXPECT_EQ(QDir(m_folder.path()).entryList({QStringLiteral("SavedWord-backup-*.TXT")}).size(), 1);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_EQ(Database(kAncillaryFile, QDir(m_folder.path()))
                  .query(QStringLiteral("select * from SavedWord"))
                  .count(),
              0);
}

// Delete List writes the list it removes to a backup in the export format first, and keeps the
// ten newest backups.
TEST_F(SavedWordListTest, DeleteListKeepsABackupOfWhatItRemoves) {
    const QDir folder(m_folder.path());
    for (int n = 0; n < 10; ++n) {
        QFile old(folder.filePath(
            QStringLiteral("SavedWord-backup-20000101-000000-%1.TXT").arg(n, 3, 10, QChar(u'0'))));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    SavedWordList list(m_folder.files());
    list.load();
    list.addSavedWord(dhamma());
    list.addSavedWord(dhamma());
    const QByteArray expected = formatSavedList(list.model().rows());
    list.deleteList();
    EXPECT_EQ(list.model().rowCount(), 0);

    const QStringList backups =
        folder.entryList({QStringLiteral("SavedWord-backup-*.TXT")}, QDir::Files, QDir::Name);
    ASSERT_EQ(backups.size(), 10);
    EXPECT_FALSE(backups.contains(QStringLiteral("SavedWord-backup-20000101-000000-000.TXT")))
        << "the oldest backup goes";
    EXPECT_TRUE(backups.contains(QStringLiteral("SavedWord-backup-20000101-000000-001.TXT")));
    EXPECT_EQ(readFile(backups.last()), expected);

    list.deleteList(); // an empty list removes nothing and backs up nothing
    EXPECT_EQ(folder.entryList({QStringLiteral("SavedWord-backup-*.TXT")}, QDir::Files).size(), 10);
}

// Another program saved words since this list was loaded: the next identifier comes from the table
// (or from the list's own counter when that is higher), so nothing collides and nothing is lost.
TEST_F(SavedWordListTest, IdentifierIsTakenFromTheTableAtTheMomentOfSaving) {
    SavedWordList window(m_folder.files());
    window.load();
    window.addSavedWord(dhamma()); // 1
    SavedWordList other(m_folder.files());
    other.load();
    other.addSavedWord(dhamma()); // 2, unseen by `window`
    other.addSavedWord(dhamma()); // 3
    EXPECT_TRUE(window.addSavedWord(dhamma()).isEmpty());
    EXPECT_EQ(savedIds(window), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(window.model().rowCount(), 4);

    // The counter kept after deletions is higher than the table's highest: it wins.
    window.rowChanged(3);
    window.deleteRow();
    EXPECT_TRUE(window.addSavedWord(dhamma()).isEmpty());
    EXPECT_EQ(window.model().value(3, QStringLiteral("SavedWordID")).toInt(), 5);
}

} // namespace

namespace {

// Words another program saved after the window read its grid are backed up with the rest, and a
// backup that cannot be written leaves every word in the list.
TEST_F(SavedWordListTest, DeleteListBacksUpTheRowsItDeletesNotTheRowsTheGridShowed) {
    SavedWordList window(m_folder.files());
    window.load();
    window.addSavedWord(dhamma());
    SavedWordList other(m_folder.files());
    other.load();
    for (int n = 0; n < 3; ++n) {
        other.addSavedWord(dhamma()); // 2 to 4, unseen by `window`
    }
    ASSERT_EQ(window.model().rowCount(), 1);
    const QByteArray expected =
        formatSavedList(m_folder.files().ancillary().query(QStringLiteral("select * from SavedWord")));

    window.deleteList();
    EXPECT_EQ(window.model().rowCount(), 0);
    const QStringList backups =
        QDir(m_folder.path()).entryList({QStringLiteral("SavedWord-backup-*.TXT")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(readFile(backups[0]), expected) << "every deleted row is in the backup";
}

TEST_F(SavedWordListTest, DeleteListWhoseBackupFailsDeletesNothing) {
    SavedWordList list(m_folder.files());
    list.load();
    list.addSavedWord(dhamma());
    list.addSavedWord(dhamma());
    int handedOver = 0;
    EXPECT_THROW(deleteAllSavedWords(m_folder.files(),
                                     [&](const Rows& rows) {
                                         handedOver = rows.count();
                                         throw DatabaseError(QStringLiteral("the backup cannot be written"));
                                     }),
                 DatabaseError);
    EXPECT_EQ(handedOver, 2);
    EXPECT_EQ(m_folder.files().ancillary().query(QStringLiteral("select * from SavedWord")).count(), 2);
}

// An export that fills the disk part-way is reported with the system's reason, not "Unknown error".
TEST_F(SavedWordListTest, ExportThatFillsTheDiskGivesTheSystemsReason) {
    const SmallTmpfs disk(QStringLiteral("64k"));
    if (disk.path().isEmpty() || !disk.fill(8192)) {
        GTEST_SKIP() << "mounting a small tmpfs needs root and mount(8)";
    }
    SavedWordList list(m_folder.files());
    list.load();
    for (int n = 0; n < 200; ++n) {
        list.addSavedWord(dhamma());
    }
    const QString target = QDir(disk.path()).filePath(QStringLiteral("words.TXT"));
    try {
        list.exportSavedList(target);
        FAIL() << "an export larger than the space left was reported done";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Kelvara cannot write the file %1: No space left on device").arg(target));
    }
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
