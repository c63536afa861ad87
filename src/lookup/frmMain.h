#pragma once

#include <QWidget>

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

class FrmMainTest;

namespace kelvara {

class PaliLineEdit;
class TableModel;

// The main window: the search box and the settings of a search, the buttons to the results and
// help screens, and the saved-word list. It lives for the whole run; closing it ends the program.
// Creating it reads Ancillary.mdb: a missing or unreadable file raises DatabaseError, which the
// window does not catch.
class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // Which search-type option is selected.
    enum class SearchType { Exact, Front, End, Anywhere };

    // What the results screen reads when it loads.
    QString searchText() const; // the search box's text, in CSX+, untrimmed
    SearchType searchType() const;
    bool ignoreAccents() const;  // false: optUseAccents is selected
    QString includeText() const; // the text of lstIncludeWords, as picked or typed

    // Whether a saved row has been selected since the window was last activated.
    bool savedRowSelected() const { return blnSavedRowSelected; }

    // Highest SavedWordID in use; raised by one after each save.
    qint16 intMaxSavedID = 0;

    // Controls, named as the program's screens name them.
    PaliLineEdit* txtSearchString = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;
    QRadioButton* optExact = nullptr;
    QRadioButton* optFront = nullptr;
    QRadioButton* optEnd = nullptr;
    QRadioButton* optAnywhere = nullptr;
    QRadioButton* optUseAccents = nullptr;
    QRadioButton* optIgnoreAccents = nullptr;
    QComboBox* lstIncludeWords = nullptr;
    QLabel* lblSavedWords = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdDeleteRow = nullptr;
    QPushButton* cmdDeleteList = nullptr;
    QTableView* dgdSaved = nullptr;
    TableModel* adoSaved = nullptr;

signals:
    // A search with a non-empty text was asked for.
    void searchRequested();

protected:
    // Opens the results for the current settings; called by Search once the text is known not to
    // be empty. Emits searchRequested.
    virtual void openSearchResults();

    // Runs `screen` modally over this window, then makes this window the active one again (the
    // platform may leave no window active once a dialog closes). Returns the screen's result.
    int showModalScreen(QDialog& screen);

    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ::FrmMainTest;

    void buildControls();
    void fillIncludeList();
    // Hides the columns the grid does not show and shares out the grid's width among the others.
    void layOutSavedColumns();

    void cmdSearch_Click();
    void cmdHelp_Click();
    void cmdClose_Click();

    bool blnSavedRowSelected = false;
};

} // namespace kelvara
