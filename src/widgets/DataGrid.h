#pragma once

#include "core/TableModel.h"

#include <QPointer>
#include <QString>
#include <QTableView>
#include <QVector>

namespace kelvara {

// A visible column of a grid and its share of the grid's width; a share of 0 takes what is left.
struct ColumnShare {
    QString column;
    double share = 0;
};

// A read-only grid over a TableModel, drawn in the Pali font: the named columns are shown at
// their shares of the width, every other column is hidden. The layout is kept through resizes and
// re-reads of the source. The user selects whole rows; cells cannot be edited.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    DataGrid(TableModel* model, qreal paliPointSize, QVector<ColumnShare> shown, QWidget* parent = nullptr);

    TableModel* source() const { return m_model.data(); }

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
    // The narrowest a column may be: wide enough for its heading.
    int leastWidth(int column) const;

    // The screen that owns the model may destroy it before this grid: the pointer then turns null.
    QPointer<TableModel> m_model;
    QVector<ColumnShare> m_shown;
};

} // namespace kelvara
