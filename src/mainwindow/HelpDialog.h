#pragma once

#include "mainwindow/UserManual.h"

#include <QDialog>

class QPushButton;

namespace kelvara {

// The help and about screen: fixed text, with the folder of the user manual on this system, and a
// button that opens the manual in the desktop's PDF viewer. Opened modally from the main window.
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    // `manualFolder`: where the help text says the manual is, and where Open Manual looks for it.
    explicit HelpDialog(QWidget* owner = nullptr, const QString& manualFolder = userManualFolder());

    QString manualPath() const { return m_manualPath; }

private:
    void onManualClicked();

    QPushButton* m_manualButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QString m_manualPath;
};

} // namespace kelvara
