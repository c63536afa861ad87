#pragma once

#include <QDialog>

class QPushButton;

namespace kelvara {

// The help and about screen: fixed text only, opened modally from the main window.
class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* owner = nullptr);

    QPushButton* cmdClose = nullptr;
};

} // namespace kelvara
