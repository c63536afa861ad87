#pragma once

#include "lookup/SearchResults.h"
#include "storage/DataFiles.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kelvara {

class DataGrid;
class SavedWordList;

// The results screen: the dictionary entries that match the main window's settings, and the entry
// the user selects, which Save Word, Inflect and the inflection screens read. Opened modally by
// the main window for each search.
class SearchResultsDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the entries the settings find; Save Word and the inflection screens add to savedWords.
    SearchResultsDialog(const SearchSettings& settings, SavedWordList& savedWords, const DataFiles& files,
                        QWidget* parent);

    // The entry the user selected; valid while wordSelected() is true.
    const DictionaryEntry& selectedEntry() const { return m_results.selected(); }
    // Whether a row has been made current since the screen opened.
    bool wordSelected() const { return m_results.wordSelected(); }

protected:
    // Opens the declension or conjugation screen for the selected entry.
    virtual void openInflectionScreen(InflectScreen screen);
    // Keeps the window's size and the widths the user gave columns for the next results screen.
    void hideEvent(QHideEvent* event) override;

private:
    // The size and column widths kept by an earlier results screen, if any.
    void restoreLayout();
    void onSaveWordClicked();
    void onInflectClicked();
    void onFrequencyClicked();

    QPushButton* m_saveWordButton = nullptr;
    QPushButton* m_inflectButton = nullptr;
    QPushButton* m_frequencyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    DataGrid* m_resultsGrid = nullptr;
    // The inflected-form search's line above an empty grid; hidden otherwise.
    QLabel* m_nothingFoundLabel = nullptr;

    SavedWordList& m_savedWords;
    DataFiles m_files;
    SearchResults m_results;
};

} // namespace kelvara
