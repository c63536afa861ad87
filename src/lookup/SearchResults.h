#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "core/TableModel.h"
#include "inflection/FormPlace.h"
#include "inflection/InflectDispatch.h"
#include "lookup/EntryPages.h"
#include "lookup/SearchStatement.h"
#include "storage/DataFiles.h"

#include <QObject>
#include <optional>

namespace kelvara {

class SavedWordList;

// The results screen without its widgets: the query for the main window's settings, its rows, and
// the entry the user selected. Owned by the results screen; the noun and verb screens read the
// selected entry from it. The dictionary is that of the DataFiles it is given.
class SearchResults : public QObject {
    Q_OBJECT
public:
    explicit SearchResults(const DataFiles& files, QObject* parent = nullptr);

    // Runs the search and reads its whole result; nothing counts as selected afterwards. The
    // selected entry itself is kept from before (its users act only while a word is selected).
    // The inflected-form search lists the entries FormLookup finds, each with a first column
    // "Form of" holding the places of the form, and returns the lookup's messages; the search by
    // meaning lists the entries searchMeanings ranks (read a page at a time, as the grid shows
    // them), with its messages; the statement searches return none.
    Messages load(const SearchSettings& settings);

    // The grid made `row` current (by click or keyboard, in any column): copies its twelve stored
    // values and marks a word as selected.
    void rowChanged(int row);
    // The twelve stored values of a row of the result (0 ≤ row < recordCount()).
    DictionaryEntry entry(int row) const;

    // Save Word: the selected entry added to the saved-word list, and the confirmation.
    Messages saveWord(SavedWordList& saved) const;
    // Inflect: which screen opens, or why none does.
    InflectDecision inflect();

    // The rows the grid shows: model(), or after a search by meaning the entries it found.
    QAbstractItemModel& shownRows();
    // The rows of the statement searches and the inflected-form search; empty after a search by
    // meaning.
    TableModel& model() { return m_model; }
    const TableModel& model() const { return m_model; }
    const DictionaryEntry& selected() const { return m_selected; }
    // How many rows the last search found.
    qint32 recordCount() const { return m_recordCount; }
    // Whether a row has been made current since the last search.
    bool wordSelected() const { return m_wordSelected; }
    // Whether the result is that of the inflected-form search.
    bool formSearch() const { return m_formSearch; }
    // The first place of the form in the selected entry's inflection, when the inflected-form
    // search found one there; Inflect opens the screen with it selected.
    std::optional<FormPlace> selectedPlace() const;

private:
    Messages loadForms(const QString& form, bool ignoreAccents);

    DataFiles m_files;
    TableModel m_model;
    EntryPages m_meaningRows;
    bool m_meaningSearch = false;
    qint32 m_recordCount = 0;
    bool m_wordSelected = false;
    DictionaryEntry m_selected;
    bool m_formSearch = false;
    QVector<QVector<FormPlace>> m_places; // by row of the inflected-form result
    int m_selectedRow = -1;
};

} // namespace kelvara
