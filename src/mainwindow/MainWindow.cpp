/*
 * Builds the main window. It holds a search row with a history completer, six search-type options,
 * the accent and include settings, a code legend and the saved-word panel. The SavedWordList is
 * made before the controls, because the panel is built over it, and it is loaded after them.
 * Search validates the text, records it in the history and runs SearchResultsDialog modally with
 * searchSettings(). Read a Text shows a ReaderWindow made once and kept. A checkable option, kept
 * in m_settings and offered in the context menu and a tray menu, lets SelectionWatcher send
 * selected words to lookUpWord, which shows them in a WordPopup made on first use.
 */
#include "mainwindow/MainWindow.h"
#include "widgets/CommandButton.h"
#include "widgets/GuardedConnect.h"

#include "core/TableModel.h"
#include "core/WordLength.h"
#include "lookup/LookupTexts.h"
#include "lookup/SearchResultsDialog.h"
#include "mainwindow/HelpDialog.h"
#include "mainwindow/MainWindowTexts.h"
#include "mainwindow/SelectionWatcher.h"
#include "pali/PaliLetters.h"
#include "pali/PaliText.h"
#include "reader/ReaderWindow.h"
#include "reader/WordPopup.h"
#include "saved/SavedWordList.h"
#include "saved/SavedWordsPanel.h"
#include "storage/Database.h"
#include "widgets/DataGrid.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PaliLineEdit.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QVBoxLayout>

namespace kelvara {

namespace {

// An option whose caption may hold CSX+ letters, shown in the Pali font.
QRadioButton* makeOption(const QString& csxCaption, const QString& name, QWidget* parent) {
    auto* option = new QRadioButton(toDisplay(csxCaption), parent);
    option->setObjectName(name);
    option->setFont(paliFont(kPaliOptionPointSize));
    return option;
}

} // namespace

// m_savedWords exists before buildControls because the saved-word panel is constructed from it.
MainWindow::MainWindow(const DataFiles& files, QWidget* parent) : QWidget(parent), m_files(files) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(texts::kMainCaption);
    setFont(uiFont());
    m_savedWords = new SavedWordList(m_files, this);
    buildControls();

    // Loading, in order: the saved-word grid's source, the selection flag and the highest saved
    // identifier; the placement; the word-class list.
    m_savedWords->load();
    placeWindow(this);
    fillIncludeList();

    m_searchBox->setFocus();
}

void MainWindow::buildLookUpOption() {
    // The watcher must exist before applyLookUpOption below, which switches it on or off.
    m_selectionWatcher = new SelectionWatcher(this);
    connectGuarded(m_selectionWatcher, &SelectionWatcher::wordSelected, this, &MainWindow::lookUpWord);
    m_lookUpOption = new QAction(texts::kLookUpSelectedWords, this);
    m_lookUpOption->setObjectName(QStringLiteral("mnuLookUpSelection"));
    m_lookUpOption->setCheckable(true);
    // As it was left: applied, not written back.
    const bool kept = m_settings.value(texts::kLookUpSelectedWordsKey, false).toBool();
    m_lookUpOption->setChecked(kept);
    // setChecked runs before the toggled connection is made, so the stored value is applied here
    // by hand and is not written back.
    applyLookUpOption(kept);
    connect(m_lookUpOption, &QAction::toggled, this, [this](bool on) {
        applyLookUpOption(on);
        m_settings.setValue(texts::kLookUpSelectedWordsKey, on);
    });
    addAction(m_lookUpOption);
    // With ActionsContextMenu, right-clicking the window shows the option added just above.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // The tray menu holds the same action object, so checking it in either menu changes one shared
    // state and one stored setting.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        auto* menu = new QMenu(this);
        menu->addAction(m_lookUpOption);
        QAction* show = menu->addAction(texts::kShowMainWindow);
        connect(show, &QAction::triggered, this, [this] {
            showNormal();
            raise();
            activateWindow();
        });
        QIcon icon = QIcon::fromTheme(QStringLiteral("kelvara"));
        // If the icon theme has no kelvara icon, the style's standard icon is used instead.
        if (icon.isNull()) {
            icon = style()->standardIcon(QStyle::SP_FileDialogContentsView);
        }
        m_trayIcon = new QSystemTrayIcon(icon, this);
        m_trayIcon->setObjectName(QStringLiteral("trayKelvara"));
        m_trayIcon->setToolTip(texts::kProgramName);
        m_trayIcon->setContextMenu(menu);
        m_trayIcon->show();
    }
}

