/*
 * Shows a verb's paradigm in a modal dialog: finite lists by tense and voice, participles by type
 * and voice, indeterminate forms, and the person lists of the current conjugation. All data and
 * selections live in a VerbParadigm; the dialog fills its lists from it and passes clicks back to
 * it. A finite-list click updates the finite selection, Conjugate asks the paradigm to conjugate
 * and redraws the person lists, and Save Word and Check Usage act on what the paradigm returns.
 * The flags m_loading, m_clearingFinite, m_clearingPerson and m_conjugating make the row handlers
 * ignore choices reported while the dialog itself is redrawing. Canon counts are read again
 * whenever lists are filled anew.
 */
#include "inflection/ConjugationDialog.h"

#include "inflection/CanonCountNotes.h"
#include "inflection/FrequencyDialog.h"
#include "inflection/InflectTexts.h"
#include "inflection/VerbTexts.h"
#include "usage/UsageDialog.h"
#include "widgets/CommandButton.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OneLineList.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/ScrollingBody.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kelvara {

namespace {

// Pali lists use this point size, and the fixed list widths keep each grid column the same width
// from row to row.
constexpr qreal kPaliPointSize = 11.25;
constexpr int kFiniteListWidth = 130;
constexpr int kPersonListWidth = 170;

QLabel* makeCaption(const QString& text, QWidget* parent) {
    // Captions never wrap, so each grid column is at least as wide as its caption text.
    auto* label = new QLabel(text, parent);
    label->setWordWrap(false);
    return label;
}

// Shows `row` selected (or nothing for -1) without telling the screen.
void showSelection(OneLineList* list, int row) {
    // Blocking the list's signals keeps formChosen from reaching the row handlers, so showing a
    // selection never counts as a user's choice.
    const QSignalBlocker quiet(list);
    if (row < 0) {
        list->clearSelection();
    } else {
        list->setCurrentRow(row);
    }
}

} // namespace

// The paradigm is built from the same data files the dialog passes on to its child screens.
ConjugationDialog::ConjugationDialog(const DictionaryEntry& entry, SavedWordList& savedWords,
                                     const DataFiles& files, QWidget* parent)
    : QDialog(parent), m_savedWords(savedWords), m_files(files), m_entry(entry), m_paradigm(files) {
    setObjectName(QStringLiteral("frmInflectVerb"));
    setWindowTitle(texts::kVerbScreenCaption);
    setFont(uiFont());
    setModal(true);
    buildControls();

    // Loading: every list, the entry's own form selected and conjugated, then the window placed;
    // every message is shown before the screen appears.
    m_loading = true;
    // open fills the paradigm before any list is drawn; its messages are held until the window is
    // placed so they appear over the finished screen.
    const Messages messages = m_paradigm.open(entry);
    showParadigm();
    showConjugation();
    // Counts come last because showCanonCounts reads the forms each list already holds.
    showEveryCanonCount();
    m_loading = false;
    // The window is sized before it is placed, so placement works with its final size.
    adjustSize();
    placeWindow(this, Centring::VerbScreen);
    showMessages(messages);
}

void ConjugationDialog::buildControls() {
    // The controls sit on a body that scrolls when the screen is taller than the display.
    auto* layout = new QVBoxLayout(makeScrollingBody(this));
    // The screen keeps the size its lists need: enlarging it would only drift them from their labels.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The top row holds Frequency and Close, pushed to the right edge by a stretch.
    auto* top = new QHBoxLayout;
    m_frequencyButton = makeCommandButton(texts::kFrequencyButton, QStringLiteral("cmdFrequency"), this);
    m_closeButton = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
    top->addStretch();
    top->addWidget(m_frequencyButton);
    top->addWidget(m_closeButton);
    layout->addLayout(top);

    layout->addWidget(buildFiniteFrame());
    layout->addWidget(buildParticipleFrame());
    auto* bottom = new QHBoxLayout;
    // The conjugated frame takes two shares of spare width to the indeterminate frame's one.
    bottom->addWidget(buildIndeterminateFrame(), 1);
    bottom->addWidget(buildConjugatedFrame(), 2);
    layout->addLayout(bottom);

    // Close only shuts the dialog; the other buttons reach the paradigm or open screens, and those
    // are wired through connectGuarded.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    connectGuarded(m_conjugateButton, &QPushButton::clicked, this, &ConjugationDialog::onConjugateClicked);
    connectGuarded(m_saveWordButton, &QPushButton::clicked, this, &ConjugationDialog::onSaveWordClicked);
    connectGuarded(m_checkUsageButton, &QPushButton::clicked, this, &ConjugationDialog::onCheckUsageClicked);
    connectGuarded(m_frequencyButton, &QPushButton::clicked, this, &ConjugationDialog::onFrequencyClicked);
}

