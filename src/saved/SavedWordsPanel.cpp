/*
 * Builds the saved-word panel: a label and five command buttons in a row above a grid over the
 * list's model. Every button and grid event is forwarded to the SavedWordList the panel holds by
 * reference, and the returned Messages are shown through showMessages. The list's two signals move
 * or clear the grid's selection. The Delete List tooltip is read from the list when the panel is
 * built, after each Delete List, and each time the tooltip is about to show.
 */
#include "saved/SavedWordsPanel.h"

#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "widgets/CommandButton.h"
#include "widgets/DataGrid.h"
#include "widgets/FileDialog.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvara {

namespace {

// Least height of the grid, so that a dozen rows show at once.
constexpr int kSavedGridMinHeight = 260;

} // namespace

SavedWordsPanel::SavedWordsPanel(SavedWordList& list, QWidget* parent) : QWidget(parent), m_list(list) {
    setObjectName(QStringLiteral("fraSavedWords"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    m_savedWordsLabel = new QLabel(texts::kSavedWordsLabel, this);
    m_savedWordsLabel->setObjectName(QStringLiteral("lblSavedWords"));
    // The label uses the UI font at its own point size, set to italic.
    QFont italic = uiFont(kSavedWordsLabelPointSize);
    italic.setItalic(true);
    m_savedWordsLabel->setFont(italic);
    m_exportButton = makeCommandButton(texts::kExportButton, QStringLiteral("cmdExport"), this);
    m_importButton = makeCommandButton(texts::kImportButton, QStringLiteral("cmdImport"), this);
    m_exportCardsButton = makeCommandButton(texts::kFlashcardButton, QStringLiteral("cmdExportCards"), this);
    m_deleteRowButton = makeCommandButton(texts::kDeleteRowButton, QStringLiteral("cmdDeleteRow"), this);
    m_deleteListButton = makeCommandButton(texts::kDeleteListButton, QStringLiteral("cmdDeleteList"), this);
    // The first tooltip is read when the panel is built; it is renewed later by the event filter
    // and after each Delete List.
    m_deleteListButton->setToolTip(m_list.deleteListTip());
    // The panel filters this button's events so that eventFilter can renew the tooltip before it
    // shows.
    m_deleteListButton->installEventFilter(this);
    row->addWidget(m_savedWordsLabel);
    row->addStretch();
    row->addWidget(m_exportButton);
    row->addWidget(m_importButton);
    row->addWidget(m_exportCardsButton);
    row->addWidget(m_deleteRowButton);
    row->addWidget(m_deleteListButton);
    layout->addLayout(row);

    // Pali a fifth of the width, Defn a twenty-fifth, Grammar a fifth, Meaning the rest.
    m_savedGrid = new DataGrid(&list.model(), kPaliSavedGridPointSize,
                               {{QStringLiteral("Pali"), 0.2},
                                {QStringLiteral("Defn"), 0.04},
                                {QStringLiteral("Grammar"), 0.2},
                                {QStringLiteral("Meaning"), 0}},
                               this);
    m_savedGrid->setObjectName(QStringLiteral("dgdSaved"));
    m_savedGrid->setMinimumHeight(kSavedGridMinHeight);
    layout->addWidget(m_savedGrid, 1);

    // Each row the grid reports goes to rowChanged, which records that row's identifier for Delete
    // Row.
    connectGuarded(m_savedGrid, &DataGrid::rowChosen, this,
                   [this](int chosen) { m_list.rowChanged(chosen); });
    connectGuarded(&list, &SavedWordList::movedToFirstRow, this, [this] {
        // An empty model has no first row, so nothing moves; otherwise row 0 is made current in
        // the Pali column.
        if (m_list.model().rowCount() > 0) {
            m_savedGrid->setCurrentIndex(
                m_list.model().index(0, m_list.model().columnIndex(QStringLiteral("Pali"))));
        }
    });
    // Clears the grid's visible selection whenever the list forgets its selected row.
    connect(&list, &SavedWordList::selectionForgotten, m_savedGrid, &QAbstractItemView::clearSelection);
    connectGuarded(m_exportButton, &QPushButton::clicked, this, &SavedWordsPanel::onExportClicked);
    connectGuarded(m_importButton, &QPushButton::clicked, this, &SavedWordsPanel::onImportClicked);
    connectGuarded(m_exportCardsButton, &QPushButton::clicked, this, &SavedWordsPanel::onExportCardsClicked);
    connectGuarded(m_deleteRowButton, &QPushButton::clicked, this, &SavedWordsPanel::onDeleteRowClicked);
    connectGuarded(m_deleteListButton, &QPushButton::clicked, this, &SavedWordsPanel::onDeleteListClicked);
}

void SavedWordsPanel::onExportClicked() {
    exportWith(&SavedWordList::exportSavedList);
}

void SavedWordsPanel::onExportCardsClicked() {
    exportWith(&SavedWordList::exportFlashcards);
}

// Takes either export through a member pointer, so both share the empty-list refusal and the save
// dialog.
void SavedWordsPanel::exportWith(Messages (SavedWordList::*write)(const QString&)) {
    const Messages refusal = m_list.exportRefusal();
    if (!refusal.isEmpty()) {
        showMessages(refusal);
        return;
    }
    const QString fileName = FileDialog::getSaveFileName(window(), texts::kExportFilter);
    // A cancelled dialog returns an empty name, and nothing is written or shown.
    if (fileName.isEmpty()) {
        return;
    }
    showMessages((m_list.*write)(fileName));
}

void SavedWordsPanel::onImportClicked() {
    // An open dialog on the data folder, where Delete List's backups are.
    const QString fileName = QFileDialog::getOpenFileName(window(), texts::kImportDialogTitle,
                                                          m_list.folder(), texts::kExportFilter);
    if (fileName.isEmpty()) {
        return;
    }
    // Only the result's messages are shown here; its counts and problems are not used by the
    // panel.
    showMessages(m_list.importSavedList(fileName).messages);
}

void SavedWordsPanel::onDeleteRowClicked() {
    showMessages(m_list.deleteRow());
}

void SavedWordsPanel::onDeleteListClicked() {
    // No message, as before: the tooltip names the backup just written.
    m_list.deleteList();
    // Renews the tooltip at once, so it names the backup Delete List has just written.
    m_deleteListButton->setToolTip(m_list.deleteListTip());
}

bool SavedWordsPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the ToolTip event of the Delete List button renews the text; the event is then passed
    // on, not consumed, so the button shows the text just set.
    if (watched == m_deleteListButton && event->type() == QEvent::ToolTip) {
        m_deleteListButton->setToolTip(m_list.deleteListTip());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kelvara
