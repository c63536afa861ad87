#pragma once

#include "core/DictionaryEntry.h"
#include "storage/Database.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QVector>
#include <memory>

namespace kelvara {

// A grid's rows that are dictionary entries known by their rowids, in a given order: the rowids
// are all known at once, the twelve fields of each entry are read a page of rows at a time, when
// a row of that page is first asked for, and kept. So a result of thousands of entries is shown as
// soon as its first page is read. The entries are read through the one connection given with them,
// which keeps reading the file it opened even if a data refresh renames a new one over it, so
// every page comes from the same dictionary. The roles are those of TableModel: Unicode Pali for
// display, the stored value for Qt::EditRole. Owned by SearchResults.
class EntryPages : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit EntryPages(QObject* parent = nullptr);
    ~EntryPages() override;

    // Shows the entries of PaliDictionary with these rowids, in this order, read through
    // `dictionary`; the model is reset.
    void setEntries(std::unique_ptr<Database> dictionary, QVector<qint64> rowids);
    // No rows, and the connection closed.
    void clear();

    // The entry at `row` (0 ≤ row < rowCount()), its page read if it was not.
    DictionaryEntry entry(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    using Values = QVector<QVariant>;
    // The stored fields of `row`, its page read if it was not.
    const Values& values(int row) const;
    void readPage(int page) const;

    std::unique_ptr<Database> m_dictionary;
    QVector<qint64> m_rowids;
    // The pages read so far, by number; each holds the fields of its rows in order.
    mutable QHash<int, QVector<Values>> m_pages;
};

} // namespace kelvara