void ConjugationDialog::onFrequencyClicked() {
    // The frequency screen runs modally over this one and is gone when exec returns.
    FrequencyDialog frequency(m_entry, m_files, this);
    frequency.exec();
}

QGroupBox* ConjugationDialog::buildFiniteFrame() {
    // Finite forms: Conjugate at the top left, voices across, tenses down.
    auto* finiteFrame = new QGroupBox(texts::kFiniteFrame, this);
    finiteFrame->setObjectName(QStringLiteral("fraFinite"));
    auto* finiteGrid = new QGridLayout(finiteFrame);
    m_conjugateButton =
        makeCommandButton(texts::kConjugateButton, QStringLiteral("cmdConjugate"), finiteFrame);
    // The Conjugate button sits in the grid's corner cell, above the tense captions and beside the
    // voice captions.
    finiteGrid->addWidget(m_conjugateButton, 0, 0);
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        finiteGrid->addWidget(makeCaption(texts::kVoiceCaptions[voice], finiteFrame), 0, voice + 1,
                              Qt::AlignHCenter);
    }
    for (int tense = 0; tense < kTenseCount; ++tense) {
        finiteGrid->addWidget(makeCaption(texts::kTenseCaptions[tense], finiteFrame), tense + 1, 0);
        for (int voice = 0; voice < kVoiceCount; ++voice) {
            // kFiniteLists maps a tense and voice to the list index the paradigm uses; the lambda
            // captures that index so the handler knows which list reported the row.
            const int index = kFiniteLists[tense][voice];
            auto* list = new OneLineList(kPaliPointSize, finiteFrame);
            list->setObjectName(QStringLiteral("lstFinite%1").arg(index));
            list->setFixedWidth(kFiniteListWidth);
            finiteGrid->addWidget(list, tense + 1, voice + 1);
            m_finiteLists[index] = list;
            connectGuarded(list, &OneLineList::formChosen, this,
                           [this, index](int row) { onFiniteRowChosen(index, row); });
        }
    }
    return finiteFrame;
}

QGroupBox* ConjugationDialog::buildParticipleFrame() {
    // Participles: the same voice columns, participle types down; read only.
    auto* participleFrame = new QGroupBox(texts::kParticipleFrame, this);
    participleFrame->setObjectName(QStringLiteral("fraParticiple"));
    auto* participleGrid = new QGridLayout(participleFrame);
    // Column 0 is given the Conjugate button's width so the participle lists line up under the
    // finite lists' columns.
    participleGrid->setColumnMinimumWidth(0, m_conjugateButton->sizeHint().width());
    for (int type = 0; type < kParticipleTypeCount; ++type) {
        participleGrid->addWidget(makeCaption(texts::kParticipleCaptions[type], participleFrame), type, 0);
        for (int voice = 0; voice < kVoiceCount; ++voice) {
            const int index = kParticipleLists[type][voice];
            auto* list = new OneLineList(kPaliPointSize, participleFrame);
            list->setObjectName(QStringLiteral("lstParticiple%1").arg(index));
            list->setFixedWidth(kFiniteListWidth);
            participleGrid->addWidget(list, type, voice + 1);
            m_participleLists[index] = list;
            // A click shows no lasting selection: these forms cannot be acted on here.
            connect(list, &OneLineList::formChosen, list, &OneLineList::clearSelectionQuietly);
        }
    }
    return participleFrame;
}

QGroupBox* ConjugationDialog::buildIndeterminateFrame() {
    auto* indeterminateFrame = new QGroupBox(texts::kIndeterminateFrame, this);
    indeterminateFrame->setObjectName(QStringLiteral("fraIndeterminate"));
    auto* indeterminateLayout = new QVBoxLayout(indeterminateFrame);
    m_indeterminateList = new OneLineList(kPaliPointSize, indeterminateFrame);
    m_indeterminateList->setObjectName(QStringLiteral("lstIndeterminate"));
    // Like the participles, indeterminate forms cannot be acted on here, so a click leaves no
    // selection.
    connect(m_indeterminateList, &OneLineList::formChosen, m_indeterminateList,
            &OneLineList::clearSelectionQuietly);
    indeterminateLayout->addWidget(m_indeterminateList);
    auto* indeterminateNote = new QLabel(texts::kIndeterminateNote, indeterminateFrame);
    indeterminateNote->setObjectName(QStringLiteral("lblIndeterminateNote"));
    indeterminateNote->setWordWrap(true);
    indeterminateLayout->addWidget(indeterminateNote);
    indeterminateLayout->addStretch();
    return indeterminateFrame;
}

