#include "inflection/ConjugationDialog.h"

#include "inflection/CanonCountNotes.h"
#include "inflection/VerbTexts.h"
#include "usage/UsageDialog.h"
#include "widgets/CommandButton.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OneLineList.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kelvara {

namespace {

constexpr qreal kPaliPointSize = 11.25;
constexpr int kFiniteListWidth = 130;
constexpr int kPersonListWidth = 170;

QLabel* makeCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(false);
    return label;
}

// Shows `row` selected (or nothing for -1) without telling the screen.
void showSelection(OneLineList* list, int row) {
    const QSignalBlocker quiet(list);
    if (row < 0) {
        list->clearSelection();
    } else {
        list->setCurrentRow(row);
    }
}

} // namespace

ConjugationDialog::ConjugationDialog(const DictionaryEntry& entry, SavedWordList& savedWords, const DataFiles& files,
                                 QWidget* parent)
    : QDialog(parent), m_savedWords(savedWords), m_files(files) {
    setObjectName(QStringLiteral("frmInflectVerb"));
    setWindowTitle(texts::kVerbScreenCaption);
    setFont(uiFont());
    setModal(true);
    buildControls();

    // Loading: every list, the entry's own form selected and conjugated, then the window placed;
    // every message is shown before the screen appears.
    blnLoading = true;
    const Messages messages = m_paradigm.open(entry);
    showParadigm();
    showConjugation();
    // Every list's forms with their Canon totals, read at once.
    QVector<OneLineList*> lists(lstFinite.cbegin(), lstFinite.cend());
    lists += QVector<OneLineList*>(lstParticiple.cbegin(), lstParticiple.cend());
    lists.append(lstIndeterminate);
    lists += QVector<OneLineList*>(lstConjugated.cbegin(), lstConjugated.cend());
    showCanonCounts(lists);
    blnLoading = false;
    adjustSize();
    placeWindow(this, Centring::VerbScreen);
    showMessages(messages);
}

