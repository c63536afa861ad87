#include "inflection/CanonCountNotes.h"

#include "storage/DataFiles.h"
#include "usage/CanonTotals.h"
#include "usage/PlaceShares.h"
#include "widgets/OneLineList.h"

namespace kelvara {

namespace {

// The note beside a form: its share here beside its total, or the total alone. A spelling the Canon
// lacks says so plainly, with or without a share.
QString countNote(const RowCount& count) {
    return count.share && count.total > 0 ? placeShareText(*count.share, count.total)
                                          : canonTotalText(count.total);
}

} // namespace

void showCanonCounts(const DataFiles& files, const QVector<CountedList>& lists) {
    QStringList forms;
    QVector<RowReading> readings;
    for (const CountedList& counted : lists) {
        for (int row = 0; row < counted.list->count(); ++row) {
            forms.append(counted.list->formAt(row));
            readings.append(counted.readings.value(row));
        }
    }
    if (forms.isEmpty()) {
        return;
    }
    const std::optional<QVector<RowCount>> counts = readRowCounts(files, forms, readings);
    if (!counts) {
        return;
    }
    qsizetype next = 0;
    for (const CountedList& counted : lists) {
        QStringList notes;
        bool used = false;
        for (int row = 0; row < counted.list->count(); ++row) {
            const RowCount& count = (*counts)[next++];
            notes.append(countNote(count));
            used = used || count.used();
        }
        // A place is grey only when none of its forms is used there: one that is, even in a later
        // row, makes the place a real one.
        counted.list->setRowNotes(notes, QVector<bool>(counted.list->count(), !used));
    }
}

} // namespace kelvara