QGroupBox* ConjugationDialog::buildConjugatedFrame() {
    // Conjugated forms: the caption, the persons by row and number by column, the two actions.
    auto* conjugatedFrame = new QGroupBox(texts::kConjugatedFrame, this);
    conjugatedFrame->setObjectName(QStringLiteral("fraConjugated"));
    auto* conjugatedLayout = new QVBoxLayout(conjugatedFrame);
    // This first caption is replaced by the paradigm's caption in showConjugation, which runs
    // during loading.
    m_conjugatedCaption = new QLabel(texts::kVerbConjugatedFirst, conjugatedFrame);
    m_conjugatedCaption->setObjectName(QStringLiteral("lblVerbConjugated"));
    QFont bold = m_conjugatedCaption->font();
    bold.setBold(true);
    m_conjugatedCaption->setFont(bold);
    conjugatedLayout->addWidget(m_conjugatedCaption);
    auto* personsAndButtons = new QHBoxLayout;
    auto* personGrid = new QGridLayout;
    // Number captions head two columns; the three person captions head the rows below them.
    for (int number = 0; number < 2; ++number) {
        personGrid->addWidget(makeCaption(texts::kNumberCaptions[number], conjugatedFrame), 0, number + 1,
                              Qt::AlignHCenter);
    }
    for (int person = 0; person < 3; ++person) {
        personGrid->addWidget(makeCaption(texts::kPersonRowCaptions[person], conjugatedFrame), person + 1, 0);
        for (int number = 0; number < 2; ++number) {
            // kPersonLists maps a person and number to the paradigm's person list index, the same
            // index passed to selectPerson.
            const int index = kPersonLists[person][number];
            auto* list = new OneLineList(kPaliPointSize, conjugatedFrame);
            list->setObjectName(QStringLiteral("lstConjugated%1").arg(index));
            list->setFixedWidth(kPersonListWidth);
            personGrid->addWidget(list, person + 1, number + 1);
            m_personLists[index] = list;
            connectGuarded(list, &OneLineList::formChosen, this,
                           [this, index](int row) { onPersonRowChosen(index, row); });
        }
    }
    personsAndButtons->addLayout(personGrid);
    auto* buttons = new QVBoxLayout;
    m_saveWordButton =
        makeCommandButton(texts::kSaveWordButton, QStringLiteral("cmdSaveWord"), conjugatedFrame);
    m_checkUsageButton =
        makeCommandButton(texts::kCheckUsageButton, QStringLiteral("cmdCheckUsage"), conjugatedFrame);
    buttons->addWidget(m_saveWordButton);
    buttons->addWidget(m_checkUsageButton);
    buttons->addStretch();
    personsAndButtons->addLayout(buttons);
    conjugatedLayout->addLayout(personsAndButtons);
    auto* conjugatedNote = new QLabel(texts::kConjugatedNote, conjugatedFrame);
    conjugatedNote->setObjectName(QStringLiteral("lblConjugatedNote"));
    conjugatedNote->setWordWrap(true);
    conjugatedLayout->addWidget(conjugatedNote);
    return conjugatedFrame;
}

void ConjugationDialog::showParadigm() {
    // While the finite lists are refilled, any row they report is ignored, so loading the forms
    // cannot change the paradigm's selection.
    m_clearingFinite = true;
    for (int index = 0; index < kFiniteListCount; ++index) {
        m_finiteLists[index]->setForms(m_paradigm.finiteLists()[index].rows);
        showSelection(m_finiteLists[index], m_paradigm.finiteLists()[index].selected);
    }
    m_clearingFinite = false;
    // Participle and indeterminate lists carry no selection, so they are filled without a guard.
    for (int index = 0; index < kParticipleListCount; ++index) {
        m_participleLists[index]->setForms(m_paradigm.participleLists()[index]);
    }
    m_indeterminateList->setForms(m_paradigm.indeterminateForms());
}

void ConjugationDialog::showEveryCanonCount() {
    // Every list's forms with their Canon counts, read at once.
    QVector<CountedList> lists;
    // showCanonCounts pairs each list with the readings of its rows by position, so each list goes
    // in with its own readings.
    for (int index = 0; index < kFiniteListCount; ++index) {
        lists.append({m_finiteLists[index], m_paradigm.finiteReadings(index)});
    }
    for (int index = 0; index < kParticipleListCount; ++index) {
        lists.append({m_participleLists[index], m_paradigm.participleReadings(index)});
    }
    lists.append({m_indeterminateList, m_paradigm.indeterminateReadings()});
    // The person lists are appended last through the same helper that onConjugateClicked uses to
    // recount them alone.
    lists += personCountedLists();
    showCanonCounts(m_files, lists);
}