// QAction emits toggled only when the state actually changes, so passing the value the option
// already has does nothing.
void MainWindow::setLookUpSelectedWords(bool on) {
    // The option's own toggle applies and keeps it.
    m_lookUpOption->setChecked(on);
}

void MainWindow::applyLookUpOption(bool on) {
    m_selectionWatcher->setEnabled(on);
    // The popup is preloaded only when the option is turned on.
    if (on) {
        // The first selected word then opens without waiting for the dictionary's words.
        popup().preload();
    }
}

bool MainWindow::looksUpSelectedWords() const {
    return m_selectionWatcher->isEnabled();
}

// The popup is created on first use and kept, so later calls return the same one.
WordPopup& MainWindow::popup() {
    if (m_popup.isNull()) {
        m_popup = new WordPopup(m_files, savedWords(), this);
    }
    return *m_popup;
}

// The word is trimmed first, so " dhamma " is looked up as "dhamma". A blank word is dropped
// without any message, a word refused by wordLengthRefusal shows that refusal, and any other word
// opens at the mouse pointer.
void MainWindow::lookUpWord(const QString& word) {
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    if (const Messages refused = wordLengthRefusal(trimmed); !refused.isEmpty()) {
        showMessages(refused);
        return;
    }
    popup().showWord(trimmed, QCursor::pos());
}

// Returns null until popup() has been called for the first time.
WordPopup* MainWindow::wordPopup() const {
    return m_popup.data();
}

void MainWindow::lookUpSelection() {
    // Nothing happens when no Pali word can be taken from the current selection.
    const QString word = paliWordOfSelection(SelectionWatcher::currentSelection());
    if (!word.isEmpty()) {
        lookUpWord(word);
    }
}

void MainWindow::readTextFile(const QString& path) {
    // The reader window is made or brought forward first; the text is analysed only when
    // openTextFile reports success.
    onReadTextClicked();
    if (m_readDialog->openTextFile(path)) {
        m_readDialog->analyse();
    }
}

void MainWindow::keepReaderText() {
    // Does nothing if the reader window has never been opened.
    if (!m_readDialog.isNull()) {
        m_readDialog->keepText();
    }
}

