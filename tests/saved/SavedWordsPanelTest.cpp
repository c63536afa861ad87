/*
 * Qt Test suite that drives the saved-word panel of a real MainWindow built over a temporary
 * Ancillary and dictionary database, clicking its buttons and checking the messages recorded by
 * m_sink, the grid and the files written. init gives each test a fresh folder and sink, and each
 * test builds the window itself, after addRows when it needs the three seeded rows, because the
 * window reads the table when it is built. Export answers come from FileDialog::setNextFileName,
 * while Import's real QFileDialog is answered through whenModalOpens. cleanup drops any pending
 * answer and destroys the window before the sink and the folder it was built on.
 */
#include "mainwindow/MainWindow.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "support/Controls.h"
#include "support/FixtureFolder.h"
#include "support/ModalDialog.h"
#include "support/RecordingMessageSink.h"
#include "support/ToolProcess.h"
#include "widgets/DataGrid.h"
#include "widgets/FileDialog.h"
#include "widgets/GuardedConnect.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A word to save, for tests that read the identifier it is given.
DictionaryEntry savedEntry() {
    // Only Pali and Defn are set and the other columns keep whatever a default DictionaryEntry
    // holds; the tests that use it read only the identifier given to the saved row.
    DictionaryEntry entry;
    entry[DictionaryEntry::Pali] = u"sacca"_s;
    entry[DictionaryEntry::Defn] = 1;
    return entry;
}

} // namespace

// The saved-word area of a real main window over a temporary Ancillary.mdb.
class SavedWordsPanelTest : public QObject {
    Q_OBJECT
private slots:
    // A new folder holding both databases for every test, so rows and backups never carry over;
    // the window is not built here because several tests seed rows first.
    void init();
    // Clears the pending file-name answer, because a refused export leaves it unused and it would
    // otherwise answer a later test's dialog; the window goes before the sink and the folder whose
    // files it was built on.
    void cleanup();

    void deleteRowNeedsASelectedRow();
    void deleteListEmptiesAndRestartsTheCount();
    void emptyListActionsAreQuietOrRefused();
    void exportWritesTheExpectedFile();
    void cancelledExportWritesNothing();
    void exportOntoADatabaseFileIsRefused();
    void deleteListLeavesABackup();
    void flashcardExportWritesTheExpectedFile();
    void flashcardExportIsRefusedLikeExportList();
    void accessKeysOfTheMainWindowDoNotClash();
    void importListBringsBackTheBackupOfDeleteList();
    void cancelledOrRefusedImportAddsNothing();
    void deleteListTipFollowsBackupsMadeElsewhere();
    void importIntoAReadOnlyListIsRefusedAndTheProgramGoesOn();

private:
    // Seeds identifiers 1 to 3, each row holding SavedWordID followed by the twelve exported
    // columns; every caller runs it before constructing the window so the grid shows the rows.
    void addRows() const;
    // Selects a row as a user would, through a mouse click on the centre of its column-1 cell; the
    // callers show the window first so the cell has an on-screen rectangle.
    void clickRow(int row) const;

    // Held by pointer so that init can rebuild them for each test and cleanup can destroy them in
    // a set order.
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<MainWindow> m_main;
};

void SavedWordsPanelTest::init() {
    m_folder = std::make_unique<FixtureFolder>();
    m_folder->createAncillary();
    m_folder->createDictionary();
    m_sink = std::make_unique<RecordingMessageSink>();
}

void SavedWordsPanelTest::cleanup() {
    FileDialog::setNextFileName(std::nullopt);
    m_main.reset();
    m_sink.reset();
    m_folder.reset();
}