// Pairs each person list with the paradigm's readings for that person, in person list order.
QVector<CountedList> ConjugationDialog::personCountedLists() const {
    QVector<CountedList> lists;
    for (int index = 0; index < kPersonCount; ++index) {
        lists.append({m_personLists[index], m_paradigm.personReadings(index)});
    }
    return lists;
}

void ConjugationDialog::showConjugation() {
    // While the person lists are refilled, onPersonRowChosen ignores any row they report.
    m_conjugating = true;
    for (int index = 0; index < kPersonCount; ++index) {
        m_personLists[index]->setForms(m_paradigm.personLists()[index].rows);
        showSelection(m_personLists[index], m_paradigm.personLists()[index].selected);
    }
    // The caption comes from the paradigm, so it names the voice and tense of the last successful
    // conjugation.
    m_conjugatedCaption->setText(m_paradigm.conjugatedCaption());
    m_conjugating = false;
}

void ConjugationDialog::selectPlace(const FormPlace& place) {
    // A place naming a finite list, row or person list outside the paradigm is ignored and the
    // screen is left as it was.
    if (place.list < 0 || place.list >= kFiniteListCount || place.row < 0 ||
        place.row >= m_paradigm.finiteLists()[place.list].rows.size() || place.personList < 0 ||
        place.personList >= kPersonCount) {
        return;
    }
    // The person row can only be checked once the form is conjugated: that is tried on a copy, so
    // that a person list or row the conjugation does not have leaves the screen as it was.
    VerbParadigm placed = m_paradigm;
    // The finite selection and conjugation are applied to the copy only; m_paradigm is untouched
    // until every check passes.
    placed.selectFinite(place.list, place.row);
    const Messages messages = placed.conjugate();
    placed.selectPerson(place.personList, place.personRow);
    // If selectPerson rejected the list or row, the copy shows a different selection, and the
    // whole place is abandoned.
    if (placed.selectedPersonList() != place.personList ||
        placed.personLists()[place.personList].selected != place.personRow) {
        return;
    }
    // The checked copy replaces the paradigm and every list is redrawn from it.
    m_paradigm = std::move(placed);
    showParadigm();
    showConjugation();
    // The lists were filled anew, which drops their counts.
    showEveryCanonCount();
    // Messages from the trial conjugation are shown only once the place has been accepted and
    // drawn.
    showMessages(messages);
}

void ConjugationDialog::onFiniteRowChosen(int index, int row) {
    // Rows reported while loading or while other finite lists are being cleared are not user
    // choices.
    if (m_loading || m_clearingFinite) {
        return;
    }
    // The paradigm holds one selected finite list, so the other lists are cleared on screen to
    // match it.
    m_paradigm.selectFinite(index, row);
    m_clearingFinite = true;
    for (int other = 0; other < kFiniteListCount; ++other) {
        if (other != index) {
            showSelection(m_finiteLists[other], -1);
        }
    }
    m_clearingFinite = false;
}

void ConjugationDialog::onPersonRowChosen(int index, int row) {
    // Rows reported while the conjugation is drawn or other person lists are being cleared are
    // ignored.
    if (m_conjugating || m_clearingPerson) {
        return;
    }
    // selectPerson already clears the other lists' selections in the paradigm; the loop below
    // clears them on screen.
    m_paradigm.selectPerson(index, row);
    m_clearingPerson = true;
    for (int other = 0; other < kPersonCount; ++other) {
        if (other != index) {
            showSelection(m_personLists[other], -1);
        }
    }
    m_clearingPerson = false;
}

void ConjugationDialog::onConjugateClicked() {
    // After a refusal the paradigm keeps its previous conjugation, so redrawing shows that same
    // conjugation again.
    const Messages messages = m_paradigm.conjugate();
    showConjugation();
    // Only the person lists are recounted, as conjugating changes no other list.
    showCanonCounts(m_files, personCountedLists());
    showMessages(messages);
}

void ConjugationDialog::onSaveWordClicked() {
    // Every saving outcome, success or refusal, is reported through the paradigm's messages.
    showMessages(m_paradigm.saveWord(m_savedWords));
}

void ConjugationDialog::onCheckUsageClicked() {
    const UsageRequest request = m_paradigm.checkUsage();
    // With no form to count, the paradigm's refusal is shown and no usage screen opens.
    if (!request.word) {
        showMessages(request.messages);
        return;
    }
    openCheckUsage(*request.word);
}

void ConjugationDialog::openCheckUsage(const QString& word) {
    // The usage screen runs modally over this one and is gone when exec returns.
    UsageDialog usage(word, m_files, this);
    usage.exec();
}

} // namespace kelvara
