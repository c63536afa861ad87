/*
 * Runs one of three searches and holds its rows for the grid. The inflected-form search builds
 * rows from FormLookup into m_model, with a leading "FormOf" column and each row's places kept in
 * m_places. The search by meaning keeps its entries in m_meaningRows, together with their own
 * dictionary connection. Every other search hands m_model a statement to read. shownRows() picks
 * the model that matches the last search, and rowChanged() copies the chosen entry that
 * saveWord(), inflect() and selectedPlace() then read, so load() must come first.
 */
#include "lookup/SearchResults.h"

#include "lookup/FormLookup.h"
#include "lookup/LookupTexts.h"
#include "lookup/MeaningSearch.h"
#include "pali/PaliText.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"

namespace kelvara {

namespace {

// Column name only; the grid's heading for it is set from texts::kFormOfHeading in loadForms.
const QString kFormOfColumn = QStringLiteral("FormOf");

// DictionaryEntry's field names in field order, which is the order of the values each result row
// holds.
QStringList entryHeadings() {
    QStringList headings;
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        headings.append(DictionaryEntry::fieldName(field));
    }
    return headings;
}

} // namespace

SearchResults::SearchResults(const DataFiles& files, QObject* parent)
    : QObject(parent), m_files(files), m_model(this), m_meaningRows(this) {
    m_model.setObjectName(QStringLiteral("adoSearchResults"));
    m_model.setHeadings(entryHeadings());
}

Messages SearchResults::load(const SearchSettings& settings) {
    m_formSearch = settings.type == SearchType::InflectedForm;
    m_meaningSearch = settings.type == SearchType::Meaning;
    // selectedPlace indexes m_places by row, so places left from an earlier form search must not
    // outlive it; after any other search it stays empty and yields no place.
    m_places.clear();
    m_selectedRow = -1;
    m_meaningRows.clear();
    Messages messages;
    if (m_formSearch) {
        messages = loadForms(formFromPasted(toDisplay(settings.text)), settings.ignoreAccents);
    } else if (m_meaningSearch) {
        // Emptying m_model keeps model() empty during a search by meaning, while the grid reads
        // m_meaningRows.
        m_model.setHeadings(entryHeadings());
        m_model.setRows({});
        // The connection stays with the rows, which read their fields from it as they are shown.
        auto dictionary = std::make_unique<Database>(m_files.dictionary());
        MeaningSearchResult found = searchMeanings(*dictionary, settings.text, settings.include);
        m_meaningRows.setEntries(std::move(dictionary), std::move(found.entries));
        messages = found.messages;
    } else {
        m_model.setHeadings(entryHeadings());
        const Statement statement = buildSearchStatement(settings);
        m_model.setSource(m_files, kDictionaryFile, statement.sql, statement.params);
    }
    // Counts the model shownRows picks, so a search by meaning counts its found entries, not
    // m_model.
    m_recordCount = shownRows().rowCount();
    m_wordSelected = false;
    return messages;
}

QAbstractItemModel& SearchResults::shownRows() {
    // The two branches have different types, so one is cast to the shared base to give the
    // conditional a single reference type.
    return m_meaningSearch ? static_cast<QAbstractItemModel&>(m_meaningRows) : m_model;
}

DictionaryEntry SearchResults::entry(int row) const {
    return m_meaningSearch ? m_meaningRows.entry(row) : DictionaryEntry::fromRow(m_model.rows(), row);
}

Messages SearchResults::loadForms(const QString& form, bool ignoreAccents) {
    FormLookup lookup(m_files);
    const FormLookupResult found = lookup.lookup(form, ignoreAccents);
    Rows rows;
    rows.columns.append(kFormOfColumn);
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        rows.columns.append(DictionaryEntry::fieldName(field));
    }
    for (const FormOf& row : found.rows) {
        // Two places give "a; b" in the first cell; the entry's stored values follow in field
        // order, matching the columns above.
        QVector<QVariant> values{row.placeNames().join(QStringLiteral("; "))};
        for (const QVariant& value : row.entry.values) {
            values.append(value);
        }
        rows.values.append(values);
        // One places list per row, in the order of rows.values, so a grid row number finds its own
        // places.
        m_places.append(row.places);
    }
    m_model.setHeadings(QStringList{texts::kFormOfHeading} + entryHeadings());
    m_model.setRows(std::move(rows));
    return found.messages;
}

void SearchResults::rowChanged(int row) {
    // An empty result or an out-of-range row keeps the previous selection and selected flag
    // unchanged.
    if (m_recordCount <= 0 || row < 0 || row >= m_recordCount) {
        return;
    }
    m_selected = entry(row);
    m_selectedRow = row;
    m_wordSelected = true;
}

std::optional<FormPlace> SearchResults::selectedPlace() const {
    if (!m_wordSelected || m_selectedRow < 0 || m_selectedRow >= m_places.size()) {
        return std::nullopt;
    }
    // Places whose list is negative are skipped; the first with a list of zero or more is given.
    for (const FormPlace& place : m_places[m_selectedRow]) {
        if (place.list >= 0) {
            return place;
        }
    }
    return std::nullopt;
}

Messages SearchResults::saveWord(SavedWordList& saved) const {
    return saved.saveSelectedEntry(m_wordSelected, m_selected);
}

InflectDecision SearchResults::inflect() {
    return decideInflect(m_wordSelected, m_selected);
}

} // namespace kelvara
