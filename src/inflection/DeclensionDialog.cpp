#include "inflection/DeclensionDialog.h"

#include "inflection/CanonCountNotes.h"
#include "inflection/NounTexts.h"
#include "pali/PaliText.h"
#include "usage/UsageDialog.h"
#include "widgets/CommandButton.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OneLineList.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kelvara {

namespace {

constexpr qreal kPaliPointSize = 11.25;
constexpr int kListWidth = 170;

QLineEdit* makePaliBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(paliFont(kPaliPointSize));
    return box;
}

} // namespace

DeclensionDialog::DeclensionDialog(const DictionaryEntry& entry, SavedWordList& savedWords, const DataFiles& files,
                                 QWidget* parent)
    : QDialog(parent), m_savedWords(savedWords), m_files(files) {
    setObjectName(QStringLiteral("frmInflectNoun"));
    setWindowTitle(texts::kNounCaption);
    setFont(uiFont());
    setModal(true);
    buildControls();

    // Loading: the entry, its roles and the first role's declension, every message shown before
    // the screen appears.
    blnLoading = true;
    txtRoot->setText(toDisplay(entry[DictionaryEntry::Pali].toString()));
    const bool participle = entry[DictionaryEntry::InflectGroup].toString() == QLatin1StringView("P");
    lblParentVerb->setVisible(participle);
    txtParentVerb->setVisible(participle);
    if (participle) {
        txtParentVerb->setText(toDisplay(entry[DictionaryEntry::BaseWord].toString()));
    }
    blnFilling = true;
    const Messages messages = m_declension.load(entry);
    lstRole->setForms(m_declension.lstRole());
    if (lstRole->count() > 0) {
        lstRole->setCurrentRow(0);
    }
    showDeclension();
    blnFilling = false;
    blnLoading = false;
    adjustSize();
    placeWindow(this);
    showMessages(messages);
}

