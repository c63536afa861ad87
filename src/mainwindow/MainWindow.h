#pragma once

#include "lookup/SearchStatement.h"
#include "mainwindow/SearchHistory.h"
#include "storage/DataFiles.h"

#include <QPointer>
#include <QSettings>
#include <QWidget>

class QAction;
class QComboBox;
class QCompleter;
class QStringListModel;
class QSystemTrayIcon;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kelvara {

class PaliLineEdit;
class ReaderWindow;
class SavedWordList;
class SavedWordsPanel;
class SelectionWatcher;
class WordPopup;

// The main window: the search box and the settings of a search, the buttons to the results, Read
// and help screens, and the saved-word list. It lives for the whole run; closing it ends the program.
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
    bool ignoreAccents() const;  // false: Use accents is selected
    QString includeText() const; // the text of the word-class list, as picked or typed
    // The settings above; for Meaning contains, the box's text in Unicode.
    SearchSettings searchSettings() const;

    // The saved-word list shown in the lower half; the screens that save words add to it.
    SavedWordList& savedWords() { return *m_savedWords; }

    // Runs `screen` modally over this window, then makes this window the active one again (the
    // platform may leave no window active once a dialog closes). Returns the screen's result.
    int showModalScreen(QDialog& screen);

    // The look-up from other programs. lookUpWord shows the analysis of `word` (Unicode) in the
    // popup near the mouse, or refuses a word longer than any Pali word; lookUpSelection does it for
    // the word selected now in any program, if it is a Pali word; readTextFile opens the file in the
    // Read window and analyses it.
    void lookUpWord(const QString& word);
    void lookUpSelection();
    void readTextFile(const QString& path);
    // Has the Read window, if it was opened, keep its text now (see ReaderWindow::keepText), so
    // that what comes next cannot lose it.
    void keepReaderText();
    // "Look up selected words": while on, each Pali word selected in any program is looked up.
    // Kept in the user's settings.
    void setLookUpSelectedWords(bool on);
    bool looksUpSelectedWords() const;
    // The popup, once a word has been looked up.
    WordPopup* wordPopup() const;
    // The texts the search box offers as completions, the newest first.
    QStringList searchCompletions() const { return m_history.texts(); }

signals:
    // A search with a non-empty text was asked for.
    void searchRequested();

protected:
    // Opens the results screen for the current settings; called by Search once the text is known
    // not to be empty. Emits searchRequested first.
    virtual void openSearchResults();

    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    // The parts of the window, top to bottom; each names its controls and keeps them as members.
    QHBoxLayout* buildSearchRow();
    QGroupBox* buildSearchTypeFrame();
    QVBoxLayout* buildAccentsAndInclude();
    QGroupBox* buildCodeLegend();
    // The search row, the settings, then the saved-word area's controls.
    void setTabOrders();
    void fillIncludeList();
    // The option "Look up selected words" in the window's context menu, and in the system tray's
    // menu where the desktop has a tray.
    void buildLookUpOption();
    // Watches the selection or not; switched on, reads the dictionary's words ahead.
    void applyLookUpOption(bool on);
    // The look-up popup, made at its first use.
    WordPopup& popup();

    void onSearchClicked();
    void onReadTextClicked();
    void onHelpClicked();
    void onCloseClicked();
    void onSearchTypeChanged();

    DataFiles m_files;
    QSettings m_settings;
    SearchHistory m_history{m_settings};
    QStringListModel* m_completions = nullptr;
    SelectionWatcher* m_selectionWatcher = nullptr;
    QAction* m_lookUpOption = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QPointer<WordPopup> m_popup;
    PaliLineEdit* m_searchBox = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_readTextButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QRadioButton* m_exactOption = nullptr;
    QRadioButton* m_frontOption = nullptr;
    QRadioButton* m_endOption = nullptr;
    QRadioButton* m_anywhereOption = nullptr;
    QRadioButton* m_inflectedOption = nullptr;
    QRadioButton* m_meaningOption = nullptr;
    QRadioButton* m_useAccentsOption = nullptr;
    QRadioButton* m_ignoreAccentsOption = nullptr;
    QComboBox* m_includeList = nullptr;
    SavedWordList* m_savedWords = nullptr;
    SavedWordsPanel* m_savedPanel = nullptr;
    // The Read window, made at the first Read a Text and shown again afterwards.
    QPointer<ReaderWindow> m_readDialog;
};

} // namespace kelvara