void SavedWordsPanelTest::addRows() const {
    // A default QVariant, used for each null column of the seeded rows.
    const QVariant null;
    m_folder->addRows(kAncillaryFile,
                      {{u"SavedWord"_s,
                        {{1, u"dhamma"_s, 1, u"dhamma"_s, u"masc"_s, u"the teaching's word, \"truth\""_s,
                          u"Sample"_s, u"N"_s, u"masc.a"_s, null, null, null, u"Y"_s},
                         {2, u"\u00a4\u00e0\u00f5a"_s, 2, u"nana"_s, null, u"knowledge"_s, u"Sample"_s,
                          u"N"_s, null, null, null, null, u"Y"_s},
                         {3, u"gata"_s, 1, u"gata"_s, u"pp"_s, u"gone"_s, u"Sample"_s, u"P"_s, u"ac.pp"_s,
                          u"gacchati"_s, 1, u"gat"_s, u"Y"_s}}}});
}

void SavedWordsPanelTest::clickRow(int row) const {
    DataGrid* grid = control<DataGrid>(*m_main, u"dgdSaved"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, 1)).center());
}

void SavedWordsPanelTest::deleteRowNeedsASelectedRow() {
    addRows();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    m_main->show();
    // No row has been clicked yet, so Delete Row refuses with a single message and removes
    // nothing.
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdDeleteRow"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{texts::kSelectWordToDelete, texts::kSelectItem}}));
    QCOMPARE(m_main->savedWords().model().rowCount(), 3);

    clickRow(1);
    QVERIFY(control<DataGrid>(*m_main, u"dgdSaved"_s)->selectionModel()->hasSelection());
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdDeleteRow"_s), Qt::LeftButton);
    QCOMPARE(m_main->savedWords().model().rowCount(), 2);
    // The row clicked held identifier 2.
    QCOMPARE(m_main->savedWords().model().value(0, u"SavedWordID"_s).toInt(), 1);
    QCOMPARE(m_main->savedWords().model().value(1, u"SavedWordID"_s).toInt(), 3);
    // The same identifier again: already gone, nothing happens and nothing is said.
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdDeleteRow"_s), Qt::LeftButton);
    QCOMPARE(m_main->savedWords().model().rowCount(), 2);
    // Only the earlier refusal was recorded; the second click on an identifier that is already
    // gone adds no message.
    QCOMPARE(m_sink->messages.size(), 1);
    // Deleting one row keeps the counter: the next identifier is still 4.
    QVERIFY(m_main->savedWords().addSavedWord(savedEntry()).isEmpty());
    // The table still holds 1 and 3 and the start count was 3, so the new row is 4 and never fills
    // the gap left by 2.
    QCOMPARE(m_main->savedWords().model().value(2, u"SavedWordID"_s).toInt(), 4);
}

void SavedWordsPanelTest::deleteListEmptiesAndRestartsTheCount() {
    addRows();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    // The window was never shown, yet the grid already holds the seeded rows, because they are
    // read when the window is built.
    QCOMPARE(m_main->savedWords().model().value(2, u"SavedWordID"_s).toInt(), 3);
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdDeleteList"_s), Qt::LeftButton);
    QCOMPARE(m_main->savedWords().model().rowCount(), 0);
    QVERIFY(m_sink->messages.isEmpty());
    // The count starts again: the next word saved is number 1.
    QVERIFY(m_main->savedWords().addSavedWord(savedEntry()).isEmpty());
    QCOMPARE(m_main->savedWords().model().value(0, u"SavedWordID"_s).toInt(), 1);
}

void SavedWordsPanelTest::emptyListActionsAreQuietOrRefused() {
    m_main = std::make_unique<MainWindow>(m_folder->files());
    // On an empty list, Delete Row and Delete List both say nothing.
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdDeleteRow"_s), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdDeleteList"_s), Qt::LeftButton);
    QVERIFY(m_sink->messages.isEmpty());
    // Export of an empty list is refused before any dialog: an answer given to it stays unused.
    FileDialog::setNextFileName(QDir(m_folder->path()).filePath(u"never.TXT"_s));
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdExport"_s), Qt::LeftButton);
    // The literal texts pin the wording of the refusal shown to the user.
    QCOMPARE(m_sink->messages, (Messages{{u"Sorry, nothing to save."_s, u"Oops"_s}}));
    QVERIFY(!QFile::exists(QDir(m_folder->path()).filePath(u"never.TXT"_s)));
}

