#include "lookup/SearchResults.h"

#include "pali/PaliText.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"

namespace kelvara {

SearchResults::SearchResults(QObject* parent) : QObject(parent), m_adoSearchResults(this) {
    m_adoSearchResults.setObjectName(QStringLiteral("adoSearchResults"));
    QStringList headings;
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        headings.append(DictionaryEntry::fieldName(field));
    }
    m_adoSearchResults.setHeadings(headings);
}

void SearchResults::load(const SearchSettings& settings) {
    const Statement statement = buildSearchStatement(settings);
    m_adoSearchResults.setSource(kDictionaryFile, statement.sql, statement.params);
    lngRecordCount = m_adoSearchResults.rowCount();
    blnWordSelected = false;
}

void SearchResults::rowChanged(int row) {
    if (lngRecordCount <= 0 || row < 0 || row >= m_adoSearchResults.rowCount()) {
        return;
    }
    m_selected = DictionaryEntry::fromRow(m_adoSearchResults.rows(), row);
    blnWordSelected = true;
}

Messages SearchResults::saveWord(SavedWordList& saved) const {
    if (!blnWordSelected) {
        return {Message::refusal(texts::kSelectWordToSave, texts::kWhatWord)};
    }
    const Messages refused = saved.AddSavedWord(m_selected);
    if (!refused.isEmpty()) {
        return refused;
    }
    return {{AccentsToCodes(m_selected[DictionaryEntry::Pali].toString()) + texts::kAddedSuffix,
             texts::kWordAdded}};
}

InflectDecision SearchResults::inflect() {
    return decideInflect(blnWordSelected, m_selected);
}

} // namespace kelvara
