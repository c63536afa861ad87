#pragma once

#include "core/Message.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace kelvara {

class DataGrid;
class SavedWordList;

// The saved-word area of the main window: the label, Export List, Export for Flashcards, Delete Row,
// Delete List and the grid over SavedWord. It turns their events into calls on the main window's
// SavedWordList.
class SavedWordsPanel : public QWidget {
    Q_OBJECT
public:
    SavedWordsPanel(SavedWordList& list, QWidget* parent);

    QLabel* lblSavedWords = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdExportCards = nullptr;
    QPushButton* cmdDeleteRow = nullptr;
    QPushButton* cmdDeleteList = nullptr;
    DataGrid* dgdSaved = nullptr;

private:
    void cmdExport_Click();
    void cmdExportCards_Click();
    // Both exports: the list's refusal, else the file dialog, then `write` into the chosen file.
    void exportWith(Messages (SavedWordList::*write)(const QString&));
    void cmdDeleteRow_Click();
    void cmdDeleteList_Click();

    SavedWordList& m_list;
};

} // namespace kelvara