// The order matters: the tab orders need every control, including the panel's, and
// buildLookUpOption comes last.
void MainWindow::buildControls() {
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(buildSearchRow());

    // Settings band: search type | accents above include | code legend.
    auto* band = new QHBoxLayout;
    band->addWidget(buildSearchTypeFrame());
    band->addLayout(buildAccentsAndInclude());
    band->addWidget(buildCodeLegend(), 1);
    mainLayout->addLayout(band);

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("linSaved"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    mainLayout->addWidget(rule);

    // Saved-word area: label and buttons on one line, the grid below across the window.
    m_savedPanel = new SavedWordsPanel(*m_savedWords, this);
    m_savedWords->model().setObjectName(QStringLiteral("adoSaved"));
    mainLayout->addWidget(m_savedPanel, 1);

    setTabOrders();
    connectGuarded(m_searchButton, &QPushButton::clicked, this, &MainWindow::onSearchClicked);
    connectGuarded(m_readTextButton, &QPushButton::clicked, this, &MainWindow::onReadTextClicked);
    connectGuarded(m_helpButton, &QPushButton::clicked, this, &MainWindow::onHelpClicked);
    connectGuarded(m_closeButton, &QPushButton::clicked, this, &MainWindow::onCloseClicked);
    // Only the Meaning option is connected, because its toggled signal fires both when it is
    // turned on and when it is turned off, which covers every change to or from a search by
    // meaning.
    connect(m_meaningOption, &QRadioButton::toggled, this, &MainWindow::onSearchTypeChanged);
    buildLookUpOption();

    // The window keeps the size its controls need, so it offers no Maximize button.
    mainLayout->activate();
    setFixedSize(sizeHint());
    // The flags list title, system menu, minimize and close buttons, and leave out Maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

QHBoxLayout* MainWindow::buildSearchRow() {
    // Top row: label, search box, Search, Read a Text, Help / About, Close. The box is made first so
    // that it leads the tab order.
    auto* topRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(texts::kSearchLabel, this);
    searchLabel->setObjectName(QStringLiteral("lblSearchString"));
    QFont bold = searchLabel->font();
    bold.setBold(true);
    searchLabel->setFont(bold);
    m_searchBox = new PaliLineEdit(this);
    m_searchBox->setObjectName(QStringLiteral("txtSearchString"));
    m_searchBox->setFont(paliFont(kPaliSearchPointSize));
    m_searchBox->setMinimumWidth(260);
    // The last searches, offered as the box is typed in.
    m_completions = new QStringListModel(m_history.texts(), this);
    auto* completer = new QCompleter(m_completions, this);
    completer->setObjectName(QStringLiteral("cmpSearchHistory"));
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_searchBox->setCompleter(completer);
    m_searchButton = makeCommandButton(texts::kSearchButton, QStringLiteral("cmdSearch"), this);
    m_readTextButton = makeCommandButton(texts::kReadTextButton, QStringLiteral("cmdReadText"), this);
    m_helpButton = makeCommandButton(texts::kHelpButton, QStringLiteral("cmdHelp"), this);
    m_closeButton = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
    topRow->addWidget(searchLabel);
    topRow->addWidget(m_searchBox, 1);
    topRow->addSpacing(8);
    topRow->addWidget(m_searchButton);
    topRow->addWidget(m_readTextButton);
    topRow->addWidget(m_helpButton);
    topRow->addWidget(m_closeButton);
    return topRow;
}

QGroupBox* MainWindow::buildSearchTypeFrame() {
    auto* searchType = new QGroupBox(texts::kSearchTypeGroup, this);
    searchType->setObjectName(QStringLiteral("fraSearchType"));
    auto* searchTypeLayout = new QVBoxLayout(searchType);
    m_exactOption = makeOption(texts::kOptExact, QStringLiteral("optExact"), searchType);
    m_frontOption = makeOption(texts::kOptFront, QStringLiteral("optFront"), searchType);
    m_endOption = makeOption(texts::kOptEnd, QStringLiteral("optEnd"), searchType);
    m_anywhereOption = makeOption(texts::kOptAnywhere, QStringLiteral("optAnywhere"), searchType);
    m_inflectedOption = makeOption(texts::kOptInflected, QStringLiteral("optInflected"), searchType);
    m_meaningOption = makeOption(texts::kOptMeaning, QStringLiteral("optMeaning"), searchType);
    // All six options share one group box, so Qt's auto-exclusion keeps exactly one of them
    // checked, starting with Front.
    for (QRadioButton* option :
         {m_exactOption, m_frontOption, m_endOption, m_anywhereOption, m_inflectedOption, m_meaningOption}) {
        searchTypeLayout->addWidget(option);
    }
    searchTypeLayout->addStretch();
    m_frontOption->setChecked(true);
    return searchType;
}

QVBoxLayout* MainWindow::buildAccentsAndInclude() {
    auto* middle = new QVBoxLayout;
    auto* accents = new QGroupBox(texts::kAccentsGroup, this);
    accents->setObjectName(QStringLiteral("fraAccents"));
    auto* accentsLayout = new QVBoxLayout(accents);
    m_useAccentsOption = makeOption(texts::kOptUseAccents, QStringLiteral("optUseAccents"), accents);
    m_ignoreAccentsOption = makeOption(texts::kOptIgnoreAccents, QStringLiteral("optIgnoreAccents"), accents);
    accentsLayout->addWidget(m_useAccentsOption);
    accentsLayout->addWidget(m_ignoreAccentsOption);
    m_useAccentsOption->setChecked(true);
    middle->addWidget(accents);
    auto* include = new QGroupBox(texts::kIncludeGroup, this);
    include->setObjectName(QStringLiteral("fraInclude"));
    auto* includeLayout = new QVBoxLayout(include);
    m_includeList = new QComboBox(include);
    m_includeList->setObjectName(QStringLiteral("lstIncludeWords"));
    m_includeList->setEditable(true);
    // Typed text is used as it stands; it never becomes a new entry of the list.
    m_includeList->setInsertPolicy(QComboBox::NoInsert);
    includeLayout->addWidget(m_includeList);
    middle->addWidget(include);
    middle->addStretch();
    return middle;
}

QGroupBox* MainWindow::buildCodeLegend() {
    auto* legend = new QGroupBox(this);
    legend->setObjectName(QStringLiteral("fraCodes"));
    auto* legendLayout = new QGridLayout(legend);
    auto* legendIntro = new QLabel(texts::kLegendIntro, legend);
    legendIntro->setObjectName(QStringLiteral("lblCodes"));
    legendIntro->setWordWrap(true);
    legendLayout->addWidget(legendIntro, 0, 0, 1, static_cast<int>(texts::kLegendColumns.size()));
    for (int column = 0; column < texts::kLegendColumns.size(); ++column) {
        const QList<int>& letters = texts::kLegendColumns[column];
        for (int row = 0; row < letters.size(); ++row) {
            const PaliLetter& letter = kPaliLetters[letters[row]];
            const QString csx =
                QString(letter.csx) + texts::kLegendSeparator + QLatin1StringView(letter.code);
            auto* label = new QLabel(toDisplay(csx), legend);
            label->setObjectName(QStringLiteral("lblCode") + QString::number(letters[row] + 1));
            label->setTextFormat(Qt::PlainText);
            label->setFont(paliFont(kPaliLegendPointSize));
            legendLayout->addWidget(label, row + 1, column);
        }
    }
    legendLayout->setRowStretch(legendLayout->rowCount(), 1);
    return legend;
}

void MainWindow::setTabOrders() {
    setTabOrder(m_searchBox, m_searchButton);
    setTabOrder(m_searchButton, m_readTextButton);
    setTabOrder(m_readTextButton, m_helpButton);
    setTabOrder(m_helpButton, m_closeButton);
    setTabOrder(m_closeButton, m_exactOption);
    setTabOrder(m_exactOption, m_frontOption);
    setTabOrder(m_frontOption, m_endOption);
    setTabOrder(m_endOption, m_anywhereOption);
    setTabOrder(m_anywhereOption, m_inflectedOption);
    setTabOrder(m_inflectedOption, m_meaningOption);
    setTabOrder(m_meaningOption, m_useAccentsOption);
    setTabOrder(m_useAccentsOption, m_ignoreAccentsOption);
    setTabOrder(m_ignoreAccentsOption, m_includeList);
    // The saved-word area's controls come last; the panel keeps them to itself, so they are found
    // by their names.
    QWidget* previous = m_includeList;
    for (const char* name :
         {"cmdExport", "cmdImport", "cmdExportCards", "cmdDeleteRow", "cmdDeleteList", "dgdSaved"}) {
        // Each named control is looked up in the panel and chained after the one before, starting
        // from the include list.
        QWidget* next = m_savedPanel->findChild<QWidget*>(QString::fromLatin1(name));
        setTabOrder(previous, next);
        previous = next;
    }
}

void MainWindow::fillIncludeList() {
    m_includeList->addItems(texts::kIncludeEntries);
    m_includeList->setCurrentIndex(0);
    m_includeList->setEditText(texts::kIncludeEntries.first());
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Coming back from another screen: the saved row must be chosen again.
        m_savedWords->activated();
    }
    QWidget::changeEvent(event);
}

QString MainWindow::searchText() const {
    return m_searchBox->csxText();
}

// The options are tested in order, and Anywhere is returned when none of the others is checked.
SearchType MainWindow::searchType() const {
    if (m_exactOption->isChecked()) {
        return SearchType::Exact;
    }
    if (m_frontOption->isChecked()) {
        return SearchType::Front;
    }
    if (m_endOption->isChecked()) {
        return SearchType::End;
    }
    if (m_inflectedOption->isChecked()) {
        return SearchType::InflectedForm;
    }
    if (m_meaningOption->isChecked()) {
        return SearchType::Meaning;
    }
    return SearchType::Anywhere;
}

bool MainWindow::ignoreAccents() const {
    return m_ignoreAccentsOption->isChecked();
}

QString MainWindow::includeText() const {
    return m_includeList->currentText();
}

SearchSettings MainWindow::searchSettings() const {
    // The search by meaning takes the English as the box shows it (Unicode), not as CSX+.
    const SearchType type = searchType();
    // Every other type takes the CSX+ text; include text and the accent choice are read the same
    // way for all types.
    return {type == SearchType::Meaning ? m_searchBox->text() : searchText(), type, ignoreAccents(),
            includeText()};
}

void MainWindow::onSearchClicked() {
    // The text is not trimmed: spaces alone are a search.
    const QString text = m_searchBox->csxText();
    // An empty text is refused outright; otherwise the length check depends on the type:
    // meaningLengthRefusal for a search by meaning, wordLengthRefusal for all others.
    const Messages refused = text.isEmpty() ? Messages{{texts::kEmptySearchText, texts::kEmptySearchTitle}}
                             : searchType() == SearchType::Meaning ? meaningLengthRefusal(text)
                                                                   : wordLengthRefusal(text);
    if (!refused.isEmpty()) {
        showMessages(refused);
        m_searchBox->setFocus();
        return;
    }
    // The history keeps the text as the box shows it, not its CSX+ form, and the completer's list
    // is then refreshed from it.
    m_history.add(m_searchBox->text());
    m_completions->setStringList(m_history.texts());
    openSearchResults();
}

void MainWindow::openSearchResults() {
    // The signal goes out before the results dialog is built; the dialog lives on the stack and
    // runs modally until it closes.
    emit searchRequested();
    SearchResultsDialog results(searchSettings(), savedWords(), m_files, this);
    showModalScreen(results);
}

int MainWindow::showModalScreen(QDialog& screen) {
    const int result = screen.exec();
    activateWindow();
    return result;
}

void MainWindow::onReadTextClicked() {
    // Not modal: the window stays open beside this one, with its text and its analysis.
    if (m_readDialog.isNull()) {
        // Made once with this window as its parent and kept afterwards, so it keeps its text
        // between openings.
        m_readDialog = new ReaderWindow(m_files, savedWords(), this);
    }
    m_readDialog->show();
    m_readDialog->raise();
    m_readDialog->activateWindow();
}

void MainWindow::onSearchTypeChanged() {
    // English is typed as it stands: "vacuum" must not become vacūm.
    m_searchBox->setComposing(!m_meaningOption->isChecked());
}

void MainWindow::onHelpClicked() {
    // The help screen uses the default manual folder given by userManualFolder().
    HelpDialog help(this);
    showModalScreen(help);
}

void MainWindow::onCloseClicked() {
    // Every window closes; with the last one gone the program ends.
    QApplication::closeAllWindows();
}

} // namespace kelvara
