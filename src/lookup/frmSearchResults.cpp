/*
 * Shows, in a modal dialog over the main window, the dictionary rows found for the main window's
 * search settings. The constructor builds the buttons and a DataGrid over m_results' model, then
 * has m_results load the query, and turns Save Word and Inflect off when no rows came back. A row
 * chosen in the grid goes to m_results.rowChanged. Save Word and Inflect ask m_results for
 * messages or a decision and show them, and Inflect may then open a noun or verb screen modally.
 */
#include "lookup/frmSearchResults.h"
#include "widgets/CommandButton.h"
#include "widgets/GuardedConnect.h"

#include "core/TableModel.h"
#include "inflection/frmInflectNoun.h"
#include "inflection/frmInflectVerb.h"
#include "lookup/LookupTexts.h"
#include "lookup/frmMain.h"
#include "widgets/DataGrid.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvara {

// m_owner is a reference to the owning main window, which is also this dialog's Qt parent, so the
// window must outlive the dialog.
frmSearchResults::frmSearchResults(frmMain& owner) : QDialog(&owner), m_owner(owner) {
    setObjectName(QStringLiteral("frmSearchResults"));
    setWindowTitle(texts::kResultsCaption);
    setFont(uiFont());
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    cmdSaveWord = makeCommandButton(texts::kSaveWordButton, QStringLiteral("cmdSaveWord"), this);
    cmdInflect = makeCommandButton(texts::kInflectButton, QStringLiteral("cmdInflect"), this);
    cmdClose = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
    buttons->addStretch();
    buttons->addWidget(cmdSaveWord);
    buttons->addWidget(cmdInflect);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    // Pali about 16 per cent of the width, Defn 4, Grammar 16, Meaning the rest.
    dgdSearchResults = new DataGrid(&m_results.adoSearchResults(), kPaliResultsGridPointSize,
                                    {{QStringLiteral("Pali"), 0.16},
                                     {QStringLiteral("Defn"), 0.04},
                                     {QStringLiteral("Grammar"), 0.16},
                                     {QStringLiteral("Meaning"), 0}},
                                    this);
    dgdSearchResults->setObjectName(QStringLiteral("dgdSearchResults"));
    layout->addWidget(dgdSearchResults, 1);
    resize(900, 520);

    // The tab order starts at Close, the control that takes focus once loading is done.
    setTabOrder(cmdClose, dgdSearchResults);
    setTabOrder(dgdSearchResults, cmdInflect);
    setTabOrder(cmdInflect, cmdSaveWord);

    // Loading: the query, its whole result and count; the buttons; nothing selected yet.
    m_results.load(owner.searchSettings());
    // Both buttons are turned off only when the result has no rows; otherwise they stay on.
    if (m_results.lngRecordCount == 0) {
        cmdSaveWord->setEnabled(false);
        cmdInflect->setEnabled(false);
    }
    m_results.blnWordSelected = false;
    placeWindow(this);
    cmdClose->setFocus();

    // The chosen row's index is passed straight on to m_results.
    connectGuarded(dgdSearchResults, &DataGrid::rowChosen, this,
                   [this](int row) { m_results.rowChanged(row); });
    connectGuarded(cmdSaveWord, &QPushButton::clicked, this, &frmSearchResults::cmdSaveWord_Click);
    connectGuarded(cmdInflect, &QPushButton::clicked, this, &frmSearchResults::cmdInflect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmSearchResults::cmdSaveWord_Click() {
    // The saved-word list belongs to the main window; whatever messages saveWord returns are
    // shown.
    showMessages(m_results.saveWord(m_owner.savedWords()));
}

void frmSearchResults::cmdInflect_Click() {
    const InflectDecision decision = m_results.inflect();
    // The messages are shown before any screen opens, and a decision of None opens nothing.
    showMessages(decision.messages);
    if (decision.opens != InflectScreen::None) {
        openInflectionScreen(decision.opens);
    }
}

// Both screens are built on the stack from the selected entry and the main window's saved words,
// and each runs modally until closed.
void frmSearchResults::openInflectionScreen(InflectScreen screen) {
    if (screen == InflectScreen::Noun) {
        frmInflectNoun declension(selectedEntry(), m_owner.savedWords(), this);
        declension.exec();
    } else if (screen == InflectScreen::Verb) {
        frmInflectVerb conjugation(selectedEntry(), m_owner.savedWords(), this);
        conjugation.exec();
    }
}

} // namespace kelvara
