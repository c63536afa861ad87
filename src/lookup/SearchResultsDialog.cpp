#include "lookup/SearchResultsDialog.h"
#include "widgets/CommandButton.h"
#include "widgets/GuardedConnect.h"

#include "core/TableModel.h"
#include "inflection/DeclensionDialog.h"
#include "inflection/ConjugationDialog.h"
#include "lookup/LookupTexts.h"
#include "widgets/DataGrid.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvara {

SearchResultsDialog::SearchResultsDialog(const SearchSettings& settings, SavedWordList& savedWords,
                                         const DataFiles& files, QWidget* parent)
    : QDialog(parent), m_savedWords(savedWords), m_files(files) {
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

    // Loading: the query, its whole result and count; the buttons; nothing selected yet.
    const Messages messages = m_results.load(settings);
    // Pali about 16 per cent of the width, Defn 4, Grammar 16, Meaning the rest; the inflected-form
    // search puts the places of the form first.
    const QVector<ColumnShare> columns = m_results.formSearch()
                                             ? QVector<ColumnShare>{{texts::kFormOfHeading, 0.2},
                                                                    {QStringLiteral("Pali"), 0.13},
                                                                    {QStringLiteral("Defn"), 0.04},
                                                                    {QStringLiteral("Grammar"), 0.13},
                                                                    {QStringLiteral("Meaning"), 0}}
                                             : QVector<ColumnShare>{{QStringLiteral("Pali"), 0.16},
                                                                    {QStringLiteral("Defn"), 0.04},
                                                                    {QStringLiteral("Grammar"), 0.16},
                                                                    {QStringLiteral("Meaning"), 0}};
    dgdSearchResults = new DataGrid(&m_results.adoSearchResults(), kPaliResultsGridPointSize, columns, this);
    dgdSearchResults->setObjectName(QStringLiteral("dgdSearchResults"));
    layout->addWidget(dgdSearchResults, 1);
    // Made after the grid, so that it stays out of the focus chain from Close to the grid, and
    // laid out above it.
    lblNothingFound = new QLabel(texts::kNoEntryForForm, this);
    lblNothingFound->setObjectName(QStringLiteral("lblNothingFound"));
    lblNothingFound->setVisible(false);
    layout->insertWidget(layout->indexOf(dgdSearchResults), lblNothingFound);
    resize(900, 520);

    setTabOrder(cmdClose, dgdSearchResults);
    setTabOrder(dgdSearchResults, cmdInflect);
    setTabOrder(cmdInflect, cmdSaveWord);

    if (m_results.lngRecordCount == 0) {
        cmdSaveWord->setEnabled(false);
        cmdInflect->setEnabled(false);
        lblNothingFound->setVisible(m_results.formSearch());
    }
    m_results.blnWordSelected = false;
    placeWindow(this);
    cmdClose->setFocus();
    showMessages(messages);

    connectGuarded(dgdSearchResults, &DataGrid::rowChosen, this,
                   [this](int row) { m_results.rowChanged(row); });
    connectGuarded(cmdSaveWord, &QPushButton::clicked, this, &SearchResultsDialog::cmdSaveWord_Click);
    connectGuarded(cmdInflect, &QPushButton::clicked, this, &SearchResultsDialog::cmdInflect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void SearchResultsDialog::cmdSaveWord_Click() {
    showMessages(m_results.saveWord(m_savedWords));
}

void SearchResultsDialog::cmdInflect_Click() {
    const InflectDecision decision = m_results.inflect();
    showMessages(decision.messages);
    if (decision.opens != InflectScreen::None) {
        openInflectionScreen(decision.opens);
    }
}

void SearchResultsDialog::openInflectionScreen(InflectScreen screen) {
    // After an inflected-form search the screen opens with the searched form selected.
    const std::optional<FormPlace> place = m_results.selectedPlace();
    const bool selectPlace = place && place->screen == screen;
    if (screen == InflectScreen::Noun) {
        DeclensionDialog declension(selectedEntry(), m_savedWords, m_files, this);
        if (selectPlace) {
            declension.selectPlace(*place);
        }
        declension.exec();
    } else if (screen == InflectScreen::Verb) {
        ConjugationDialog conjugation(selectedEntry(), m_savedWords, m_files, this);
        if (selectPlace) {
            conjugation.selectPlace(*place);
        }
        conjugation.exec();
    }
}

} // namespace kelvara
