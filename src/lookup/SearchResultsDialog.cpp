#include "lookup/SearchResultsDialog.h"
#include "widgets/CommandButton.h"
#include "widgets/GuardedConnect.h"

#include "core/TableModel.h"
#include "inflection/ConjugationDialog.h"
#include "inflection/DeclensionDialog.h"
#include "inflection/FrequencyDialog.h"
#include "inflection/InflectTexts.h"
#include "lookup/LookupTexts.h"
#include "widgets/DataGrid.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

namespace kelvara {

namespace {

// Where the results screen keeps its layout among the program's settings.
const QString kSizeKey = QStringLiteral("SearchResults/size");
const QString kColumnWidthsKey = QStringLiteral("SearchResults/columnWidths");

// The columns of the results that hold Pali, sorted in Pali alphabetical order.
const QStringList kPaliColumns{QStringLiteral("Pali"), QStringLiteral("NoAccentSort"),
                               QStringLiteral("BaseWord"), QStringLiteral("FuncStem")};

} // namespace

SearchResultsDialog::SearchResultsDialog(const SearchSettings& settings, SavedWordList& savedWords,
                                         const DataFiles& files, QWidget* parent)
    : QDialog(parent), m_savedWords(savedWords), m_files(files), m_results(files) {
    setObjectName(QStringLiteral("frmSearchResults"));
    setWindowTitle(texts::kResultsCaption);
    setFont(uiFont());
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    m_saveWordButton = makeCommandButton(texts::kSaveWordButton, QStringLiteral("cmdSaveWord"), this);
    m_inflectButton = makeCommandButton(texts::kInflectButton, QStringLiteral("cmdInflect"), this);
    m_frequencyButton = makeCommandButton(texts::kFrequencyButton, QStringLiteral("cmdFrequency"), this);
    m_closeButton = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
    buttons->addStretch();
    buttons->addWidget(m_saveWordButton);
    buttons->addWidget(m_inflectButton);
    buttons->addWidget(m_frequencyButton);
    buttons->addWidget(m_closeButton);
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
    m_resultsGrid = new DataGrid(&m_results.shownRows(), kPaliResultsGridPointSize, columns, this);
    m_resultsGrid->setObjectName(QStringLiteral("dgdSearchResults"));
    m_resultsGrid->sortByHeadings(kPaliColumns);
    layout->addWidget(m_resultsGrid, 1);
    // Made after the grid, so that it stays out of the focus chain from Close to the grid, and
    // laid out above it.
    m_nothingFoundLabel = new QLabel(texts::kNoEntryForForm, this);
    m_nothingFoundLabel->setObjectName(QStringLiteral("lblNothingFound"));
    m_nothingFoundLabel->setVisible(false);
    layout->insertWidget(layout->indexOf(m_resultsGrid), m_nothingFoundLabel);
    resize(900, 520);
    restoreLayout();

    setTabOrder(m_closeButton, m_resultsGrid);
    setTabOrder(m_resultsGrid, m_inflectButton);
    setTabOrder(m_inflectButton, m_saveWordButton);

    if (m_results.recordCount() == 0) {
        m_saveWordButton->setEnabled(false);
        m_inflectButton->setEnabled(false);
        m_nothingFoundLabel->setVisible(m_results.formSearch());
    }
    placeWindow(this);
    m_closeButton->setFocus();
    showMessages(messages);

    connectGuarded(m_resultsGrid, &DataGrid::rowChosen, this, [this](int row) { m_results.rowChanged(row); });
    connectGuarded(m_saveWordButton, &QPushButton::clicked, this, &SearchResultsDialog::onSaveWordClicked);
    connectGuarded(m_inflectButton, &QPushButton::clicked, this, &SearchResultsDialog::onInflectClicked);
    // A row's default action, on a double click or Enter, is Inflect (at the form's place, for an
    // inflected form).
    connectGuarded(m_resultsGrid, &DataGrid::rowActivated, this, [this](int row) {
        m_results.rowChanged(row);
        onInflectClicked();
    });
    connectGuarded(m_frequencyButton, &QPushButton::clicked, this, &SearchResultsDialog::onFrequencyClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void SearchResultsDialog::restoreLayout() {
    const QSettings settings;
    const QSize size = settings.value(kSizeKey).toSize();
    if (size.isValid()) {
        // A size kept on a larger display is cut to the free area of this one.
        const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
        resize(screen != nullptr ? size.boundedTo(screen->availableGeometry().size()) : size);
    }
    const QVariantMap kept = settings.value(kColumnWidthsKey).toMap();
    QHash<QString, int> widths;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        bool ok = false;
        const int width = it.value().toInt(&ok);
        if (ok && width > 0) {
            widths.insert(it.key(), width);
        }
    }
    if (!widths.isEmpty()) {
        m_resultsGrid->setColumnWidths(widths);
    }
}

void SearchResultsDialog::hideEvent(QHideEvent* event) {
    QSettings settings;
    settings.setValue(kSizeKey, size());
    // The widths of columns this screen does not show (the inflected-form search's "Form of") stay.
    QVariantMap kept = settings.value(kColumnWidthsKey).toMap();
    const QHash<QString, int> widths = m_resultsGrid->setWidths();
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        kept.insert(it.key(), it.value());
    }
    settings.setValue(kColumnWidthsKey, kept);
    QDialog::hideEvent(event);
}

void SearchResultsDialog::onSaveWordClicked() {
    showMessages(m_results.saveWord(m_savedWords));
}

void SearchResultsDialog::onInflectClicked() {
    const InflectDecision decision = m_results.inflect();
    showMessages(decision.messages);
    if (decision.opens != InflectScreen::None) {
        openInflectionScreen(decision.opens);
    }
}

// The frequency map of the selected entry, for the entries Inflect would open a screen for.
void SearchResultsDialog::onFrequencyClicked() {
    const InflectDecision decision = m_results.inflect();
    showMessages(decision.messages);
    if (decision.opens != InflectScreen::None) {
        FrequencyDialog frequency(selectedEntry(), m_files, this);
        frequency.exec();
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
