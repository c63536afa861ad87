#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "core/TableModel.h"
#include "inflection/InflectDispatch.h"
#include "lookup/SearchStatement.h"

#include <QObject>

namespace kelvara {

class SavedWordList;

// The results screen without its widgets: the query for the main window's settings, its rows, and
// the entry the user selected. Owned by the results screen; the noun and verb screens read the
// selected entry from it.
class SearchResults : public QObject {
    Q_OBJECT
public:
    explicit SearchResults(QObject* parent = nullptr);

    // Runs the search and reads its whole result; nothing counts as selected afterwards. The
    // selected entry itself is kept from before (its users act only while a word is selected).
    void load(const SearchSettings& settings);

    // The grid made `row` current (by click or keyboard, in any column): copies its twelve stored
    // values and marks a word as selected.
    void rowChanged(int row);

    // Save Word: the selected entry added to the saved-word list, and the confirmation.
    Messages saveWord(SavedWordList& saved) const;
    // Inflect: which screen opens, or why none does.
    InflectDecision inflect();

    TableModel& adoSearchResults() { return m_adoSearchResults; }
    const TableModel& adoSearchResults() const { return m_adoSearchResults; }
    const DictionaryEntry& selected() const { return m_selected; }

    qint32 lngRecordCount = 0;
    bool blnWordSelected = false;

private:
    TableModel m_adoSearchResults;
    DictionaryEntry m_selected;
};

} // namespace kelvara