void SavedWordsPanelTest::exportWritesTheExpectedFile() {
    addRows();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    m_main->show();
    clickRow(2);
    const QString target = QDir(m_folder->path()).filePath(u"list.TXT"_s);
    {
        // An older, longer file of that name is replaced whole.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // A longer old file checks that the export truncates instead of overwriting only its
        // start.
        old.write(QByteArray(4096, 'x'));
    }
    FileDialog::setNextFileName(target);
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdExport"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{u"File Exported"_s, u"Done"_s}}));

    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QFile expected(QFINDTESTDATA("expected-export.TXT"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected.readAll());
    // The grid stands on its first row again.
    QCOMPARE(control<DataGrid>(*m_main, u"dgdSaved"_s)->currentIndex().row(), 0);
}

void SavedWordsPanelTest::cancelledExportWritesNothing() {
    addRows();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    // An empty answer is taken as a cancelled dialog, unlike std::nullopt in cleanup, which clears
    // the pending answer.
    FileDialog::setNextFileName(QString());
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdExport"_s), Qt::LeftButton);
    QVERIFY(m_sink->messages.isEmpty());
    // The database files are not .TXT or .txt, so any match here could only be a file the export
    // wrote.
    QCOMPARE(QDir(m_folder->path()).entryList({u"*.TXT"_s, u"*.txt"_s}, QDir::Files), QStringList());
}

// The file dialog's answer naming the program's own database is refused; the list and the file stay.
void SavedWordsPanelTest::exportOntoADatabaseFileIsRefused() {
    addRows();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    QFile database(m_folder->filePath(kAncillaryFile));
    QVERIFY(database.open(QIODevice::ReadOnly));
    const QByteArray before = database.readAll();
    database.close();
    FileDialog::setNextFileName(m_folder->filePath(kAncillaryFile));
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdExport"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{texts::kOwnDatabaseFile, texts::kOwnDatabaseFileTitle}}));
    QVERIFY(database.open(QIODevice::ReadOnly));
    QCOMPARE(database.readAll(), before);
    QCOMPARE(m_main->savedWords().model().rowCount(), 3);
}

// Delete List asks nothing, as before, but the removed list is in a backup file beside the databases.
void SavedWordsPanelTest::deleteListLeavesABackup() {
    addRows();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdDeleteList"_s), Qt::LeftButton);
    QVERIFY(m_sink->messages.isEmpty());
    QCOMPARE(m_main->savedWords().model().rowCount(), 0);
    // Delete List writes the backup into the data folder without asking for a name.
    const QStringList backups = QDir(m_folder->path()).entryList({u"SavedWord-backup-*.TXT"_s}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QFile backup(m_folder->filePath(backups[0]));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QFile expected(QFINDTESTDATA("expected-export.TXT"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    // The backup matches the same expected file as Export List, so it is written in the export
    // format.
    QCOMPARE(backup.readAll(), expected.readAll());
}

// Export for Flashcards writes the cards file; the saved list and the grid's current row stay.
void SavedWordsPanelTest::flashcardExportWritesTheExpectedFile() {
    addRows();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    m_main->show();
    // The button caption comes from the shared texts, so a change in wording there keeps this test
    // in step.
    QCOMPARE(control<QPushButton>(*m_main, u"cmdExportCards"_s)->text(), texts::kFlashcardButton);
    clickRow(2);
    const QString target = QDir(m_folder->path()).filePath(u"cards.txt"_s);
    {
        // An older, longer file of that name is replaced whole.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4096, 'x'));
    }
    FileDialog::setNextFileName(target);
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdExportCards"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{u"File Exported"_s, u"Done"_s}}));

    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QFile expected(QFINDTESTDATA("expected-flashcards.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected.readAll());
    // Unlike Export List, which returns the grid to row 0, the flashcard export leaves the clicked
    // row current.
    QCOMPARE(control<DataGrid>(*m_main, u"dgdSaved"_s)->currentIndex().row(), 2);
    QCOMPARE(m_main->savedWords().model().rowCount(), 3);
}

// The same refusals as Export List: an empty list before any dialog, a database file as target; a
// cancelled dialog writes nothing.
void SavedWordsPanelTest::flashcardExportIsRefusedLikeExportList() {
    m_main = std::make_unique<MainWindow>(m_folder->files());
    FileDialog::setNextFileName(QDir(m_folder->path()).filePath(u"never.txt"_s));
    // The empty-list refusal comes before any dialog, so the pending answer is never consumed.
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdExportCards"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{texts::kNothingToSave, texts::kOops}}));
    QVERIFY(!QFile::exists(QDir(m_folder->path()).filePath(u"never.txt"_s)));

    // The window is destroyed before seeding, so the new one reads the three rows when it is
    // built.
    m_main.reset();
    addRows();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    // The sink outlives the window, so the earlier refusal is cleared before the next checks.
    m_sink->messages.clear();
    FileDialog::setNextFileName(QString());
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdExportCards"_s), Qt::LeftButton);
    QVERIFY(m_sink->messages.isEmpty());
    QCOMPARE(QDir(m_folder->path()).entryList({u"*.TXT"_s, u"*.txt"_s}, QDir::Files), QStringList());

    QFile database(m_folder->filePath(kAncillaryFile));
    QVERIFY(database.open(QIODevice::ReadOnly));
    const QByteArray before = database.readAll();
    database.close();
    FileDialog::setNextFileName(m_folder->filePath(kAncillaryFile));
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdExportCards"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{texts::kOwnDatabaseFile, texts::kOwnDatabaseFileTitle}}));
    QVERIFY(database.open(QIODevice::ReadOnly));
    QCOMPARE(database.readAll(), before);
}

// Every access key of the main window (buttons, option buttons, frames) reaches one control only.
void SavedWordsPanelTest::accessKeysOfTheMainWindowDoNotClash() {
    m_main = std::make_unique<MainWindow>(m_folder->files());
    QHash<QChar, QString> owners;
    // Scans each caption for '&' markers; a doubled '&&' is a literal ampersand, so it is skipped
    // and the search resumes two characters later. For "Save && &Quit", the '&' at 5 is followed
    // by '&' and skipped; the search from 7 finds the '&' at 8, so the key is 'q'.
    const auto record = [&owners](const QString& caption, const QString& owner) {
        // The check i + 1 < size ignores a trailing '&' that has no character after it.
        for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size();
             i = caption.indexOf(u'&', i + 2)) {
            if (caption[i + 1] == u'&') {
                continue;
            }
            // Lower-cased so that "&File" and "&find" count as a clash.
            const QChar key = caption[i + 1].toLower();
            // A failed check returns only from the lambda, and the QVERIFY at the end of the test
            // still runs.
            QVERIFY2(!owners.contains(key),
                     qPrintable(u"%1 and %2 share the access key %3"_s.arg(owners.value(key), owner, key)));
            owners.insert(key, owner);
        }
    };
    for (const QAbstractButton* button : m_main->findChildren<QAbstractButton*>()) {
        record(button->text(), button->objectName());
    }
    for (const QGroupBox* frame : m_main->findChildren<QGroupBox*>()) {
        record(frame->title(), frame->objectName());
    }
    for (const QLabel* label : m_main->findChildren<QLabel*>()) {
        // Only a label with a buddy passes its access key to a control, so labels without one are
        // skipped.
        if (label->buddy() != nullptr) {
            record(label->text(), label->objectName());
        }
    }
    QVERIFY(owners.contains(u'f'));
    // Pins the key of Import List so that a new caption cannot take it.
    QCOMPARE(owners.value(u'p'), u"cmdImport"_s);
}

// Delete List shows no message; its tooltip names the backup, which Import List brings back through
// an open dialog on the data folder.
void SavedWordsPanelTest::importListBringsBackTheBackupOfDeleteList() {
    addRows();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    m_main->show();
    const Rows before = m_main->savedWords().model().rows();
    auto* deleteList = control<QPushButton>(*m_main, u"cmdDeleteList"_s);
    // Before any backup exists, the tooltip is the plain text; after Delete List it names the
    // newest backup file.
    QCOMPARE(deleteList->toolTip(), texts::kDeleteListTip);
    QTest::mouseClick(deleteList, Qt::LeftButton);
    QVERIFY(m_sink->messages.isEmpty());
    QCOMPARE(m_main->savedWords().model().rowCount(), 0);
    const QStringList backups = QDir(m_folder->path()).entryList({u"SavedWord-backup-*.TXT"_s}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(deleteList->toolTip(), texts::kDeleteListTipNewest.arg(backups[0]));

    auto* importButton = control<QPushButton>(*m_main, u"cmdImport"_s);
    QCOMPARE(importButton->text(), texts::kImportButton);
    QString folder;
    QStringList filters;
    bool opensExistingFiles = false;
    // The handler runs while the dialog is modal; it records what it sees for the checks after the
    // click, then picks the backup and accepts.
    const ModalAction choose = whenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), texts::kImportDialogTitle);
        folder = dialog.directory().canonicalPath();
        filters = dialog.nameFilters();
        opensExistingFiles =
            dialog.fileMode() == QFileDialog::ExistingFile && dialog.acceptMode() == QFileDialog::AcceptOpen;
        dialog.selectFile(m_folder->filePath(backups[0]));
        static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept checks the name as the OK button does
    });
    QTest::mouseClick(importButton, Qt::LeftButton);
    QVERIFY(choose.ran());
    QCOMPARE(folder, QDir(m_folder->path()).canonicalPath());
    QCOMPARE(filters, QStringList{texts::kExportFilter});
    QVERIFY(opensExistingFiles);
    QCOMPARE(m_sink->messages,
             (Messages{{texts::kImported.arg(texts::kWords.arg(3)).arg(0), texts::kImportedTitle}}));
    // The values restored from the backup, identifiers included, equal the rows shown before
    // Delete List.
    QCOMPARE(m_main->savedWords().model().rows().values, before.values);
    QCOMPARE(control<DataGrid>(*m_main, u"dgdSaved"_s)->model()->rowCount(), 3);
}

// A cancelled dialog does nothing and says nothing; a file with a bad line is refused with its
// number and adds nothing.
void SavedWordsPanelTest::cancelledOrRefusedImportAddsNothing() {
    addRows();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    m_main->show();
    auto* importButton = control<QPushButton>(*m_main, u"cmdImport"_s);
    {
        // Rejecting the dialog is the cancel path: no message and no change.
        const ModalAction cancel = whenModalOpens<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
        QTest::mouseClick(importButton, Qt::LeftButton);
        QVERIFY(cancel.ran());
    }
    QVERIFY(m_sink->messages.isEmpty());

    const QString bad = m_folder->filePath(u"bad.TXT"_s);
    {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "\"Pali\",\"Defn\",\"NoAccentSort\",\"Grammar\",\"Meaning\",\"Source\",\"InflectGroup\","
            "\"InflectInfo\",\"BaseWord\",\"BaseDefn\",\"FuncStem\",\"Regular\"\r\n"
            "\"sacca\",one,\"sacca\",#NULL#,\"truth\",\"X\",\"N\",#NULL#,#NULL#,#NULL#,#NULL#,\"Y\"\r\n");
    }
    const ModalAction choose = whenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(bad);
        static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept checks the name as the OK button does
    });
    QTest::mouseClick(importButton, Qt::LeftButton);
    QVERIFY(choose.ran());
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, texts::kNotImportedTitle);
    QCOMPARE(m_sink->messages[0].text,
             texts::kImportMalformed.arg(texts::kOneLineIs, u"bad.TXT"_s, u"line 2"_s));
    // The details name both the line number and the column whose text is not a number.
    QCOMPARE(m_sink->messages[0].details,
             texts::kLineProblem.arg(2).arg(texts::kProblemNotNumber.arg(u"Defn"_s)));
    // The good rows of the list are untouched, and nothing from the bad file was added.
    QCOMPARE(m_main->savedWords().model().rowCount(), 3);
}

