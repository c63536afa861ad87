#pragma once

#include "core/Message.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace kelvara {

class DataGrid;
class SavedWordList;

// The saved-word area of the main window: the label, Export List, Import List, Export for
// Flashcards, Delete Row, Delete List and the grid over SavedWord. It turns their events into calls on the
// main window's SavedWordList.
class SavedWordsPanel : public QWidget {
    Q_OBJECT
public:
    SavedWordsPanel(SavedWordList& list, QWidget* parent);

protected:
    // Delete List's tooltip is read again each time it is about to show, so it names the newest
    // backup even when another program made it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onExportClicked();
    void onExportCardsClicked();
    // Both exports: the list's refusal, else the file dialog, then `write` into the chosen file.
    void exportWith(Messages (SavedWordList::*write)(const QString&));
    void onImportClicked();
    void onDeleteRowClicked();
    void onDeleteListClicked();

    SavedWordList& m_list;
    QLabel* m_savedWordsLabel = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_exportCardsButton = nullptr;
    QPushButton* m_deleteRowButton = nullptr;
    QPushButton* m_deleteListButton = nullptr;
    DataGrid* m_savedGrid = nullptr;
};

} // namespace kelvara
