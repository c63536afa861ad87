/*
 * Backs a grid with the rows of one statement run on one database file. setSource records the
 * folder, file, statement and parameters, then refresh opens the file, runs the query and swaps
 * the result in between a model reset. setRows puts in rows built elsewhere and clears the
 * statement, so a later refresh empties the grid instead of restoring an old result. data and
 * headerData only read the held rows, and storedValueData decides what each role shows of a cell.
 */
#include "core/TableModel.h"

#include "pali/PaliText.h"

namespace kelvara {

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TableModel::setSource(const DataFiles& files, const QString& fileName, const QString& statement,
                           const QVariantList& params) {
    m_folder = files.folder();
    m_fileName = fileName;
    // A trimmed statement with no space in it is taken as a bare table name: " words " becomes
    // "select * from words". Any text holding a space is kept exactly as given, untrimmed.
    const bool wholeTable = !statement.trimmed().contains(QChar(u' '));
    m_statement = wholeTable ? QStringLiteral("select * from ") + statement.trimmed() : statement;
    m_params = params;
    refresh();
}

void TableModel::refresh() {
    Rows rows;
    // With no statement (as after setRows) no file is opened and the model is reset to no rows.
    if (!m_statement.isEmpty()) {
        // The query runs before beginResetModel, so if it throws, the exception leaves before any
        // reset starts and views keep the old rows.
        const Database db(m_fileName, m_folder);
        rows = db.query(m_statement, m_params);
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void TableModel::setRows(Rows rows) {
    // Dropping the statement and parameters keeps refresh() from reading an earlier source back
    // over these rows.
    m_statement.clear();
    m_params.clear();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows.count();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.columns.size());
}

QVariant storedValueData(const QVariant& stored, int role) {
    // Only a stored string goes through toDisplay; numbers and other types are shown as stored.
    const bool text = stored.typeId() == QMetaType::QString;
    switch (role) {
    case Qt::DisplayRole:
        if (stored.isNull()) {
            return QString();
        }
        return text ? QVariant(toDisplay(stored.toString())) : stored;
    case Qt::EditRole:
        return stored;
    case Qt::ToolTipRole:
        // The whole text of a cell that a narrow column may cut short.
        return text && !stored.isNull() ? QVariant(toDisplay(stored.toString())) : QVariant();
    case Qt::TextAlignmentRole:
        // Numbers line up on the right, as in a table of counts.
        return !stored.isNull() && !text
                   ? QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter))
                   : QVariant();
    default:
        return {};
    }
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    // Any index outside the held rows or columns answers nothing for every role.
    if (!index.isValid() || index.row() >= m_rows.count() || index.column() >= m_rows.columns.size()) {
        return {};
    }
    return storedValueData(m_rows[index.row()][index.column()], role);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 &&
        section < m_rows.columns.size()) {
        // A heading list shorter than the columns names only the first columns; the rest fall back
        // to the names the engine reports.
        return section < m_headings.size() ? m_headings[section] : m_rows.columns[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant TableModel::value(int row, const QString& column) const {
    const int col = m_rows.columnIndex(column);
    // columnIndex gives a negative index for a name not among the columns, so an unknown column
    // and a bad row both give an invalid QVariant.
    if (row < 0 || row >= m_rows.count() || col < 0) {
        return {};
    }
    return m_rows[row][col];
}

} // namespace kelvara
