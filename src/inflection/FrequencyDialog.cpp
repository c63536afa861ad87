/*
 * Shows an entry's frequency map, computed once when the screen is built: a bar of totals per
 * collection, a sortable table of forms with shaded counts, a one-row totals table under it and a
 * legend of the shades. The totals table mirrors the forms table's column widths and horizontal
 * scrolling, so it is filled after the forms table has sized its columns. frequencyShadeStep turns
 * a count into one of five shades, which the cells and the legend share. The Here column appears
 * only when the map carries estimated shares.
 */
#include "inflection/FrequencyDialog.h"

#include "inflection/InflectTexts.h"
#include "pali/PaliText.h"
#include "usage/UsageTexts.h"
#include "widgets/CommandButton.h"
#include "widgets/ScreenFonts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace kelvara {

namespace {

// The shades, lightest to darkest; the last two carry white text.
constexpr std::array<QRgb, 5> kShades{0xffffff, 0xd6e4f0, 0x9dbcd8, 0x4f7fae, 0x1f3f66};
// Column order shared by both tables: 0 Form, 1 Places, then one count column per collection, with
// Total after them and Here last.
constexpr int kFirstCountColumn = 2; // Form, Places, then the seven collections, Total and Here
constexpr int kTotalColumn = kFirstCountColumn + kCanonCollectionCount;
constexpr int kHereColumn = kTotalColumn + 1;
constexpr int kPlacesWidth = 240;

QStringList collectionNames() {
    // The usage screen's column headings after its first three name the collections.
    return texts::kUsageColumns.mid(3);
}

// A cell whose number sorts as a number.
QTableWidgetItem* countItem(qint64 count, qint64 highest) {
    auto* item = new QTableWidgetItem;
    // Stored as a number, not text, so sorting the column orders counts numerically.
    item->setData(Qt::DisplayRole, count);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int step = frequencyShadeStep(count, highest);
    item->setBackground(QColor::fromRgb(kShades[static_cast<size_t>(step)]));
    // Steps 3 and 4 are the two darkest shades and take white text, as in the legend.
    item->setForeground(step >= 3 ? Qt::white : Qt::black);
    return item;
}

// The totals of the entry per collection as bars, each with its name and number.
class CollectionBars : public QWidget {
public:
    CollectionBars(const CanonCounts& totals, QWidget* parent) : QWidget(parent), m_totals(totals) {
        setObjectName(QStringLiteral("chtCollections"));
        setMinimumHeight(150);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QStringList names = collectionNames();
        // At least 1, so totals that are all 0 divide by 1 and draw bars of height 0.
        const qint64 highest = std::max<qint64>(1, *std::max_element(m_totals.cbegin(), m_totals.cend()));
        const int slot = width() / kCanonCollectionCount;
        const int textHeight = fontMetrics().height();
        // Each collection gets an equal slot of the width; bars share the height left after a text
        // line above for the number, one below for the name, and 4 pixels.
        const int barSpace = height() - 2 * textHeight - 4;
        for (int c = 0; c < kCanonCollectionCount; ++c) {
            const qint64 value = m_totals[static_cast<size_t>(c)];
            // Bars scale to the highest total: with 100 pixels of bar space, a total of 250
            // against a highest of 1000 draws 25 pixels.
            const int bar = static_cast<int>(static_cast<double>(barSpace) * static_cast<double>(value) /
                                             static_cast<double>(highest));
            // Inset 6 pixels on each side of the slot, standing on the line above the name row.
            const QRect column(c * slot + 6, textHeight + barSpace - bar, slot - 12, bar);
            painter.fillRect(column, QColor::fromRgb(kShades[3]));
            // The number sits in the text line just above the bar's top, with English digit
            // grouping.
            painter.drawText(QRect(c * slot, textHeight + barSpace - bar - textHeight, slot, textHeight),
                             Qt::AlignCenter, QLocale(QLocale::English).toString(value));
            painter.drawText(QRect(c * slot, height() - textHeight, slot, textHeight), Qt::AlignCenter,
                             names[c]);
        }
    }

private:
    CanonCounts m_totals;
};

// A cell of a whole number, right-aligned, that sorts as a number; empty for none.
QTableWidgetItem* numberItem(std::optional<qint64> value) {
    auto* item = new QTableWidgetItem;
    if (value) {
        // Without a value no display data is set and the cell stays blank.
        item->setData(Qt::DisplayRole, *value);
    }
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// An estimated share as the Here column shows it: rounded to a whole number.
std::optional<qint64> shownShare(std::optional<double> share) {
    // std::llround rounds halves away from zero: 2.5 shows as 3, and an absent share as a blank
    // cell.
    return share ? std::optional<qint64>(std::llround(*share)) : std::nullopt;
}

QWidget* makeLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("fraLegend"));
    auto* layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(texts::kFrequencyLegend, legend));
    for (size_t step = 0; step < kShades.size(); ++step) {
        // One swatch per shade, painted with the shade and the same text colour countItem uses for
        // it.
        auto* swatch = new QLabel(texts::kFrequencyShades.value(static_cast<int>(step)), legend);
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(kShades[step]));
        palette.setColor(QPalette::WindowText, step >= 3 ? Qt::white : Qt::black);
        swatch->setPalette(palette);
        swatch->setMargin(4);
        layout->addWidget(swatch);
    }
    layout->addStretch();
    return legend;
}

