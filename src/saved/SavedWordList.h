#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "core/TableModel.h"

#include <QObject>

namespace kelvara {

// The saved-word area of the main window without its widgets: the grid's data source, the
// identifier counter and the row the user selected. The main window owns it; the screens that save
// words reach it through the main window.
class SavedWordList : public QObject {
    Q_OBJECT
public:
    explicit SavedWordList(QObject* parent = nullptr);

    // Start-up: switches the data source on, clears the selection flag, reads the highest identifier.
    void load();

    // Adds the entry as a new row with the next identifier, re-reads the grid and sets the counter to
    // the identifier used. A full list (identifier 32767 in use) is refused with a message and
    // nothing written.
    Messages AddSavedWord(const DictionaryEntry& entry);

    // The grid made `row` current.
    void rowChanged(int row);
    // The main window became active: the user must select a row again.
    void activated() {
        blnSavedRowSelected = false;
        Q_EMIT selectionForgotten();
    }

    Messages deleteRow();
    // Delete List: writes the list as the file holds it now to a backup file in the working
    // directory and empties it, in one transaction; then re-reads the grid.
    void deleteList();

    // Export List before the dialog: the refusal for an empty list, or nothing.
    Messages exportRefusal() const;
    // Writes the list to `fileName` and returns the confirmation; a target that is one of the
    // database files is refused.
    Messages ExportSavedList(const QString& fileName);
    // Export for Flashcards: writes the list to `fileName` as a flashcard file (formatFlashcards)
    // through the same safe write, and returns the confirmation; a database file is refused as for
    // Export List. The grid's current row stays where it is.
    Messages exportFlashcards(const QString& fileName);

    TableModel& adoSaved() { return m_adoSaved; }
    const TableModel& adoSaved() const { return m_adoSaved; }

    qint16 intMaxSavedID = 0;
    bool blnSavedRowSelected = false;
    qint16 intSelectedSavedID = 0;

Q_SIGNALS:
    // No saved row counts as selected any more; the grid shows none selected either.
    void selectionForgotten();
    // The data source stands on its first row again (after an export); the grid follows.
    void movedToFirstRow();

private:
    TableModel m_adoSaved;
};

} // namespace kelvara
