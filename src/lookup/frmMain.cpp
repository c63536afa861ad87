/*
 * Builds the main search window and loads its starting state. buildControls makes every control
 * and layout, and the constructor then sets the saved-word grid's source, clears the saved-row
 * flag, reads the highest saved identifier, places the window and fills the include list. Search
 * checks only that the CSX+ text is not empty, then emits searchRequested; the results screen
 * reads the settings back through searchText, searchType, ignoreAccents and includeText. The
 * grid's columns are laid out again on each model reset and each resize of its viewport. Each time
 * the window becomes active again, the saved-row flag is cleared, including after a modal screen
 * run through showModalScreen.
 */
#include "lookup/frmMain.h"

#include "data/Database.h"
#include "data/TableModel.h"
#include "lookup/LookupTexts.h"
#include "lookup/MessageBoxes.h"
#include "lookup/PaliLineEdit.h"
#include "lookup/ScreenFonts.h"
#include "lookup/ScreenPlacement.h"
#include "lookup/frmHelp.h"
#include "pali/PaliLetters.h"
#include "pali/PaliText.h"
#include "saved/SavedWordStore.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kelvara {

namespace {

// Least height of the saved-word grid, so that a dozen rows show at once.
constexpr int kSavedGridMinHeight = 260;

// Each of the window's buttons is made here, so each gets its object name and has both the default
// and auto-default flags off.
QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // No default button on this window: Enter in the search box starts nothing.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// An option whose caption may hold CSX+ letters, shown in the Pali font.
QRadioButton* makeOption(const QString& csxCaption, const QString& name, QWidget* parent) {
    // The caption goes through toDisplay before it is set, and the option takes the Pali font at
    // kPaliOptionPointSize, so that CSX+ letters in it are drawn in that font.
    auto* option = new QRadioButton(toDisplay(csxCaption), parent);
    option->setObjectName(name);
    option->setFont(paliFont(kPaliOptionPointSize));
    return option;
}

} // namespace

// buildControls must run first: the loading steps below use adoSaved, dgdSaved, lstIncludeWords
// and txtSearchString, which it creates.
frmMain::frmMain(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(texts::kMainCaption);
    setFont(uiFont());
    buildControls();

    // Loading, in order: the saved-word grid's source, the selection flag, the highest saved
    // identifier, the placement, the word-class list.
    adoSaved->setSource(kAncillaryFile, texts::kSavedTable);
    // The columns are laid out here directly as well, not only through the modelReset connection
    // made in buildControls.
    layOutSavedColumns();
    blnSavedRowSelected = false;
    // The starting point for new SavedWordIDs; being a qint16, it can hold values up to 32767.
    intMaxSavedID = readMaxSavedID();
    placeWindow(this);
    fillIncludeList();

    // Focus goes to the search box, so typing can begin as soon as the window shows.
    txtSearchString->setFocus();
}

