#pragma once

#include "core/TableModel.h"
#include "usage/UsageCheck.h"
#include "storage/DataFiles.h"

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

    const UsageCheck& usage() const { return m_usage; }

    DataGrid* dgdCheckUsage = nullptr;
    QGroupBox* fraNote = nullptr;
    QLabel* lblNote = nullptr;
    QGroupBox* fraSandhi = nullptr;
    QLabel* lblSandhi = nullptr;
    QPushButton* cmdSandhi = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void cmdSandhi_Click();

    DataFiles m_files;
    UsageCheck m_usage;
    TableModel m_adoCheckUsage;
};

} // namespace kelvara
