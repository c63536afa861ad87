/*
 * Shows dictionary entries known by rowid as a flat table, reading their fields lazily in pages of
 * kPageRows rows. setEntries swaps in the connection and rowids and drops every cached page inside
 * a model reset. data and entry both go through values, which maps a row to its page, reads that
 * page through readPage when it is not cached, and then indexes into it. readPage fetches one
 * page's rowids in a single statement and puts the results back in the given order.
 */
#include "lookup/EntryPages.h"

#include "core/TableModel.h"

namespace kelvara {

namespace {

// Rows read at once: a few screenfuls, in one statement well below SQLite's limit of bound values.
constexpr int kPageRows = 100;

} // namespace

EntryPages::EntryPages(QObject* parent) : QAbstractTableModel(parent) {}

EntryPages::~EntryPages() = default;

void EntryPages::setEntries(std::unique_ptr<Database> dictionary, QVector<qint64> rowids) {
    beginResetModel();
    m_dictionary = std::move(dictionary);
    m_rowids = std::move(rowids);
    // Cached pages belong to the old rowids, so they are dropped before endResetModel lets views
    // ask again.
    m_pages.clear();
    endResetModel();
}

void EntryPages::clear() {
    setEntries(nullptr, {});
}

void EntryPages::readPage(int page) const {
    const int first = page * kPageRows;
    // The last page may be short: with 250 rowids, page 2 starts at 200 and holds min(100, 50) =
    // 50 rows.
    const int count = std::min(kPageRows, static_cast<int>(m_rowids.size()) - first);
    QVariantList params;
    params.reserve(count);
    for (int i = 0; i < count; ++i) {
        params.append(m_rowids[first + i]);
    }
    const QString sql = QStringLiteral("select rowid, %1 from PaliDictionary where rowid in (%2)")
                            .arg(kEntryFields, placeholders(count));
    const Rows found = m_dictionary->query(sql, params);
    // The statement gives the rows in its own order; they are put in the page's.
    QHash<qint64, int> rowOf;
    rowOf.reserve(found.count());
    for (int row = 0; row < found.count(); ++row) {
        // Column 0 is the rowid. A rowid listed twice is returned once, and both of its positions
        // look up the same row.
        rowOf.insert(found[row][0].toLongLong(), row);
    }
    // Every row starts as FieldCount null values, so a rowid the query misses keeps empty fields.
    QVector<Values> rows(count, Values(DictionaryEntry::FieldCount));
    for (int i = 0; i < count; ++i) {
        const auto at = rowOf.constFind(m_rowids[first + i]);
        // An entry the dictionary no longer holds shows empty fields.
        if (at != rowOf.cend()) {
            // mid(1) drops the leading rowid column, leaving the entry's fields.
            rows[i] = found.values[*at].mid(1);
        }
    }
    m_pages.emplace(page, std::move(rows));
}

const EntryPages::Values& EntryPages::values(int row) const {
    // Row 250 is on page 2, at offset 250 % 100 = 50.
    const int page = row / kPageRows;
    auto found = m_pages.constFind(page);
    if (found == m_pages.cend()) {
        readPage(page);
        found = m_pages.constFind(page);
    }
    return (*found)[row % kPageRows];
}

DictionaryEntry EntryPages::entry(int row) const {
    DictionaryEntry entry;
    const Values& stored = values(row);
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        entry.values[static_cast<size_t>(field)] = stored[field];
    }
    return entry;
}

int EntryPages::rowCount(const QModelIndex& parent) const {
    // A valid parent gets no rows, which keeps the model a flat table.
    return parent.isValid() ? 0 : static_cast<int>(m_rowids.size());
}

int EntryPages::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DictionaryEntry::FieldCount;
}

QVariant EntryPages::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rowids.size() || index.column() >= DictionaryEntry::FieldCount) {
        return {};
    }
    // The roles that show nothing are answered without reading a page; the others as TableModel's.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole &&
        role != Qt::TextAlignmentRole) {
        return {};
    }
    return storedValueData(values(index.row())[index.column()], role);
}

QVariant EntryPages::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 &&
        section < DictionaryEntry::FieldCount) {
        return DictionaryEntry::fieldName(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace kelvara