// Controls are created and placed, then the tab order and the connections are set. The fixed size
// is taken last, once every control is in the layout.
void frmMain::buildControls() {
    auto* mainLayout = new QVBoxLayout(this);

    // Top row: label, search box, Search, Help / About, Close. The box is made first so that it
    // leads the tab order.
    auto* topRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(texts::kSearchLabel, this);
    searchLabel->setObjectName(QStringLiteral("lblSearchString"));
    QFont bold = searchLabel->font();
    bold.setBold(true);
    searchLabel->setFont(bold);
    txtSearchString = new PaliLineEdit(this);
    txtSearchString->setObjectName(QStringLiteral("txtSearchString"));
    // The box uses the Pali font at its own search size, and it is never narrower than 260 pixels.
    txtSearchString->setFont(paliFont(kPaliSearchPointSize));
    txtSearchString->setMinimumWidth(260);
    cmdSearch = makeButton(texts::kSearchButton, QStringLiteral("cmdSearch"), this);
    cmdHelp = makeButton(texts::kHelpButton, QStringLiteral("cmdHelp"), this);
    cmdClose = makeButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
    topRow->addWidget(searchLabel);
    topRow->addWidget(txtSearchString, 1);
    topRow->addSpacing(8);
    topRow->addWidget(cmdSearch);
    topRow->addWidget(cmdHelp);
    topRow->addWidget(cmdClose);
    mainLayout->addLayout(topRow);

    // Settings band: search type | accents above include | code legend.
    auto* band = new QHBoxLayout;
    auto* searchType = new QGroupBox(texts::kSearchTypeGroup, this);
    searchType->setObjectName(QStringLiteral("fraSearchType"));
    auto* searchTypeLayout = new QVBoxLayout(searchType);
    // All four options share the searchType group box as their parent, so Qt's auto-exclusion lets
    // only one of them be checked, apart from the accent options in their own group.
    optExact = makeOption(texts::kOptExact, QStringLiteral("optExact"), searchType);
    optFront = makeOption(texts::kOptFront, QStringLiteral("optFront"), searchType);
    optEnd = makeOption(texts::kOptEnd, QStringLiteral("optEnd"), searchType);
    optAnywhere = makeOption(texts::kOptAnywhere, QStringLiteral("optAnywhere"), searchType);
    for (QRadioButton* option : {optExact, optFront, optEnd, optAnywhere}) {
        searchTypeLayout->addWidget(option);
    }
    searchTypeLayout->addStretch();
    // Front is the option that starts checked, matching the default type in SearchSettings.
    optFront->setChecked(true);
    band->addWidget(searchType);

    auto* middle = new QVBoxLayout;
    auto* accents = new QGroupBox(texts::kAccentsGroup, this);
    accents->setObjectName(QStringLiteral("fraAccents"));
    auto* accentsLayout = new QVBoxLayout(accents);
    optUseAccents = makeOption(texts::kOptUseAccents, QStringLiteral("optUseAccents"), accents);
    optIgnoreAccents = makeOption(texts::kOptIgnoreAccents, QStringLiteral("optIgnoreAccents"), accents);
    accentsLayout->addWidget(optUseAccents);
    accentsLayout->addWidget(optIgnoreAccents);
    // Use Accents starts checked, so ignoreAccents() returns false until the user changes it.
    optUseAccents->setChecked(true);
    middle->addWidget(accents);
    auto* include = new QGroupBox(texts::kIncludeGroup, this);
    include->setObjectName(QStringLiteral("fraInclude"));
    auto* includeLayout = new QVBoxLayout(include);
    lstIncludeWords = new QComboBox(include);
    lstIncludeWords->setObjectName(QStringLiteral("lstIncludeWords"));
    // Being editable, the combo's currentText gives either a picked entry or whatever has been
    // typed.
    lstIncludeWords->setEditable(true);
    // Typed text is used as it stands; it never becomes a new entry of the list.
    lstIncludeWords->setInsertPolicy(QComboBox::NoInsert);
    includeLayout->addWidget(lstIncludeWords);
    middle->addWidget(include);
    middle->addStretch();
    band->addLayout(middle);

    auto* legend = new QGroupBox(this);
    legend->setObjectName(QStringLiteral("fraCodes"));
    auto* legendLayout = new QGridLayout(legend);
    auto* legendIntro = new QLabel(texts::kLegendIntro, legend);
    legendIntro->setObjectName(QStringLiteral("lblCodes"));
    legendIntro->setWordWrap(true);
    // The intro label spans row 0 across every legend column; the letter labels start at row 1.
    legendLayout->addWidget(legendIntro, 0, 0, 1, static_cast<int>(texts::kLegendColumns.size()));
    for (int column = 0; column < texts::kLegendColumns.size(); ++column) {
        const QList<int>& letters = texts::kLegendColumns[column];
        for (int row = 0; row < letters.size(); ++row) {
            // Each entry of a legend column is an index into kPaliLetters, and the label shows
            // that letter's csx, then kLegendSeparator, then its code.
            const PaliLetter& letter = kPaliLetters[letters[row]];
            const QString csx =
                QString(letter.csx) + texts::kLegendSeparator + QLatin1StringView(letter.code);
            auto* label = new QLabel(toDisplay(csx), legend);
            // The name counts from one: the letter at index 4 becomes lblCode5.
            label->setObjectName(QStringLiteral("lblCode") + QString::number(letters[row] + 1));
            // Plain text, so the displayed letters are never read as rich text.
            label->setTextFormat(Qt::PlainText);
            label->setFont(paliFont(kPaliLegendPointSize));
            legendLayout->addWidget(label, row + 1, column);
        }
    }
    // rowCount() is one past the last filled row, so the stretch goes to a new empty row below the
    // labels and keeps shorter columns packed at the top.
    legendLayout->setRowStretch(legendLayout->rowCount(), 1);
    // Stretch factor 1, so any extra width in the band goes to the legend rather than to the
    // option groups.
    band->addWidget(legend, 1);
    mainLayout->addLayout(band);

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("linSaved"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    mainLayout->addWidget(rule);

    // Saved-word area: label and buttons on one line, the grid below across the window.
    auto* savedRow = new QHBoxLayout;
    lblSavedWords = new QLabel(texts::kSavedWordsLabel, this);
    lblSavedWords->setObjectName(QStringLiteral("lblSavedWords"));
    QFont italic = uiFont(kSavedWordsLabelPointSize);
    italic.setItalic(true);
    lblSavedWords->setFont(italic);
    cmdExport = makeButton(texts::kExportButton, QStringLiteral("cmdExport"), this);
    cmdDeleteRow = makeButton(texts::kDeleteRowButton, QStringLiteral("cmdDeleteRow"), this);
    cmdDeleteList = makeButton(texts::kDeleteListButton, QStringLiteral("cmdDeleteList"), this);
    savedRow->addWidget(lblSavedWords);
    savedRow->addStretch();
    savedRow->addWidget(cmdExport);
    savedRow->addWidget(cmdDeleteRow);
    savedRow->addWidget(cmdDeleteList);
    mainLayout->addLayout(savedRow);

    adoSaved = new TableModel(this);
    adoSaved->setObjectName(QStringLiteral("adoSaved"));
    dgdSaved = new QTableView(this);
    dgdSaved->setObjectName(QStringLiteral("dgdSaved"));
    dgdSaved->setModel(adoSaved);
    dgdSaved->setFont(paliFont(kPaliSavedGridPointSize));
    dgdSaved->horizontalHeader()->setFont(uiFont());
    dgdSaved->horizontalHeader()->setHighlightSections(false);
    dgdSaved->verticalHeader()->hide();
    // Each row is the Pali font's line height plus 6 pixels.
    dgdSaved->verticalHeader()->setDefaultSectionSize(dgdSaved->fontMetrics().height() + 6);
    // Whole rows are selected, one at a time, and no cell can be edited from the grid.
    dgdSaved->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgdSaved->setSelectionMode(QAbstractItemView::SingleSelection);
    dgdSaved->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The horizontal scroll bar is not needed: the widths set by layOutSavedColumns add up to
    // exactly the viewport's width.
    dgdSaved->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dgdSaved->setMinimumHeight(kSavedGridMinHeight);
    // The filter sends each resize of the viewport to eventFilter, which shares the new width out
    // among the columns again.
    dgdSaved->viewport()->installEventFilter(this);
    // Lay the columns out again whenever the source is read anew.
    connect(adoSaved, &QAbstractItemModel::modelReset, this, &frmMain::layOutSavedColumns);
    // Stretch factor 1, so the grid takes the window's spare height.
    mainLayout->addWidget(dgdSaved, 1);

    // The tab order is set link by link, from the search box through the options to the saved-word
    // buttons and the grid.
    setTabOrder(txtSearchString, cmdSearch);
    setTabOrder(cmdSearch, cmdHelp);
    setTabOrder(cmdHelp, cmdClose);
    setTabOrder(cmdClose, optExact);
    setTabOrder(optExact, optFront);
    setTabOrder(optFront, optEnd);
    setTabOrder(optEnd, optAnywhere);
    setTabOrder(optAnywhere, optUseAccents);
    setTabOrder(optUseAccents, optIgnoreAccents);
    setTabOrder(optIgnoreAccents, lstIncludeWords);
    setTabOrder(lstIncludeWords, cmdExport);
    setTabOrder(cmdExport, cmdDeleteRow);
    setTabOrder(cmdDeleteRow, cmdDeleteList);
    setTabOrder(cmdDeleteList, dgdSaved);

    connect(cmdSearch, &QPushButton::clicked, this, &frmMain::cmdSearch_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmMain::cmdClose_Click);

    // The window keeps the size its controls need; it does not rearrange when resized.
    mainLayout->activate();
    // activate() runs first so that sizeHint() counts every control; the window is then fixed at
    // that size.
    setFixedSize(sizeHint());
}

// kIncludeEntries must not be empty, because first() is called on it. setEditText puts the first
// entry into the editable field as well as selecting it.
void frmMain::fillIncludeList() {
    lstIncludeWords->addItems(texts::kIncludeEntries);
    lstIncludeWords->setCurrentIndex(0);
    lstIncludeWords->setEditText(texts::kIncludeEntries.first());
}

// Where a header's name sits in kSavedVisibleColumns picks its share: place 0 and 2 a fifth each,
// place 1 a twenty-fifth, place 3 the rest. With a 1000-pixel viewport this gives 200, 40, 200 and
// 560; with 999, integer division gives 199, 39, 199 and 562.
void frmMain::layOutSavedColumns() {
    const int columns = adoSaved->columnCount();
    const int width = dgdSaved->viewport()->width();
    // Shares of the grid's width: Pali a fifth, Defn a twenty-fifth, Grammar a fifth, Meaning the rest.
    const int pali = width / 5;
    const int defn = width / 25;
    const int grammar = width / 5;
    const int meaning = std::max(width - pali - defn - grammar, 0);
    for (int column = 0; column < columns; ++column) {
        const QString name = adoSaved->headerData(column, Qt::Horizontal).toString();
        const int shown = texts::kSavedVisibleColumns.indexOf(name);
        // A name missing from the list gives -1, so that column is hidden. Its width is left as it
        // was, through the default case.
        dgdSaved->setColumnHidden(column, shown < 0);
        switch (shown) {
        case 0:
            dgdSaved->setColumnWidth(column, pali);
            break;
        case 1:
            dgdSaved->setColumnWidth(column, defn);
            break;
        case 2:
            dgdSaved->setColumnWidth(column, grammar);
            break;
        case 3:
            dgdSaved->setColumnWidth(column, meaning);
            break;
        default:
            break;
        }
    }
}

// Only resizes of the grid's viewport are acted on. The base result is returned, so the event
// still reaches the viewport.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dgdSaved->viewport() && event->type() == QEvent::Resize) {
        layOutSavedColumns();
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::changeEvent(QEvent* event) {
    // ActivationChange comes both when the window gains activation and when it loses it;
    // isActiveWindow() keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Coming back from another screen: the saved row must be chosen again.
        blnSavedRowSelected = false;
    }
    QWidget::changeEvent(event);
}