QTableWidget* makeTable(const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    QStringList headings{texts::kFrequencyForm, texts::kFrequencyPlaces};
    headings += collectionNames();
    headings.append(QStringLiteral("Total"));
    headings.append(texts::kFrequencyHere);
    // The headings set the column count; both tables are made here, so their columns match one for
    // one.
    table->setColumnCount(static_cast<int>(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    table->horizontalHeaderItem(kHereColumn)->setToolTip(texts::kFrequencyHereTip);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return table;
}

} // namespace

int frequencyShadeStep(qint64 count, qint64 highest) {
    // No shade for a count of 0 or below, or when nothing in the table was counted.
    if (count <= 0 || highest <= 0) {
        return 0;
    }
    // Four equal steps of the share of the highest count, the smallest count above 0 at least the first.
    const double share = static_cast<double>(count) / static_cast<double>(highest);
    // With a highest of 1000: a count of 1 gives ceil(0.004) = 1, 260 gives ceil(1.04) = 2, 1000
    // gives 4; a count above the highest is held at 4.
    return std::clamp(static_cast<int>(std::ceil(share * 4.0)), 1, 4);
}

FrequencyDialog::FrequencyDialog(const DictionaryEntry& entry, const DataFiles& files, QWidget* parent)
    : QDialog(parent), m_map(frequencyMap(files, entry)) {
    setObjectName(QStringLiteral("frmFrequency"));
    setWindowTitle(texts::kFrequencyCaption.arg(toDisplay(entry[DictionaryEntry::Pali].toString()))
                       .arg(entry[DictionaryEntry::Defn].toInt()));
    setFont(uiFont());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new CollectionBars(m_map.totals, this));
    m_formsTable = makeTable(QStringLiteral("dgdFrequency"), this);
    m_totalsTable = makeTable(QStringLiteral("dgdFrequencyTotals"), this);
    m_totalsTable->horizontalHeader()->hide();
    // One row's height plus a margin; the totals table never scrolls on its own.
    m_totalsTable->setFixedHeight(m_totalsTable->verticalHeader()->defaultSectionSize() + 4);
    m_totalsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_totalsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_formsTable, 1);
    layout->addWidget(m_totalsTable);
    layout->addWidget(makeLegend(this));
    auto* buttons = new QHBoxLayout;
    // When the map has no counts, a note beside Close says so; the tables are still filled from
    // the map.
    if (!m_map.countsAvailable) {
        buttons->addWidget(new QLabel(texts::kFrequencyUnavailable, this));
    }
    buttons->addStretch();
    auto* close = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // fillTotals copies the forms table's column widths, so fillForms, which sizes them, runs
    // first.
    fillForms();
    fillTotals();
    // Without the estimate of shares the Here column would stay empty: it is left out.
    m_formsTable->setColumnHidden(kHereColumn, !m_map.sharesAvailable);
    m_totalsTable->setColumnHidden(kHereColumn, !m_map.sharesAvailable);
    // The totals row follows the forms table's column widths.
    connect(m_formsTable->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { m_totalsTable->setColumnWidth(column, width); });
    // Scrolling the forms table sideways scrolls the totals row with it, whose own scroll bar is
    // hidden.
    connect(m_formsTable->horizontalScrollBar(), &QScrollBar::valueChanged,
            m_totalsTable->horizontalScrollBar(), &QScrollBar::setValue);
    // Wide enough for every column (the total last), as far as the screen allows.
    const int tableWidth =
        m_formsTable->horizontalHeader()->length() + m_formsTable->verticalScrollBar()->sizeHint().width() +
        2 * m_formsTable->frameWidth() + layout->contentsMargins().left() + layout->contentsMargins().right();
    const QScreen* shown = screen();
    const int available = shown != nullptr ? shown->availableGeometry().width() : tableWidth;
    // At least 1000 pixels wide, and wider only up to the screen's available width: a table
    // needing 1400 on a 1280-pixel screen gets 1280, one needing 800 gets 1000.
    resize(std::clamp(tableWidth, 1000, std::max(1000, available)), 620);
}

