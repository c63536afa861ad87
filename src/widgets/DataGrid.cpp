#include "widgets/DataGrid.h"

#include "core/TableModel.h"
#include "pali/PaliOrder.h"
#include "widgets/ScreenFonts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>

namespace kelvara {

namespace {
// Narrow columns still show their heading, and never less than this.
constexpr int kMinimumColumnWidth = 40;

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

// A grid's rows in the order of the heading clicked last, compared by their stored values: an
// empty cell first, numbers by value and before text, the Pali columns' text in Pali alphabetical
// order, other text with letter case ignored. Qt's sort is stable, so equal rows keep the model's
// order either way round.
class HeadingSort : public QSortFilterProxyModel {
public:
    HeadingSort(QStringList paliColumns, QObject* parent)
        : QSortFilterProxyModel(parent), m_paliColumns(std::move(paliColumns)) {}

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        const QVariant a = left.data(Qt::EditRole);
        const QVariant b = right.data(Qt::EditRole);
        if (a.isNull() || b.isNull()) {
            return a.isNull() && !b.isNull();
        }
        if (!isText(a) && !isText(b)) {
            return a.toDouble() < b.toDouble();
        }
        if (isText(a) != isText(b)) {
            return !isText(a);
        }
        const QString heading = sourceModel()->headerData(left.column(), Qt::Horizontal).toString();
        if (m_paliColumns.contains(heading, Qt::CaseInsensitive)) {
            return comparePali(a.toString(), b.toString()) < 0;
        }
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) < 0;
    }

private:
    QStringList m_paliColumns;
};

} // namespace

DataGrid::DataGrid(QAbstractItemModel* model, qreal paliPointSize, QVector<ColumnShare> shown,
                   QWidget* parent)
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
    connectSelection();
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            Q_EMIT rowChosen(sourceRow(index));
        }
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            Q_EMIT rowActivated(sourceRow(index));
        }
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newWidth) { onSectionResized(column, newWidth); });
    layOutColumns();
}

void DataGrid::connectSelection() {
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid()) {
            Q_EMIT rowChosen(sourceRow(current));
        }
    });
}

int DataGrid::sourceRow(const QModelIndex& index) const {
    return m_sorted != nullptr ? m_sorted->mapToSource(index).row() : index.row();
}

void DataGrid::sortByHeadings(const QStringList& paliColumns) {
    if (m_sorted != nullptr || m_model.isNull()) {
        return;
    }
    m_sorted = new HeadingSort(paliColumns, this);
    m_sorted->setSourceModel(m_model.data());
    QItemSelectionModel* previous = selectionModel();
    setModel(m_sorted);
    delete previous;
    connectSelection();
    // No heading is the sorted one until the user clicks one: the rows keep the model's order.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    layOutColumns();
}

void DataGrid::setCurrentIndex(const QModelIndex& index) {
    const bool ofSource = m_sorted != nullptr && index.isValid() && index.model() == m_model.data();
    QTableView::setCurrentIndex(ofSource ? m_sorted->mapFromSource(index) : index);
}

void DataGrid::setColumnWidths(const QHash<QString, int>& widths) {
    m_setWidths = widths;
    layOutColumns();
}

// A width the layout did not set is the user's: kept for that column (unless it is the one that
// takes the rest), and the rest column is fitted again.
void DataGrid::onSectionResized(int column, int newWidth) {
    if (m_layingOut || m_model.isNull()) {
        return;
    }
    const ColumnShare* shown = shownColumn(column);
    if (shown == nullptr || shown->share <= 0) {
        return;
    }
    m_setWidths.insert(shown->column, newWidth);
    layOutColumns();
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid() &&
        isSignalConnected(QMetaMethod::fromSignal(&DataGrid::rowActivated))) {
        // Taken here, so that the dialog does not also treat it as its own Enter.
        event->accept();
        Q_EMIT rowActivated(sourceRow(currentIndex()));
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    layOutColumns();
}

const ColumnShare* DataGrid::shownColumn(int column) const {
    const QString name = m_model->headerData(column, Qt::Horizontal).toString();
    const auto shown = std::find_if(m_shown.cbegin(), m_shown.cend(), [&](const ColumnShare& c) {
        return c.column.compare(name, Qt::CaseInsensitive) == 0;
    });
    return shown == m_shown.cend() ? nullptr : &*shown;
}

int DataGrid::leastWidth(int column) const {
    const QString heading = m_model->headerData(column, Qt::Horizontal).toString();
    return std::max(kMinimumColumnWidth, horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 12);
}

void DataGrid::layOutColumns() {
    if (m_model.isNull()) {
        return;
    }
    const QScopedValueRollback layingOut(m_layingOut, true);
    const int width = viewport()->width();
    int used = 0;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const ColumnShare* shown = shownColumn(column);
        setColumnHidden(column, shown == nullptr);
        if (shown != nullptr && shown->share > 0) {
            const int shareWidth = static_cast<int>(width * shown->share);
            const int columnWidth =
                std::max(m_setWidths.value(shown->column, shareWidth), leastWidth(column));
            setColumnWidth(column, columnWidth);
            used += columnWidth;
        }
    }
    // The column with no share of its own takes the rest.
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const ColumnShare* shown = shownColumn(column);
        if (shown != nullptr && shown->share <= 0) {
            setColumnWidth(column, std::max(width - used, leastWidth(column)));
        }
    }
}

} // namespace kelvara
