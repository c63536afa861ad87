#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "core/TableModel.h"
#include "saved/SavedListImport.h"
#include "storage/DataFiles.h"

#include <QObject>

namespace kelvara {

// What Import List did: the messages to show, and for a refused file its malformed lines (the
// first kProblemsKept of them, and how many there are in all).
struct SavedListImportResult {
    Messages messages;
    QVector<SavedListProblem> problems;
    qsizetype malformedLines = 0;
    qsizetype added = 0;
    qsizetype skipped = 0;
};

// The saved-word area of the main window without its widgets: the grid's data source, the
// identifier counter and the row the user selected. The main window owns it; the screens that save
// words reach it through the main window.
class SavedWordList : public QObject {
    Q_OBJECT
public:
    // The list kept in the Ancillary.mdb of `files`.
    explicit SavedWordList(const DataFiles& files, QObject* parent = nullptr);

    // Start-up: switches the data source on, clears the selection flag, reads the highest identifier.
    void load();

    // Adds the entry as a new row with the next identifier, re-reads the grid and sets the counter to
    // the identifier used. A full list (identifier 32767 in use) is refused with a message and
    // nothing written.
    Messages addSavedWord(const DictionaryEntry& entry);
    // Save Word on a screen with a grid of entries: refused with "What word?" when no entry is
    // selected; otherwise addSavedWord, confirmed with "<word> added" (typing codes) titled "Word added".
    Messages saveSelectedEntry(bool selected, const DictionaryEntry& entry);

    // The grid made `row` current.
    void rowChanged(int row);
    // The main window became active: the user must select a row again.
    void activated() {
        m_rowSelected = false;
        Q_EMIT selectionForgotten();
    }

    Messages deleteRow();
    // Delete List: writes the list as the file holds it now to a backup file in the data folder
    // and empties it, in one transaction; then re-reads the grid.
    void deleteList();

    // Export List before the dialog: the refusal for an empty list, or nothing.
    Messages exportRefusal() const;
    // Writes the list to `fileName` and returns the confirmation; a target that is one of the
    // database files is refused.
    Messages exportSavedList(const QString& fileName);
    // Export for Flashcards: writes the list to `fileName` as a flashcard file (formatFlashcards)
    // through the same safe write, and returns the confirmation; a database file is refused as for
    // Export List. The grid's current row stays where it is.
    Messages exportFlashcards(const QString& fileName);

    // Import List: adds the words of `fileName`, a file written by Export List or Delete List's
    // backup, in the file's order with the next identifiers, leaving out the words already in the
    // list and those repeated in the file (same Pali, Defn and form: savedWordKey), in one
    // transaction; then re-reads the grid. Returns the confirmation with how many were added and
    // skipped. Refused with nothing added: a database file of the folder, a file that cannot be
    // read or is not an ordinary file (a folder, a device, a pipe: refused before it is read), a
    // file with a malformed line (the first kProblemsKept listed, and in the message's details; all
    // counted), and more new words than the list has identifiers left. A write the database refuses is a
    // DatabaseError, as for every write; nothing is added then either.
    SavedListImportResult importSavedList(const QString& fileName);

    // The data folder: where Delete List's backups are.
    QString folder() const { return m_files.folder().path(); }
    // Delete List's tooltip: that it keeps a backup, and the newest backup's file name if there is one.
    QString deleteListTip() const;

    // The grid's data source: SavedWord, select * order.
    TableModel& model() { return m_model; }
    const TableModel& model() const { return m_model; }

Q_SIGNALS:
    // No saved row counts as selected any more; the grid shows none selected either.
    void selectionForgotten();
    // The data source stands on its first row again (after an export); the grid follows.
    void movedToFirstRow();

private:
    DataFiles m_files;
    TableModel m_model;
    // The identifier of the last word saved, never lower than the highest at start-up; 0 after Delete List.
    qint16 m_maxSavedId = 0;
    bool m_rowSelected = false;
    qint16 m_selectedSavedId = 0;
};

} // namespace kelvara