void ConjugationDialog::buildControls() {
    auto* layout = new QVBoxLayout(this);
    // The screen keeps the size its lists need: enlarging it would only drift them from their labels.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* top = new QHBoxLayout;
    cmdClose = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
    top->addStretch();
    top->addWidget(cmdClose);
    layout->addLayout(top);

    // Finite forms: Conjugate at the top left, voices across, tenses down.
    auto* finiteFrame = new QGroupBox(texts::kFiniteFrame, this);
    finiteFrame->setObjectName(QStringLiteral("fraFinite"));
    auto* finiteGrid = new QGridLayout(finiteFrame);
    cmdConjugate = makeCommandButton(texts::kConjugateButton, QStringLiteral("cmdConjugate"), finiteFrame);
    finiteGrid->addWidget(cmdConjugate, 0, 0);
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        finiteGrid->addWidget(makeCaption(texts::kVoiceCaptions[voice], finiteFrame), 0, voice + 1,
                              Qt::AlignHCenter);
    }
    for (int tense = 0; tense < kTenseCount; ++tense) {
        finiteGrid->addWidget(makeCaption(texts::kTenseCaptions[tense], finiteFrame), tense + 1, 0);
        for (int voice = 0; voice < kVoiceCount; ++voice) {
            const int index = kFiniteLists[tense][voice];
            auto* list = new OneLineList(kPaliPointSize, finiteFrame);
            list->setObjectName(QStringLiteral("lstFinite%1").arg(index));
            list->setFixedWidth(kFiniteListWidth);
            finiteGrid->addWidget(list, tense + 1, voice + 1);
            lstFinite[index] = list;
            connectGuarded(list, &OneLineList::formChosen, this,
                           [this, index](int row) { lstFinite_Click(index, row); });
        }
    }
    layout->addWidget(finiteFrame);

    // Participles: the same voice columns, participle types down; read only.
    auto* participleFrame = new QGroupBox(texts::kParticipleFrame, this);
    participleFrame->setObjectName(QStringLiteral("fraParticiple"));
    auto* participleGrid = new QGridLayout(participleFrame);
    participleGrid->setColumnMinimumWidth(0, cmdConjugate->sizeHint().width());
    for (int type = 0; type < kParticipleTypeCount; ++type) {
        participleGrid->addWidget(makeCaption(texts::kParticipleCaptions[type], participleFrame), type, 0);
        for (int voice = 0; voice < kVoiceCount; ++voice) {
            const int index = kParticipleLists[type][voice];
            auto* list = new OneLineList(kPaliPointSize, participleFrame);
            list->setObjectName(QStringLiteral("lstParticiple%1").arg(index));
            list->setFixedWidth(kFiniteListWidth);
            participleGrid->addWidget(list, type, voice + 1);
            lstParticiple[index] = list;
            // A click shows no lasting selection: these forms cannot be acted on here.
            connect(list, &OneLineList::formChosen, list, &OneLineList::clearSelectionQuietly);
        }
    }
    layout->addWidget(participleFrame);

    auto* bottom = new QHBoxLayout;
    auto* indeterminateFrame = new QGroupBox(texts::kIndeterminateFrame, this);
    indeterminateFrame->setObjectName(QStringLiteral("fraIndeterminate"));
    auto* indeterminateLayout = new QVBoxLayout(indeterminateFrame);
    lstIndeterminate = new OneLineList(kPaliPointSize, indeterminateFrame);
    lstIndeterminate->setObjectName(QStringLiteral("lstIndeterminate"));
    connect(lstIndeterminate, &OneLineList::formChosen, lstIndeterminate,
            &OneLineList::clearSelectionQuietly);
    indeterminateLayout->addWidget(lstIndeterminate);
    auto* indeterminateNote = new QLabel(texts::kIndeterminateNote, indeterminateFrame);
    indeterminateNote->setObjectName(QStringLiteral("lblIndeterminateNote"));
    indeterminateNote->setWordWrap(true);
    indeterminateLayout->addWidget(indeterminateNote);
    indeterminateLayout->addStretch();
    bottom->addWidget(indeterminateFrame, 1);

    // Conjugated forms: the caption, the persons by row and number by column, the two actions.
    auto* conjugatedFrame = new QGroupBox(texts::kConjugatedFrame, this);
    conjugatedFrame->setObjectName(QStringLiteral("fraConjugated"));
    auto* conjugatedLayout = new QVBoxLayout(conjugatedFrame);
    lblVerbConjugated = new QLabel(texts::kVerbConjugatedFirst, conjugatedFrame);
    lblVerbConjugated->setObjectName(QStringLiteral("lblVerbConjugated"));
    QFont bold = lblVerbConjugated->font();
    bold.setBold(true);
    lblVerbConjugated->setFont(bold);
    conjugatedLayout->addWidget(lblVerbConjugated);
    auto* personsAndButtons = new QHBoxLayout;
    auto* personGrid = new QGridLayout;
    for (int number = 0; number < 2; ++number) {
        personGrid->addWidget(makeCaption(texts::kNumberCaptions[number], conjugatedFrame), 0, number + 1,
                              Qt::AlignHCenter);
    }
    for (int person = 0; person < 3; ++person) {
        personGrid->addWidget(makeCaption(texts::kPersonRowCaptions[person], conjugatedFrame), person + 1, 0);
        for (int number = 0; number < 2; ++number) {
            const int index = kPersonLists[person][number];
            auto* list = new OneLineList(kPaliPointSize, conjugatedFrame);
            list->setObjectName(QStringLiteral("lstConjugated%1").arg(index));
            list->setFixedWidth(kPersonListWidth);
            personGrid->addWidget(list, person + 1, number + 1);
            lstConjugated[index] = list;
            connectGuarded(list, &OneLineList::formChosen, this,
                           [this, index](int row) { lstConjugated_Click(index, row); });
        }
    }
    personsAndButtons->addLayout(personGrid);
    auto* buttons = new QVBoxLayout;
    cmdSaveWord = makeCommandButton(texts::kSaveWordButton, QStringLiteral("cmdSaveWord"), conjugatedFrame);
    cmdCheckUsage =
        makeCommandButton(texts::kCheckUsageButton, QStringLiteral("cmdCheckUsage"), conjugatedFrame);
    buttons->addWidget(cmdSaveWord);
    buttons->addWidget(cmdCheckUsage);
    buttons->addStretch();
    personsAndButtons->addLayout(buttons);
    conjugatedLayout->addLayout(personsAndButtons);
    auto* conjugatedNote = new QLabel(texts::kConjugatedNote, conjugatedFrame);
    conjugatedNote->setObjectName(QStringLiteral("lblConjugatedNote"));
    conjugatedNote->setWordWrap(true);
    conjugatedLayout->addWidget(conjugatedNote);
    bottom->addWidget(conjugatedFrame, 2);
    layout->addLayout(bottom);

    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connectGuarded(cmdConjugate, &QPushButton::clicked, this, &ConjugationDialog::cmdConjugate_Click);
    connectGuarded(cmdSaveWord, &QPushButton::clicked, this, &ConjugationDialog::cmdSaveWord_Click);
    connectGuarded(cmdCheckUsage, &QPushButton::clicked, this, &ConjugationDialog::cmdCheckUsage_Click);
}

