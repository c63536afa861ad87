/*
 * Shows the word the read session currently points at: its text, its kind, its pieces, the
 * doubtful second readings and a grid of entries drawn from the session's own entries model. Each
 * button asks the session what to do (an inflect decision, a save, a usage request), shows the
 * messages it returns and, when told to, opens a modal inflection or usage dialog with the
 * session's data files. Row selection flows into the session through rowChanged, and the panel
 * emits choiceChanged only for a change the user makes, not for one that refresh restores.
 */
#include "reader/ReaderWindowWordPanel.h"
#include "widgets/CommandButton.h"
#include "widgets/GuardedConnect.h"

#include "inflection/ConjugationDialog.h"
#include "inflection/DeclensionDialog.h"
#include "lookup/LookupTexts.h"
#include "reader/ReadSession.h"
#include "reader/ReaderWindowTexts.h"
#include "usage/UsageDialog.h"
#include "widgets/DataGrid.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvara {

namespace {

// A kind other than Form or Split falls out of the switch to the return below it, so it is named
// as unknown.
QString kindName(WordKind kind) {
    switch (kind) {
    case WordKind::Form:
        return texts::kFoundKind;
    case WordKind::Split:
        return texts::kSplitKind;
    case WordKind::Unknown:
        break;
    }
    return texts::kUnknownKind;
}

// Plain text keeps a word with characters such as "<" from being read as markup, and mouse
// selection lets the user copy the word.
QLabel* makeWordLabel(const QString& name, qreal pointSize, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(paliFont(pointSize));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

WordPanel::WordPanel(ReadSession& session, SavedWordList& savedWords, QWidget* parent)
    : QGroupBox(texts::kWordGroup, parent), m_session(session), m_savedWords(savedWords) {
    setObjectName(QStringLiteral("fraWord"));
    auto* layout = new QVBoxLayout(this);
    m_wordLabel = makeWordLabel(QStringLiteral("lblWord"), kPaliSearchPointSize, this);
    QFont bold = m_wordLabel->font();
    bold.setBold(true);
    m_wordLabel->setFont(bold);
    m_kindLabel = new QLabel(this);
    m_kindLabel->setObjectName(QStringLiteral("lblKind"));
    m_kindLabel->setWordWrap(true);
    m_piecesLabel = makeWordLabel(QStringLiteral("lblPieces"), kPaliSearchPointSize, this);
    layout->addWidget(m_wordLabel);
    layout->addWidget(m_kindLabel);
    layout->addWidget(m_piecesLabel);

    // The grid takes its rows from the session's entries, so refresh only restores the selection
    // and does not refill the rows.
    m_entriesGrid = new DataGrid(&m_session.entries(), kPaliResultsGridPointSize,
                                 {{texts::kPieceHeading, 0.13},
                                  {QStringLiteral("Pali"), 0.14},
                                  {QStringLiteral("Defn"), 0.05},
                                  {QStringLiteral("Grammar"), 0.14},
                                  {texts::kFormOfHeading, 0.18},
                                  {QStringLiteral("Meaning"), 0}},
                                 this);
    m_entriesGrid->setObjectName(QStringLiteral("dgdEntries"));
    layout->addWidget(m_entriesGrid, 1);
    // Shown only for a word whose first entry has a close second reading.
    m_doubtLabel = makeWordLabel(QStringLiteral("lblDoubt"), kPaliResultsGridPointSize, this);
    m_doubtLabel->setWordWrap(true);
    m_doubtLabel->setVisible(false);
    layout->addWidget(m_doubtLabel);

    auto* buttons = new QHBoxLayout;
    m_inflectButton = makeCommandButton(texts::kInflectButton, QStringLiteral("cmdInflect"), this);
    m_saveWordButton = makeCommandButton(texts::kSaveWordButton, QStringLiteral("cmdSaveWord"), this);
    m_checkUsageButton = makeCommandButton(texts::kCheckUsageButton, QStringLiteral("cmdCheckUsage"), this);
    buttons->addWidget(m_inflectButton);
    buttons->addWidget(m_saveWordButton);
    buttons->addWidget(m_checkUsageButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    connectGuarded(m_entriesGrid, &DataGrid::rowChosen, this, &WordPanel::onRowChosen);
    connectGuarded(m_inflectButton, &QPushButton::clicked, this, &WordPanel::onInflectClicked);
    connectGuarded(m_saveWordButton, &QPushButton::clicked, this, &WordPanel::onSaveWordClicked);
    connectGuarded(m_checkUsageButton, &QPushButton::clicked, this, &WordPanel::onCheckUsageClicked);
    // Called once here so that before any analysis the panel shows the hint rather than empty
    // labels.
    refresh();
}

void WordPanel::refresh() {
    const PassageWord* word = m_session.shownWord();
    const FormReading* reading = m_session.shownReading();
    m_wordLabel->setText(word ? word->text : QString());
    m_kindLabel->setText(reading ? kindName(reading->analysis.kind) : texts::kNoWordShown);
    m_piecesLabel->setText(m_session.shownPieces());
    const QStringList doubts = m_session.shownDoubts();
    m_doubtLabel->setText(doubts.join(u'\n'));
    m_doubtLabel->setVisible(!doubts.isEmpty());
    // While m_filling is set, a rowChosen raised by the selection below still updates the session
    // but emits no choiceChanged, since restoring a choice already kept is no new choice for the
    // window to keep.
    m_filling = true;
    m_entriesGrid->clearSelection();
    // A negative row means nothing is chosen for this word, and the grid is left with no
    // selection; the explicit rowChanged tells the session the row whether or not the grid reports
    // it.
    if (const int chosen = m_session.chosenRow(); chosen >= 0) {
        m_entriesGrid->selectRow(chosen);
        m_session.rowChanged(chosen);
    }
    m_filling = false;
}

void WordPanel::onRowChosen(int row) {
    // The session is told first even while filling; the signal goes out only when it reports a
    // change.
    if (m_session.rowChanged(row) && !m_filling) {
        Q_EMIT choiceChanged();
    }
}

void WordPanel::onInflectClicked() {
    // The decision's messages are shown before any screen opens, so a note reaches the user even
    // when a screen follows.
    const InflectDecision decision = m_session.inflect();
    showMessages(decision.messages);
    if (decision.opens != InflectScreen::None) {
        openInflectionScreen(decision.opens);
    }
}

void WordPanel::openInflectionScreen(InflectScreen screen) {
    // As after the results screen's inflected-form search: the screen opens with the word's form
    // selected.
    const std::optional<FormPlace> place = m_session.selectedPlace();
    // The form's place is used only when it belongs to the screen being opened; a place on the
    // noun screen is not passed to the verb screen.
    const bool selectPlace = place && place->screen == screen;
    // Any screen other than Noun or Verb opens nothing.
    if (screen == InflectScreen::Noun) {
        DeclensionDialog declension(m_session.selectedEntry(), m_savedWords, m_session.files(), this);
        if (selectPlace) {
            declension.selectPlace(*place);
        }
        declension.exec();
    } else if (screen == InflectScreen::Verb) {
        ConjugationDialog conjugation(m_session.selectedEntry(), m_savedWords, m_session.files(), this);
        if (selectPlace) {
            conjugation.selectPlace(*place);
        }
        conjugation.exec();
    }
}

void WordPanel::onSaveWordClicked() {
    showMessages(m_session.saveWord(m_savedWords));
}

void WordPanel::onCheckUsageClicked() {
    const UsageRequest request = m_session.checkUsage();
    // Without a word there is nothing for the usage dialog to show, so only the session's messages
    // reach the user.
    if (!request.word) {
        showMessages(request.messages);
        return;
    }
    UsageDialog usage(*request.word, m_session.files(), this);
    usage.exec();
}

} // namespace kelvara
