/*
 * Runs a modal help and about screen made of two groups of fixed lines. The help lines include the
 * user-manual folder, written with the platform's separators. The manual's full path is worked out
 * once, in the constructor. Open Manual first asks userManualRefusal whether the file may be
 * opened, then hands it to the desktop through QDesktopServices, and shows a message if either
 * step refuses.
 */
#include "mainwindow/HelpDialog.h"

#include "mainwindow/MainWindowTexts.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"

#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kelvara {

namespace {

// A group of one-line labels, one per text line, none wrapping.
QGroupBox* lineGroup(const QString& title, const QStringList& lines, const QString& name, QWidget* parent) {
    // Each label is named after the group with a line number counting from one, so the first line
    // of fraHelp is fraHelpLine1.
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(2);
    for (int i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel(lines[i], group);
        label->setObjectName(name + QStringLiteral("Line") + QString::number(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        layout->addWidget(label);
    }
    return group;
}

} // namespace

// QDir::filePath joins the folder and kUserManualFile into m_manualPath, which is then used
// unchanged by onManualClicked.
HelpDialog::HelpDialog(QWidget* owner, const QString& manualFolder)
    : QDialog(owner), m_manualPath(QDir(manualFolder).filePath(kUserManualFile)) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(texts::kHelpCaption);
    setModal(true);
    setFont(uiFont());

    auto* layout = new QVBoxLayout(this);
    // The native separators are only for the shown text; m_manualPath keeps Qt's own form.
    layout->addWidget(lineGroup(texts::kHelpGroup, texts::helpLines(QDir::toNativeSeparators(manualFolder)),
                                QStringLiteral("fraHelp"), this));
    layout->addWidget(lineGroup(texts::kAboutGroup, texts::kAboutLines, QStringLiteral("fraAbout"), this));

    m_closeButton = new QPushButton(texts::kCloseButton, this);
    m_closeButton->setObjectName(QStringLiteral("cmdClose"));
    // No default button: Enter does not close the screen.
    m_closeButton->setAutoDefault(false);
    m_manualButton = new QPushButton(texts::kManualButton, this);
    m_manualButton->setObjectName(QStringLiteral("cmdManual"));
    m_manualButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_manualButton);
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);
    connectGuarded(m_manualButton, &QPushButton::clicked, this, &HelpDialog::onManualClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);

    // The screen has one size: the one its text needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
    // Placement comes after the layout is activated, so the window is placed at its final size.
    placeWindow(this);
}

void HelpDialog::onManualClicked() {
    // A non-empty refusal is shown, and the manual is not opened.
    const Messages refused = userManualRefusal(m_manualPath);
    if (!refused.isEmpty()) {
        showMessages(refused);
        return;
    }
    // If openUrl reports failure, the message shows the path in the platform's separators.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_manualPath))) {
        showMessage(Message::refusal(texts::kManualNotOpened.arg(QDir::toNativeSeparators(m_manualPath)),
                                     texts::kManualTitle));
    }
}

} // namespace kelvara