void ConjugationDialog::showParadigm() {
    blnClearingFinite = true;
    for (int index = 0; index < kFiniteListCount; ++index) {
        lstFinite[index]->setForms(m_paradigm.lstFinite[index].rows);
        showSelection(lstFinite[index], m_paradigm.lstFinite[index].selected);
    }
    blnClearingFinite = false;
    for (int index = 0; index < kParticipleListCount; ++index) {
        lstParticiple[index]->setForms(m_paradigm.lstParticiple[index]);
    }
    lstIndeterminate->setForms(m_paradigm.lstIndeterminate);
}

void ConjugationDialog::showConjugation() {
    blnConjugating = true;
    for (int index = 0; index < kPersonCount; ++index) {
        lstConjugated[index]->setForms(m_paradigm.lstConjugated[index].rows);
        showSelection(lstConjugated[index], m_paradigm.lstConjugated[index].selected);
    }
    lblVerbConjugated->setText(m_paradigm.lblVerbConjugated);
    blnConjugating = false;
}

void ConjugationDialog::selectPlace(const FormPlace& place) {
    if (place.list < 0 || place.list >= kFiniteListCount || place.row < 0 ||
        place.row >= m_paradigm.lstFinite[place.list].rows.size()) {
        return;
    }
    m_paradigm.selectFinite(place.list, place.row);
    const Messages messages = m_paradigm.Conjugate();
    m_paradigm.selectPerson(place.personList, place.personRow);
    showParadigm();
    showConjugation();
    showMessages(messages);
}

void ConjugationDialog::lstFinite_Click(int index, int row) {
    if (blnLoading || blnClearingFinite) {
        return;
    }
    m_paradigm.selectFinite(index, row);
    blnClearingFinite = true;
    for (int other = 0; other < kFiniteListCount; ++other) {
        if (other != index) {
            showSelection(lstFinite[other], -1);
        }
    }
    blnClearingFinite = false;
}

void ConjugationDialog::lstConjugated_Click(int index, int row) {
    if (blnConjugating || blnClearingPerson) {
        return;
    }
    m_paradigm.selectPerson(index, row);
    blnClearingPerson = true;
    for (int other = 0; other < kPersonCount; ++other) {
        if (other != index) {
            showSelection(lstConjugated[other], -1);
        }
    }
    blnClearingPerson = false;
}

void ConjugationDialog::cmdConjugate_Click() {
    const Messages messages = m_paradigm.Conjugate();
    showConjugation();
    showCanonCounts(QVector<OneLineList*>(lstConjugated.cbegin(), lstConjugated.cend()));
    showMessages(messages);
}

void ConjugationDialog::cmdSaveWord_Click() {
    showMessages(m_paradigm.saveWord(m_savedWords));
}

void ConjugationDialog::cmdCheckUsage_Click() {
    const UsageRequest request = m_paradigm.checkUsage();
    if (!request.word) {
        showMessages(request.messages);
        return;
    }
    openCheckUsage(*request.word);
}

void ConjugationDialog::openCheckUsage(const QString& word) {
    UsageDialog usage(word, m_files, this);
    usage.exec();
}

} // namespace kelvara
