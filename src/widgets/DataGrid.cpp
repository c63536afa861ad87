#include "widgets/DataGrid.h"

#include "core/TableModel.h"
#include "widgets/ScreenFonts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>

namespace kelvara {

namespace {
// Narrow columns still show their heading, and never less than this.
constexpr int kMinimumColumnWidth = 40;
} // namespace

DataGrid::DataGrid(TableModel* model, qreal paliPointSize, QVector<ColumnShare> shown, QWidget* parent)
    : QTableView(parent), m_model(model), m_shown(std::move(shown)) {
    setModel(model);
    setFont(paliFont(paliPointSize));
    horizontalHeader()->setFont(uiFont());
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    connect(model, &QAbstractItemModel::modelReset, this, &DataGrid::layOutColumns);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid()) {
            Q_EMIT rowChosen(current.row());
        }
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            Q_EMIT rowChosen(index.row());
        }
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            Q_EMIT rowActivated(index.row());
        }
    });
    layOutColumns();
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid() &&
        isSignalConnected(QMetaMethod::fromSignal(&DataGrid::rowActivated))) {
        // Taken here, so that the dialog does not also treat it as its own Enter.
        event->accept();
        Q_EMIT rowActivated(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    layOutColumns();
}

int DataGrid::leastWidth(int column) const {
    const QString heading = m_model->headerData(column, Qt::Horizontal).toString();
    return std::max(kMinimumColumnWidth, horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 12);
}

void DataGrid::layOutColumns() {
    if (m_model.isNull()) {
        return;
    }
    const int width = viewport()->width();
    int used = 0;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QString name = m_model->headerData(column, Qt::Horizontal).toString();
        const auto shown = std::find_if(m_shown.cbegin(), m_shown.cend(), [&](const ColumnShare& c) {
            return c.column.compare(name, Qt::CaseInsensitive) == 0;
        });
        setColumnHidden(column, shown == m_shown.cend());
        if (shown != m_shown.cend() && shown->share > 0) {
            const int columnWidth = std::max(static_cast<int>(width * shown->share), leastWidth(column));
            setColumnWidth(column, columnWidth);
            used += columnWidth;
        }
    }
    // The column with no share of its own takes the rest.
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QString name = m_model->headerData(column, Qt::Horizontal).toString();
        for (const ColumnShare& c : m_shown) {
            if (c.share <= 0 && c.column.compare(name, Qt::CaseInsensitive) == 0) {
                setColumnWidth(column, std::max(width - used, leastWidth(column)));
            }
        }
    }
}

} // namespace kelvara