void DeclensionDialog::buildControls() {
    auto* layout = new QVBoxLayout(this);
    // The screen keeps the size its lists need: enlarging it would only drift them from their labels.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* top = new QHBoxLayout;
    auto* rootLabel = new QLabel(texts::kDeclensionOfRoot, this);
    txtRoot = makePaliBox(QStringLiteral("txtRoot"), this);
    cmdCheckUsage = makeCommandButton(texts::kCheckUsageButton, QStringLiteral("cmdCheckUsage"), this);
    cmdSaveWord = makeCommandButton(texts::kSaveWordButton, QStringLiteral("cmdSaveWord"), this);
    cmdClose = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
    top->addWidget(rootLabel);
    top->addWidget(txtRoot, 1);
    top->addSpacing(16);
    top->addWidget(cmdCheckUsage);
    top->addWidget(cmdSaveWord);
    top->addWidget(cmdClose);
    layout->addLayout(top);

    auto* roleRow = new QHBoxLayout;
    roleRow->addWidget(new QLabel(texts::kInRole, this));
    lstRole = new OneLineList(kPaliPointSize, this);
    lstRole->setObjectName(QStringLiteral("lstRole"));
    lstRole->setMinimumWidth(320);
    roleRow->addWidget(lstRole, 1);
    lblParentVerb = new QLabel(texts::kParentVerb, this);
    lblParentVerb->setObjectName(QStringLiteral("lblParentVerb"));
    txtParentVerb = makePaliBox(QStringLiteral("txtParentVerb"), this);
    roleRow->addSpacing(16);
    roleRow->addWidget(lblParentVerb);
    roleRow->addWidget(txtParentVerb);
    layout->addLayout(roleRow);

    // Three columns of 16 lists: singular cases, a gap, plural cases.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(8);
    for (int gender = 0; gender < 3; ++gender) {
        auto* caption = new QLabel(kGenderCaptions[static_cast<size_t>(gender)], this);
        caption->setAlignment(Qt::AlignCenter);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        grid->addWidget(caption, 0, gender + 2);
    }
    for (int number = 0; number < 2; ++number) {
        const int firstRow = 1 + number * (kCaseCount + 1);
        auto* numberLabel = new QLabel(kNumberCaptions[static_cast<size_t>(number)], this);
        grid->addWidget(numberLabel, firstRow, 0, kCaseCount, 1, Qt::AlignVCenter);
        for (int grammaticalCase = 0; grammaticalCase < kCaseCount; ++grammaticalCase) {
            grid->addWidget(new QLabel(kCaseCaptions[static_cast<size_t>(grammaticalCase)], this),
                            firstRow + grammaticalCase, 1);
            for (int gender = 0; gender < 3; ++gender) {
                const int index = declinedListIndex(gender, number, grammaticalCase);
                auto* list = new OneLineList(kPaliPointSize, this);
                list->setObjectName(QStringLiteral("lstDeclined%1").arg(index));
                list->setFixedWidth(kListWidth);
                grid->addWidget(list, firstRow + grammaticalCase, gender + 2);
                lstDeclined[static_cast<size_t>(index)] = list;
                connectGuarded(list, &OneLineList::formChosen, this,
                               [this, index](int row) { lstDeclined_Click(index, row); });
            }
        }
    }
    grid->setRowMinimumHeight(1 + kCaseCount, 10);
    layout->addLayout(grid);

    auto* note = new QLabel(texts::kNounNote, this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    layout->addWidget(note);

    connectGuarded(lstRole, &OneLineList::formChosen, this, &DeclensionDialog::lstRole_Click);
    connectGuarded(cmdSaveWord, &QPushButton::clicked, this, &DeclensionDialog::cmdSaveWord_Click);
    connectGuarded(cmdCheckUsage, &QPushButton::clicked, this, &DeclensionDialog::cmdCheckUsage_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void DeclensionDialog::showDeclension() {
    for (int index = 0; index < kDeclinedListCount; ++index) {
        lstDeclined[static_cast<size_t>(index)]->setForms(
            m_declension.lstDeclined()[static_cast<size_t>(index)]);
    }
    showCanonCounts(QVector<OneLineList*>(lstDeclined.cbegin(), lstDeclined.cend()));
}

void DeclensionDialog::selectPlace(const FormPlace& place) {
    if (place.role < 0 || place.role >= lstRole->count() || place.list < 0 ||
        place.list >= kDeclinedListCount) {
        return;
    }
    if (place.role != lstRole->currentRow()) {
        blnLoading = true;
        {
            const QSignalBlocker quiet(lstRole);
            lstRole->setCurrentRow(place.role);
        }
        blnFilling = true;
        showMessages(m_declension.chooseRole(place.role));
        showDeclension();
        blnFilling = false;
        blnLoading = false;
    }
    m_declension.selectForm(place.list, place.row);
    if (m_declension.intSelectedList != place.list) {
        return;
    }
    {
        const QSignalBlocker quiet(lstDeclined[static_cast<size_t>(place.list)]);
        lstDeclined[static_cast<size_t>(place.list)]->setCurrentRow(place.row);
    }
    DeselectOtherLists();
}

void DeclensionDialog::lstRole_Click(int role) {
    if (blnLoading) {
        return;
    }
    blnFilling = true;
    const Messages messages = m_declension.chooseRole(role);
    if (m_declension.intSelectedList < 0) {
        showDeclension();
    }
    blnFilling = false;
    showMessages(messages);
}

void DeclensionDialog::lstDeclined_Click(int index, int row) {
    if (blnFilling || blnClearing) {
        return;
    }
    m_declension.selectForm(index, row);
    DeselectOtherLists();
}

void DeclensionDialog::DeselectOtherLists() {
    blnClearing = true;
    for (int index = 0; index < kDeclinedListCount; ++index) {
        if (index != m_declension.intSelectedList) {
            lstDeclined[static_cast<size_t>(index)]->clearSelectionQuietly();
        }
    }
    blnClearing = false;
}

void DeclensionDialog::cmdSaveWord_Click() {
    showMessages(m_declension.saveWord(m_savedWords));
}

void DeclensionDialog::cmdCheckUsage_Click() {
    const UsageRequest request = m_declension.checkUsage();
    if (!request.word) {
        showMessages(request.messages);
        return;
    }
    openCheckUsage(*request.word);
}

void DeclensionDialog::openCheckUsage(const QString& word) {
    UsageDialog usage(word, m_files, this);
    usage.exec();
}

} // namespace kelvara
