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

    // The selected entry's fields (each may be null); valid while blnWordSelected() is true.
    const DictionaryEntry& selectedEntry() const { return m_results.selected(); }
    QVariant vntSRPali() const { return selectedEntry()[DictionaryEntry::Pali]; }
    QVariant vntSRDefn() const { return selectedEntry()[DictionaryEntry::Defn]; }
    QVariant vntSRNoAccentSort() const { return selectedEntry()[DictionaryEntry::NoAccentSort]; }
    QVariant vntSRGrammar() const { return selectedEntry()[DictionaryEntry::Grammar]; }
    QVariant vntSRMeaning() const { return selectedEntry()[DictionaryEntry::Meaning]; }
    QVariant vntSRSource() const { return selectedEntry()[DictionaryEntry::Source]; }
    QVariant vntSRInflectGroup() const { return selectedEntry()[DictionaryEntry::InflectGroup]; }
    QVariant vntSRInflectInfo() const { return selectedEntry()[DictionaryEntry::InflectInfo]; }
    QVariant vntSRBaseWord() const { return selectedEntry()[DictionaryEntry::BaseWord]; }
    QVariant vntSRBaseDefn() const { return selectedEntry()[DictionaryEntry::BaseDefn]; }
    QVariant vntSRFuncStem() const { return selectedEntry()[DictionaryEntry::FuncStem]; }
    QVariant vntSRRegular() const { return selectedEntry()[DictionaryEntry::Regular]; }

    qint32 lngRecordCount() const { return m_results.lngRecordCount; }
    bool blnWordSelected() const { return m_results.blnWordSelected; }

    QPushButton* cmdSaveWord = nullptr;
    QPushButton* cmdInflect = nullptr;
    QPushButton* cmdClose = nullptr;
    DataGrid* dgdSearchResults = nullptr;
    // The inflected-form search's line above an empty grid; hidden otherwise.
    QLabel* lblNothingFound = nullptr;

protected:
    // Opens the declension or conjugation screen for the selected entry.
    virtual void openInflectionScreen(InflectScreen screen);

private:
    void cmdSaveWord_Click();
    void cmdInflect_Click();

    SavedWordList& m_savedWords;
    DataFiles m_files;
    SearchResults m_results;
};

} // namespace kelvara
