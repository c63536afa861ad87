#pragma once

#include "core/DictionaryEntry.h"
#include "inflection/FrequencyMap.h"
#include "storage/DataFiles.h"

#include <QDialog>

class QTableWidget;

namespace kelvara {

// The frequency map of an entry: a bar chart of its totals per collection of the Canon, then every
// form its declension or conjugation screen shows, as rows, with the form's places and its count in
// each collection and in all, each cell shaded by its count like a heat map (a legend explains the
// shades, which differ in lightness so that they read in grey-scale too). A click on a heading
// sorts the forms by that column; the entry's totals stand in a last row of their own.
class FrequencyDialog : public QDialog {
    Q_OBJECT
public:
    FrequencyDialog(const DictionaryEntry& entry, const DataFiles& files, QWidget* parent);

    const FrequencyMap& map() const { return m_map; }

private:
    void fillForms();
    void fillTotals();

    FrequencyMap m_map;
    QTableWidget* m_formsTable = nullptr;
    QTableWidget* m_totalsTable = nullptr;
};

// The shade of a count among counts up to `highest`: white for 0, then four steps darker.
int frequencyShadeStep(qint64 count, qint64 highest);

} // namespace kelvara
