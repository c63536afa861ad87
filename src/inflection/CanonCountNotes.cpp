#include "inflection/CanonCountNotes.h"

#include "storage/DataFiles.h"
#include "usage/CanonTotals.h"
#include "widgets/OneLineList.h"

namespace kelvara {

void showCanonCounts(const DataFiles& files, const QVector<OneLineList*>& lists) {
    QStringList forms;
    for (const OneLineList* list : lists) {
        for (int row = 0; row < list->count(); ++row) {
            forms.append(list->formAt(row));
        }
    }
    if (forms.isEmpty()) {
        return;
    }
    const std::optional<CanonTotals> totals = readCanonTotals(files, forms);
    if (!totals) {
        return;
    }
    for (OneLineList* list : lists) {
        QStringList notes;
        QVector<bool> dimmed;
        for (int row = 0; row < list->count(); ++row) {
            const qint64 total = totals->value(list->formAt(row), 0);
            notes.append(canonTotalText(total));
            dimmed.append(total == 0);
        }
        list->setRowNotes(notes, dimmed);
    }
}

} // namespace kelvara
