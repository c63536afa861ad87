#include "saved/SavedWordsPanel.h"

#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "widgets/CommandButton.h"
#include "widgets/DataGrid.h"
#include "widgets/FileDialog.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"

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
    lblSavedWords = new QLabel(texts::kSavedWordsLabel, this);
    lblSavedWords->setObjectName(QStringLiteral("lblSavedWords"));
    QFont italic = uiFont(kSavedWordsLabelPointSize);
    italic.setItalic(true);
    lblSavedWords->setFont(italic);
    cmdExport = makeCommandButton(texts::kExportButton, QStringLiteral("cmdExport"), this);
    cmdExportCards = makeCommandButton(texts::kFlashcardButton, QStringLiteral("cmdExportCards"), this);
    cmdDeleteRow = makeCommandButton(texts::kDeleteRowButton, QStringLiteral("cmdDeleteRow"), this);
    cmdDeleteList = makeCommandButton(texts::kDeleteListButton, QStringLiteral("cmdDeleteList"), this);
    row->addWidget(lblSavedWords);
    row->addStretch();
    row->addWidget(cmdExport);
    row->addWidget(cmdExportCards);
    row->addWidget(cmdDeleteRow);
    row->addWidget(cmdDeleteList);
    layout->addLayout(row);

    // Pali a fifth of the width, Defn a twenty-fifth, Grammar a fifth, Meaning the rest.
    dgdSaved = new DataGrid(&list.adoSaved(), kPaliSavedGridPointSize,
                            {{QStringLiteral("Pali"), 0.2},
                             {QStringLiteral("Defn"), 0.04},
                             {QStringLiteral("Grammar"), 0.2},
                             {QStringLiteral("Meaning"), 0}},
                            this);
    dgdSaved->setObjectName(QStringLiteral("dgdSaved"));
    dgdSaved->setMinimumHeight(kSavedGridMinHeight);
    layout->addWidget(dgdSaved, 1);

    connectGuarded(dgdSaved, &DataGrid::rowChosen, this, [this](int chosen) { m_list.rowChanged(chosen); });
    connectGuarded(&list, &SavedWordList::movedToFirstRow, this, [this] {
        if (m_list.adoSaved().rowCount() > 0) {
            dgdSaved->setCurrentIndex(
                m_list.adoSaved().index(0, m_list.adoSaved().columnIndex(QStringLiteral("Pali"))));
        }
    });
    connect(&list, &SavedWordList::selectionForgotten, dgdSaved, &QAbstractItemView::clearSelection);
    connectGuarded(cmdExport, &QPushButton::clicked, this, &SavedWordsPanel::cmdExport_Click);
    connectGuarded(cmdExportCards, &QPushButton::clicked, this, &SavedWordsPanel::cmdExportCards_Click);
    connectGuarded(cmdDeleteRow, &QPushButton::clicked, this, &SavedWordsPanel::cmdDeleteRow_Click);
    connectGuarded(cmdDeleteList, &QPushButton::clicked, this, &SavedWordsPanel::cmdDeleteList_Click);
}

void SavedWordsPanel::cmdExport_Click() {
    exportWith(&SavedWordList::ExportSavedList);
}

void SavedWordsPanel::cmdExportCards_Click() {
    exportWith(&SavedWordList::exportFlashcards);
}

void SavedWordsPanel::exportWith(Messages (SavedWordList::*write)(const QString&)) {
    const Messages refusal = m_list.exportRefusal();
    if (!refusal.isEmpty()) {
        showMessages(refusal);
        return;
    }
    const QString fileName = FileDialog::getSaveFileName(window(), texts::kExportFilter);
    if (fileName.isEmpty()) {
        return;
    }
    showMessages((m_list.*write)(fileName));
}

void SavedWordsPanel::cmdDeleteRow_Click() {
    showMessages(m_list.deleteRow());
}

void SavedWordsPanel::cmdDeleteList_Click() {
    m_list.deleteList();
}

} // namespace kelvara
