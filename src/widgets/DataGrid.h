#pragma once

#include "core/TableModel.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVector>

class QSortFilterProxyModel;

namespace kelvara {

// A visible column of a grid and its share of the grid's width; a share of 0 takes what is left.
struct ColumnShare {
    QString column;
    double share = 0;
};

// A read-only grid over a TableModel (or another model answering the same roles), drawn in the
// Pali font: the named columns are shown at their shares of the width, every other column is
// hidden. The layout is kept through resizes and re-reads of the source. The user selects whole
// rows; cells cannot be edited. The rows its signals give are always rows of the source model,
// whatever order the grid shows them in.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    DataGrid(QAbstractItemModel* model, qreal paliPointSize, QVector<ColumnShare> shown,
             QWidget* parent = nullptr);

    // The TableModel the grid shows; null when it shows another model.
    TableModel* source() const { return qobject_cast<TableModel*>(m_model.data()); }

    // Lets a click on a column heading sort the rows by that column, a second click the other way;
    // until the first click the rows keep the model's order. The columns named in `paliColumns`
    // sort in Pali alphabetical order, numbers by value, other text with letter case ignored.
    // The grid's model() is then the sorted view of the source model.
    void sortByHeadings(const QStringList& paliColumns);

    // Makes the row of `index` current: an index of the grid's model(), or of the source model,
    // which is found wherever the grid shows its row (the same place until the rows are sorted).
    // Hides QAbstractItemView's, so that callers holding the source model's indexes keep working.
    void setCurrentIndex(const QModelIndex& index);

    // The widths the user has given shown columns (by dragging a heading's edge) or that were set
    // with setColumnWidths, by heading. The column without a share of its own is not among them:
    // it always takes the rest of the width.
    QHash<QString, int> setWidths() const { return m_setWidths; }
    // Gives the named columns these widths instead of their shares of the grid.
    void setColumnWidths(const QHash<QString, int>& widths);

Q_SIGNALS:
    // The current row or column changed, or the user clicked a cell (also the current one).
    void rowChosen(int row);
    // The user asked for the row's default action: a double click on it, or Enter on the current
    // row. Enter is taken by the grid only when something listens to this.
    void rowActivated(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOutColumns();
    // The share of the model's `column`, by its heading; null for a hidden column.
    const ColumnShare* shownColumn(int column) const;
    // The narrowest a column may be: wide enough for its heading.
    int leastWidth(int column) const;
    // Connects the signals of the current selection model (a new one comes with each model).
    void connectSelection();
    // The source model's row of a row the grid shows.
    int sourceRow(const QModelIndex& index) const;
    void onSectionResized(int column, int newWidth);

    // The screen that owns the model may destroy it before this grid: the pointer then turns null.
    QPointer<QAbstractItemModel> m_model;
    QSortFilterProxyModel* m_sorted = nullptr;
    QVector<ColumnShare> m_shown;
    QHash<QString, int> m_setWidths;
    // True while layOutColumns sets widths, so that only other changes count as the user's.
    bool m_layingOut = false;
};

} // namespace kelvara
