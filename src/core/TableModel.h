#pragma once

#include "storage/DataFiles.h"
#include "storage/Database.h"

#include <QAbstractTableModel>

namespace kelvara {

// What a grid shows of a stored value in `role`: Pali letters in Unicode for display (null as
// empty text), the stored value itself for Qt::EditRole, a text's whole Unicode form as its
// tooltip, numbers aligned right; nothing for other roles. Every grid model answers so.
QVariant storedValueData(const QVariant& stored, int role);

// A grid's data source: the whole result of one statement on one database file, read at once so
// its row count is exact, and re-read on refresh(). The display role shows Pali letters in Unicode;
// Qt::EditRole gives the stored value (null stays null). Owned by the screen that shows it.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableModel(QObject* parent = nullptr);

    // Sets the file (`fileName` among `files`) and statement (a table named in full becomes
    // "select * from <table>") and reads it.
    void setSource(const DataFiles& files, const QString& fileName, const QString& statement,
                   const QVariantList& params = {});
    // Reads the source again; the model is reset.
    void refresh();
    // Shows rows an engine has put together instead of a statement's result (there is then no
    // source to read again).
    void setRows(Rows rows);
    // Column headings to show instead of the names the engine reports, in column order.
    void setHeadings(const QStringList& headings) { m_headings = headings; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The stored value of the named column (any letter case) at `row`; an invalid QVariant when the
    // row or column does not exist.
    QVariant value(int row, const QString& column) const;
    int columnIndex(const QString& column) const { return m_rows.columnIndex(column); }
    const Rows& rows() const { return m_rows; }

private:
    QDir m_folder;
    QString m_fileName;
    QString m_statement;
    QVariantList m_params;
    Rows m_rows;
    QStringList m_headings;
};

} // namespace kelvara
