#pragma once

#include "core/TableModel.h"
#include "storage/DataFiles.h"
#include "usage/UsageCheck.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kelvara {

class DataGrid;

// The usage screen: how often the form it is given occurs in the Canon, collection
// by collection, and, on request, the forms sandhi may give it. Opened modally by the declension and
// conjugation screens; everything is filled when it is constructed, before the opener calls exec().
class UsageDialog : public QDialog {
    Q_OBJECT
public:
    UsageDialog(const QString& word, const DataFiles& files, QWidget* owner);

private:
    void onSandhiClicked();

    DataFiles m_files;
    UsageCheck m_usage;
    TableModel m_chartModel;
    DataGrid* m_chartGrid = nullptr;
    QGroupBox* m_noteFrame = nullptr;
    QLabel* m_countedLabel = nullptr;
    QLabel* m_noteLabel = nullptr;
    QGroupBox* m_sandhiFrame = nullptr;
    QLabel* m_sandhiLabel = nullptr;
    QPushButton* m_sandhiButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace kelvara