QString frmMain::searchText() const {
    return txtSearchString->csxText();
}

// The options are tested in order, and Anywhere is returned when none of the first three is
// checked.
frmMain::SearchType frmMain::searchType() const {
    if (optExact->isChecked()) {
        return SearchType::Exact;
    }
    if (optFront->isChecked()) {
        return SearchType::Front;
    }
    if (optEnd->isChecked()) {
        return SearchType::End;
    }
    return SearchType::Anywhere;
}

bool frmMain::ignoreAccents() const {
    return optIgnoreAccents->isChecked();
}

QString frmMain::includeText() const {
    return lstIncludeWords->currentText();
}

void frmMain::cmdSearch_Click() {
    // The text is not trimmed: spaces alone are a search.
    if (txtSearchString->csxText().isEmpty()) {
        // The message is shown, then focus goes back to the search box, and no signal is emitted.
        showMessage({texts::kEmptySearchText, texts::kEmptySearchTitle});
        txtSearchString->setFocus();
        return;
    }
    openSearchResults();
}

void frmMain::openSearchResults() {
    emit searchRequested();
}

// exec() blocks until the screen closes. activateWindow() then brings activation back here, which
// also makes changeEvent clear the saved-row flag.
int frmMain::showModalScreen(QDialog& screen) {
    const int result = screen.exec();
    activateWindow();
    return result;
}

void frmMain::cmdHelp_Click() {
    // The help screen lives on the stack and is destroyed as soon as it has been shown and closed.
    frmHelp help(this);
    showModalScreen(help);
}

void frmMain::cmdClose_Click() {
    // Every window closes; with the last one gone the program ends.
    QApplication::closeAllWindows();
}

} // namespace kelvara
