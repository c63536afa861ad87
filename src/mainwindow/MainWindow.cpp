#include "mainwindow/MainWindow.h"
#include "widgets/CommandButton.h"
#include "widgets/GuardedConnect.h"

#include "core/TableModel.h"
#include "core/WordLength.h"
#include "storage/Database.h"
#include "lookup/LookupTexts.h"
#include "mainwindow/HelpDialog.h"
#include "lookup/SearchResultsDialog.h"
#include "pali/PaliLetters.h"
#include "pali/PaliText.h"
#include "saved/SavedWordList.h"
#include "saved/SavedWordsPanel.h"
#include "widgets/DataGrid.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PaliLineEdit.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"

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

// An option whose caption may hold CSX+ letters, shown in the Pali font.
QRadioButton* makeOption(const QString& csxCaption, const QString& name, QWidget* parent) {
    auto* option = new QRadioButton(toDisplay(csxCaption), parent);
    option->setObjectName(name);
    option->setFont(paliFont(kPaliOptionPointSize));
    return option;
}

} // namespace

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

    txtSearchString->setFocus();
}

void MainWindow::buildControls() {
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
    txtSearchString->setFont(paliFont(kPaliSearchPointSize));
    txtSearchString->setMinimumWidth(260);
    cmdSearch = makeCommandButton(texts::kSearchButton, QStringLiteral("cmdSearch"), this);
    cmdHelp = makeCommandButton(texts::kHelpButton, QStringLiteral("cmdHelp"), this);
    cmdClose = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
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
    optExact = makeOption(texts::kOptExact, QStringLiteral("optExact"), searchType);
    optFront = makeOption(texts::kOptFront, QStringLiteral("optFront"), searchType);
    optEnd = makeOption(texts::kOptEnd, QStringLiteral("optEnd"), searchType);
    optAnywhere = makeOption(texts::kOptAnywhere, QStringLiteral("optAnywhere"), searchType);
    optInflected = makeOption(texts::kOptInflected, QStringLiteral("optInflected"), searchType);
    for (QRadioButton* option : {optExact, optFront, optEnd, optAnywhere, optInflected}) {
        searchTypeLayout->addWidget(option);
    }
    searchTypeLayout->addStretch();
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
    optUseAccents->setChecked(true);
    middle->addWidget(accents);
    auto* include = new QGroupBox(texts::kIncludeGroup, this);
    include->setObjectName(QStringLiteral("fraInclude"));
    auto* includeLayout = new QVBoxLayout(include);
    lstIncludeWords = new QComboBox(include);
    lstIncludeWords->setObjectName(QStringLiteral("lstIncludeWords"));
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
    band->addWidget(legend, 1);
    mainLayout->addLayout(band);

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("linSaved"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    mainLayout->addWidget(rule);

    // Saved-word area: label and buttons on one line, the grid below across the window.
    m_savedPanel = new SavedWordsPanel(*m_savedWords, this);
    lblSavedWords = m_savedPanel->findChild<QLabel*>(QStringLiteral("lblSavedWords"));
    cmdExport = m_savedPanel->findChild<QPushButton*>(QStringLiteral("cmdExport"));
    cmdExportCards = m_savedPanel->findChild<QPushButton*>(QStringLiteral("cmdExportCards"));
    cmdDeleteRow = m_savedPanel->findChild<QPushButton*>(QStringLiteral("cmdDeleteRow"));
    cmdDeleteList = m_savedPanel->findChild<QPushButton*>(QStringLiteral("cmdDeleteList"));
    dgdSaved = m_savedPanel->findChild<DataGrid*>(QStringLiteral("dgdSaved"));
    adoSaved = &m_savedWords->model();
    adoSaved->setObjectName(QStringLiteral("adoSaved"));
    mainLayout->addWidget(m_savedPanel, 1);

    setTabOrder(txtSearchString, cmdSearch);
    setTabOrder(cmdSearch, cmdHelp);
    setTabOrder(cmdHelp, cmdClose);
    setTabOrder(cmdClose, optExact);
    setTabOrder(optExact, optFront);
    setTabOrder(optFront, optEnd);
    setTabOrder(optEnd, optAnywhere);
    setTabOrder(optAnywhere, optInflected);
    setTabOrder(optInflected, optUseAccents);
    setTabOrder(optUseAccents, optIgnoreAccents);
    setTabOrder(optIgnoreAccents, lstIncludeWords);
    setTabOrder(lstIncludeWords, cmdExport);
    setTabOrder(cmdExport, cmdExportCards);
    setTabOrder(cmdExportCards, cmdDeleteRow);
    setTabOrder(cmdDeleteRow, cmdDeleteList);
    setTabOrder(cmdDeleteList, dgdSaved);

    connectGuarded(cmdSearch, &QPushButton::clicked, this, &MainWindow::cmdSearch_Click);
    connectGuarded(cmdHelp, &QPushButton::clicked, this, &MainWindow::cmdHelp_Click);
    connectGuarded(cmdClose, &QPushButton::clicked, this, &MainWindow::cmdClose_Click);

    // The window keeps the size its controls need, so it offers no Maximize button.
    mainLayout->activate();
    setFixedSize(sizeHint());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void MainWindow::fillIncludeList() {
    lstIncludeWords->addItems(texts::kIncludeEntries);
    lstIncludeWords->setCurrentIndex(0);
    lstIncludeWords->setEditText(texts::kIncludeEntries.first());
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Coming back from another screen: the saved row must be chosen again.
        m_savedWords->activated();
    }
    QWidget::changeEvent(event);
}

QString MainWindow::searchText() const {
    return txtSearchString->csxText();
}

SearchType MainWindow::searchType() const {
    if (optExact->isChecked()) {
        return SearchType::Exact;
    }
    if (optFront->isChecked()) {
        return SearchType::Front;
    }
    if (optEnd->isChecked()) {
        return SearchType::End;
    }
    if (optInflected->isChecked()) {
        return SearchType::InflectedForm;
    }
    return SearchType::Anywhere;
}

bool MainWindow::ignoreAccents() const {
    return optIgnoreAccents->isChecked();
}

QString MainWindow::includeText() const {
    return lstIncludeWords->currentText();
}

SearchSettings MainWindow::searchSettings() const {
    return {searchText(), searchType(), ignoreAccents(), includeText()};
}

void MainWindow::cmdSearch_Click() {
    // The text is not trimmed: spaces alone are a search.
    const QString text = txtSearchString->csxText();
    const Messages refused = text.isEmpty() ? Messages{{texts::kEmptySearchText, texts::kEmptySearchTitle}}
                                            : wordLengthRefusal(text);
    if (!refused.isEmpty()) {
        showMessages(refused);
        txtSearchString->setFocus();
        return;
    }
    openSearchResults();
}

void MainWindow::openSearchResults() {
    emit searchRequested();
    SearchResultsDialog results(searchSettings(), savedWords(), m_files, this);
    showModalScreen(results);
}

int MainWindow::showModalScreen(QDialog& screen) {
    const int result = screen.exec();
    activateWindow();
    return result;
}

void MainWindow::cmdHelp_Click() {
    HelpDialog help(this);
    showModalScreen(help);
}

void MainWindow::cmdClose_Click() {
    // Every window closes; with the last one gone the program ends.
    QApplication::closeAllWindows();
}

} // namespace kelvara
