#pragma once

#include "lookup/SearchStatement.h"
#include "storage/DataFiles.h"

#include <QWidget>

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QRadioButton;

class MainWindowTest;

namespace kelvara {

class DataGrid;
class PaliLineEdit;
class SavedWordList;
class SavedWordsPanel;
class TableModel;

// The main window: the search box and the settings of a search, the buttons to the results and
// help screens, and the saved-word list. It lives for the whole run; closing it ends the program.
// Creating it reads Ancillary.mdb: a missing or unreadable file raises DatabaseError, which the
// window does not catch.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const DataFiles& files, QWidget* parent = nullptr);

    const DataFiles& files() const { return m_files; }

    // What the results screen reads when it loads.
    QString searchText() const; // the search box's text, in CSX+, untrimmed
    SearchType searchType() const;
    bool ignoreAccents() const;  // false: optUseAccents is selected
    QString includeText() const; // the text of lstIncludeWords, as picked or typed
    SearchSettings searchSettings() const;

    // The saved-word list shown in the lower half; the screens that save words add to it.
    SavedWordList& savedWords() { return *m_savedWords; }

    // Runs `screen` modally over this window, then makes this window the active one again (the
    // platform may leave no window active once a dialog closes). Returns the screen's result.
    int showModalScreen(QDialog& screen);

    // Controls, named as the program's screens name them.
    PaliLineEdit* txtSearchString = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;
    QRadioButton* optExact = nullptr;
    QRadioButton* optFront = nullptr;
    QRadioButton* optEnd = nullptr;
    QRadioButton* optAnywhere = nullptr;
    QRadioButton* optInflected = nullptr;
    QRadioButton* optUseAccents = nullptr;
    QRadioButton* optIgnoreAccents = nullptr;
    QComboBox* lstIncludeWords = nullptr;
    QLabel* lblSavedWords = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdExportCards = nullptr;
    QPushButton* cmdDeleteRow = nullptr;
    QPushButton* cmdDeleteList = nullptr;
    DataGrid* dgdSaved = nullptr;
    TableModel* adoSaved = nullptr;

signals:
    // A search with a non-empty text was asked for.
    void searchRequested();

protected:
    // Opens the results screen for the current settings; called by Search once the text is known
    // not to be empty. Emits searchRequested first.
    virtual void openSearchResults();

    void changeEvent(QEvent* event) override;

private:
    friend class ::MainWindowTest;

    void buildControls();
    void fillIncludeList();

    void cmdSearch_Click();
    void cmdHelp_Click();
    void cmdClose_Click();

    DataFiles m_files;
    SavedWordList* m_savedWords = nullptr;
    SavedWordsPanel* m_savedPanel = nullptr;
};

} // namespace kelvara
