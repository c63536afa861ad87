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
        bool anyInCanon = false;
        for (int row = 0; row < list->count(); ++row) {
            const qint64 total = totals->value(list->formAt(row), 0);
            notes.append(canonTotalText(total));
            anyInCanon = anyInCanon || total > 0;
        }
        // A place is grey only when the Canon has none of its forms: one that it has, even in a
        // later row, makes the place a real one.
        list->setRowNotes(notes, QVector<bool>(list->count(), !anyInCanon));
    }
}

} // namespace kelvara