// A backup written by another program (kelvara-cli saved clear) is named the next time the tooltip
// shows.
void SavedWordsPanelTest::deleteListTipFollowsBackupsMadeElsewhere() {
    m_main = std::make_unique<MainWindow>(m_folder->files());
    m_main->show();
    auto* deleteList = control<QPushButton>(*m_main, u"cmdDeleteList"_s);
    QCOMPARE(deleteList->toolTip(), texts::kDeleteListTip);
    // A file that follows the backup naming pattern, written here in place of another program's
    // backup.
    const QString name = u"SavedWord-backup-20261214-010203-004.TXT"_s;
    {
        QFile backup(m_folder->filePath(name));
        QVERIFY(backup.open(QIODevice::WriteOnly));
    }
    // A ToolTip help event is what the button receives before it shows its tip, and the check
    // shows it refreshes the text then rather than only after its own Delete List.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), deleteList->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(deleteList, &help);
    QCOMPARE(deleteList->toolTip(), texts::kDeleteListTipNewest.arg(name));
}

// Ancillary.mdb on a read-only file system: the import is refused with the plain message of a
// refused write, nothing is added, and the program goes on (nothing reaches the reporting path that
// ends it). Root writes to any file whatever its permissions, so the folder is mounted read-only over
// itself; skipped where mounting is not allowed.
void SavedWordsPanelTest::importIntoAReadOnlyListIsRefusedAndTheProgramGoesOn() {
    addRows();
    const QString file = m_folder->filePath(u"list.TXT"_s);
    m_main = std::make_unique<MainWindow>(m_folder->files());
    m_main->show();
    FileDialog::setNextFileName(file);
    // Exports the three rows to list.TXT and then deletes row 0, so the file holds one word that
    // is missing from the table, for the import to bring back.
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdExport"_s), Qt::LeftButton);
    // The row is selected through the list itself instead of a grid click.
    m_main->savedWords().rowChanged(0);
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdDeleteRow"_s), Qt::LeftButton);
    m_sink->messages.clear();

    const QString folder = m_folder->path();
    ReadOnlyMount readOnly(folder);
    if (!readOnly.mounted()) {
        QSKIP("cannot mount a read-only folder here");
    }
    int fatal = 0;
    // Counts every error that reaches the reporter that ends the program; the previous reporter is
    // kept so it can be put back.
    ErrorReporter previous = installErrorReporter([&](const std::exception&) { ++fatal; });
    {
        const ModalAction choose = whenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
            dialog.selectFile(file);
            static_cast<QDialog&>(dialog).accept();
        });
        QTest::mouseClick(control<QPushButton>(*m_main, u"cmdImport"_s), Qt::LeftButton);
    }
    // The results are copied before the reporter is restored and the folder unmounted, and every
    // QCOMPARE comes after, so a failed check cannot leave the mount or the counting reporter in
    // place.
    const Messages said = m_sink->messages;
    const int rows = m_main->savedWords().model().rowCount();
    installErrorReporter(std::move(previous));
    readOnly.unmount();
    QCOMPARE(fatal, 0);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].text.startsWith(
                 u"Kelvara cannot write to Ancillary.mdb: the disk that holds it is read-only."_s),
             qPrintable(said[0].text));
    // Two rows, as before the import: nothing was added on the read-only disk.
    QCOMPARE(rows, 2);

    // Writable again, the same click brings the deleted word back.
    m_sink->messages.clear();
    const ModalAction choose = whenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(file);
        static_cast<QDialog&>(dialog).accept();
    });
    // The same file now imports its one missing word and the grid returns to three rows.
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdImport"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages,
             (Messages{{texts::kImported.arg(texts::kOneWord).arg(2), texts::kImportedTitle}}));
    QCOMPARE(m_main->savedWords().model().rowCount(), 3);
}

// Generates the main function that creates the application and runs each private slot, with init
// and cleanup around each one; the .moc include is needed because the Q_OBJECT class is defined in
// this file.
QTEST_MAIN(SavedWordsPanelTest)
#include "SavedWordsPanelTest.moc"