void FrequencyDialog::fillForms() {
    // The highest count is taken over every collection of every row, so the shades compare the
    // whole table rather than each column; with no rows it stays 0.
    qint64 highest = 0;
    for (const FrequencyRow& row : m_map.rows) {
        highest = std::max(highest, *std::max_element(row.counts.cbegin(), row.counts.cend()));
    }
    m_formsTable->setRowCount(static_cast<int>(m_map.rows.size()));
    for (int r = 0; r < m_map.rows.size(); ++r) {
        const FrequencyRow& row = m_map.rows[r];
        auto* form = new QTableWidgetItem(toDisplay(row.form));
        form->setFont(paliFont(kPaliResultsGridPointSize));
        m_formsTable->setItem(r, 0, form);
        auto* places = new QTableWidgetItem(row.places.join(QStringLiteral("; ")));
        places->setToolTip(places->text());
        m_formsTable->setItem(r, 1, places);
        for (int c = 0; c < kCanonCollectionCount; ++c) {
            m_formsTable->setItem(r, kFirstCountColumn + c,
                                  countItem(row.counts[static_cast<size_t>(c)], highest));
        }
        m_formsTable->setItem(r, kTotalColumn, numberItem(row.total));
        m_formsTable->setItem(r, kHereColumn, numberItem(shownShare(row.here)));
    }
    // Sorting is enabled only after every cell is set, since a sorting table moves rows as items
    // arrive.
    m_formsTable->setSortingEnabled(true);
    m_formsTable->horizontalHeader()->setSortIndicatorShown(true);
    m_formsTable->resizeColumnsToContents();
    // Long lists of places stay readable in their tooltip; the counts stay in view.
    m_formsTable->setColumnWidth(1, std::min(m_formsTable->columnWidth(1), kPlacesWidth));
}

void FrequencyDialog::fillTotals() {
    // The collection totals are plain numbers without shades; column 1 stays empty.
    m_totalsTable->setRowCount(1);
    m_totalsTable->setItem(0, 0, new QTableWidgetItem(texts::kFrequencyTotals));
    for (int c = 0; c < kCanonCollectionCount; ++c) {
        auto* item = new QTableWidgetItem;
        item->setData(Qt::DisplayRole, m_map.totals[static_cast<size_t>(c)]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_totalsTable->setItem(0, kFirstCountColumn + c, item);
    }
    m_totalsTable->setItem(0, kTotalColumn, numberItem(m_map.total));
    m_totalsTable->setItem(0, kHereColumn, numberItem(shownShare(m_map.here)));
    // Widths are copied once here; later changes follow through the sectionResized connection.
    for (int column = 0; column < m_formsTable->columnCount(); ++column) {
        m_totalsTable->setColumnWidth(column, m_formsTable->columnWidth(column));
    }
}

} // namespace kelvara
