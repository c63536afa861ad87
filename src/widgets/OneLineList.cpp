/*
 * Keeps a one-row list of CSX+ forms. setForms stores the raw forms and shows their display
 * versions, setRowNotes adds tooltip notes and greys rows, and formChosen reports the user's
 * selection by row. The m_quiet flag holds back formChosen while the program itself refills or
 * clears the list.
 */
#include "widgets/OneLineList.h"

#include "pali/PaliText.h"
#include "widgets/ScreenFonts.h"

#include <QPainter>
#include <QPalette>
#include <QScrollBar>

namespace kelvara {

OneLineList::OneLineList(qreal paliPointSize, QWidget* parent) : QListWidget(parent) {
    setFont(paliFont(paliPointSize));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformItemSizes(true);
    // The height fits exactly one row plus the frame above and below, so only one form is visible
    // and the others scroll.
    setFixedHeight(rowHeight() + 2 * frameWidth());
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_quiet) {
            return;
        }
        const QList<QListWidgetItem*> selected = selectedItems();
        if (!selected.isEmpty()) {
            Q_EMIT formChosen(row(selected.first()));
        }
    });
}

void OneLineList::setForms(const QStringList& csxForms) {
    // Set so that clear() and addItems() do not emit formChosen; it is reset at the end.
    m_quiet = true;
    clear();
    m_forms = csxForms;
    QStringList shown;
    for (const QString& form : csxForms) {
        shown.append(toDisplay(form));
    }
    addItems(shown);
    for (int row = 0; row < count(); ++row) {
        // Each item gets the same row height that the fixed list height was worked out from.
        item(row)->setSizeHint(QSize(0, rowHeight()));
    }
    // A single form gets no tooltip, so any earlier tooltip is cleared.
    setToolTip(csxForms.size() > 1 ? shown.join(QChar(u'\n')) : QString());
    m_quiet = false;
}

void OneLineList::setRowNotes(const QStringList& notes, const QVector<bool>& dimmed) {
    QStringList lines;
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* shown = item(row);
        const QString note = notes.value(row);
        lines.append(note.isEmpty() ? shown->text() : shown->text() + QStringLiteral(" \u2014 ") + note);
        // Missing entries in dimmed read as false, and clearing the ForegroundRole data brings
        // back the default colour for a row dimmed earlier.
        if (dimmed.value(row, false)) {
            shown->setForeground(dimmedColor());
        } else {
            shown->setData(Qt::ForegroundRole, QVariant());
        }
    }
    setToolTip(lines.join(QChar(u'\n')));
}

QColor OneLineList::dimmedColor() const {
    return palette().color(QPalette::Disabled, QPalette::Text);
}

int OneLineList::rowHeight() const {
    return fontMetrics().height() + 6;
}

QString OneLineList::formAt(int row) const {
    return m_forms.value(row);
}

void OneLineList::clearSelectionQuietly() {
    m_quiet = true;
    clearSelection();
    m_quiet = false;
}

void OneLineList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (m_forms.size() < 2) {
        return;
    }
    // A small count at the right edge: this place has several forms.
    QPainter painter(viewport());
    QFont small = uiFont(7.5);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(m_forms.size()));
}

} // namespace kelvara
