#pragma once

#include <QListWidget>
#include <QStringList>
#include <QVector>

namespace kelvara {

// A list box one line high holding CSX+ forms, shown in Unicode in the Pali font. When it holds
// more than one form it shows a scroll bar and a count, and its tooltip lists every form, so the
// user can see there is more than one.
class OneLineList : public QListWidget {
    Q_OBJECT
public:
    OneLineList(qreal paliPointSize, QWidget* parent = nullptr);

    void setForms(const QStringList& csxForms);
    // A note for each row, after the forms are set: the tooltip then lists every row as
    // "form — note" (a single row too), and a row marked in `dimmed` is drawn grey. The rows'
    // texts do not change. The next setForms drops the notes. Lists shorter than the rows leave the
    // remaining rows without a note, and not dimmed.
    void setRowNotes(const QStringList& notes, const QVector<bool>& dimmed);
    // The colour a dimmed row is drawn in.
    QColor dimmedColor() const;
    QString formAt(int row) const; // the stored CSX+ form
    // Removes the selection without telling the listener (a change made by the program).
    void clearSelectionQuietly();

Q_SIGNALS:
    // The user selected form `row`.
    void formChosen(int row);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowHeight() const;

    QStringList m_forms;
    bool m_quiet = false;
};

} // namespace kelvara
