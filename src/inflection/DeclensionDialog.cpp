/*
 * Shows an entry's declension. The constructor builds the controls, loads the entry into the
 * NounDeclension engine and copies its roles and 48 declined lists into the widgets before the
 * window is placed. User choices travel from the role list and the declined lists into the engine,
 * and the widgets are then refilled or cleared from the engine's state. Three flags tell the
 * screen's own list changes from the user's: m_loading mutes the role list, while m_filling and
 * m_clearing mute the declined lists. Save Word and Check Usage ask the engine, and Check Usage
 * and Frequency open further modal screens.
 */
#include "inflection/DeclensionDialog.h"

#include "inflection/CanonCountNotes.h"
#include "inflection/FrequencyDialog.h"
#include "inflection/InflectTexts.h"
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
// Every declined list gets this fixed width, so the three gender columns stay even whatever forms
// they hold.
constexpr int kListWidth = 170;

// A read-only box in the Pali font, for text the screen shows but the user cannot edit.
QLineEdit* makePaliBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(paliFont(kPaliPointSize));
    return box;
}

} // namespace

DeclensionDialog::DeclensionDialog(const DictionaryEntry& entry, SavedWordList& savedWords,
                                   const DataFiles& files, QWidget* parent)
    : QDialog(parent), m_savedWords(savedWords), m_files(files), m_entry(entry), m_declension(files) {
    setObjectName(QStringLiteral("frmInflectNoun"));
    setWindowTitle(texts::kNounCaption);
    setFont(uiFont());
    setModal(true);
    buildControls();

    // Loading: the entry, its roles and the first role's declension, every message shown before
    // the screen appears.
    m_loading = true;
    m_rootBox->setText(toDisplay(entry[DictionaryEntry::Pali].toString()));
    // Inflection group "P" marks a participle: only then are the parent-verb label and box shown,
    // filled from the entry's base word.
    const bool participle = entry[DictionaryEntry::InflectGroup].toString() == QLatin1StringView("P");
    m_parentVerbLabel->setVisible(participle);
    m_parentVerbBox->setVisible(participle);
    if (participle) {
        m_parentVerbBox->setText(toDisplay(entry[DictionaryEntry::BaseWord].toString()));
    }
    // m_filling goes up as well, so any formChosen the declined lists raise while being filled
    // reaches onDeclinedRowChosen and is dropped; m_loading does the same for onRoleChosen when
    // row 0 is selected below.
    m_filling = true;
    const Messages messages = m_declension.load(entry);
    m_roleList->setForms(m_declension.roles());
    // An entry without roles leaves the role list unselected; showDeclension still copies whatever
    // lists the engine holds.
    if (m_roleList->count() > 0) {
        m_roleList->setCurrentRow(0);
    }
    showDeclension();
    m_filling = false;
    m_loading = false;
    // The layout's fixed-size constraint settles the size here, before placeWindow is given the
    // window; the load messages come after both.
    adjustSize();
    placeWindow(this);
    showMessages(messages);
}

void DeclensionDialog::buildControls() {
    auto* layout = new QVBoxLayout(this);
    // The screen keeps the size its lists need: enlarging it would only drift them from their labels.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Top row: the root box takes the spare width (stretch 1), then a gap and the four command
    // buttons.
    auto* top = new QHBoxLayout;
    auto* rootLabel = new QLabel(texts::kDeclensionOfRoot, this);
    m_rootBox = makePaliBox(QStringLiteral("txtRoot"), this);
    m_checkUsageButton = makeCommandButton(texts::kCheckUsageButton, QStringLiteral("cmdCheckUsage"), this);
    m_saveWordButton = makeCommandButton(texts::kSaveWordButton, QStringLiteral("cmdSaveWord"), this);
    m_frequencyButton = makeCommandButton(texts::kFrequencyButton, QStringLiteral("cmdFrequency"), this);
    m_closeButton = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
    top->addWidget(rootLabel);
    top->addWidget(m_rootBox, 1);
    top->addSpacing(16);
    top->addWidget(m_checkUsageButton);
    top->addWidget(m_saveWordButton);
    top->addWidget(m_frequencyButton);
    top->addWidget(m_closeButton);
    layout->addLayout(top);

    auto* roleRow = new QHBoxLayout;
    roleRow->addWidget(new QLabel(texts::kInRole, this));
    // The role list is at least 320 pixels wide and takes the row's spare width; the parent-verb
    // pair sits after it.
    m_roleList = new OneLineList(kPaliPointSize, this);
    m_roleList->setObjectName(QStringLiteral("lstRole"));
    m_roleList->setMinimumWidth(320);
    roleRow->addWidget(m_roleList, 1);
    m_parentVerbLabel = new QLabel(texts::kParentVerb, this);
    m_parentVerbLabel->setObjectName(QStringLiteral("lblParentVerb"));
    m_parentVerbBox = makePaliBox(QStringLiteral("txtParentVerb"), this);
    roleRow->addSpacing(16);
    roleRow->addWidget(m_parentVerbLabel);
    roleRow->addWidget(m_parentVerbBox);
    layout->addLayout(roleRow);

    // Three columns of 16 lists: singular cases, a gap, plural cases.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(8);
    // Grid columns: 0 holds the number caption, 1 the case captions, 2 to 4 the genders in their
    // index order; row 0 carries the gender captions.
    for (int gender = 0; gender < 3; ++gender) {
        auto* caption = new QLabel(kGenderCaptions[static_cast<size_t>(gender)], this);
        caption->setAlignment(Qt::AlignCenter);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        grid->addWidget(caption, 0, gender + 2);
    }
    for (int number = 0; number < 2; ++number) {
        // Singular takes rows 1 to 8 and plural starts after one empty row: for number 1, firstRow
        // = 1 + 1 × (8 + 1) = 10, so rows 10 to 17.
        const int firstRow = 1 + number * (kCaseCount + 1);
        auto* numberLabel = new QLabel(kNumberCaptions[static_cast<size_t>(number)], this);
        grid->addWidget(numberLabel, firstRow, 0, kCaseCount, 1, Qt::AlignVCenter);
        for (int grammaticalCase = 0; grammaticalCase < kCaseCount; ++grammaticalCase) {
            grid->addWidget(new QLabel(kCaseCaptions[static_cast<size_t>(grammaticalCase)], this),
                            firstRow + grammaticalCase, 1);
            for (int gender = 0; gender < 3; ++gender) {
                // The slot in m_declinedLists follows DeclensionPlaces, not the grid: neuter (1),
                // plural (1), accusative (2) gives 16 + 8 + 2 = 26, named lstDeclined26.
                const int index = declinedListIndex(gender, number, grammaticalCase);
                auto* list = new OneLineList(kPaliPointSize, this);
                list->setObjectName(QStringLiteral("lstDeclined%1").arg(index));
                list->setFixedWidth(kListWidth);
                grid->addWidget(list, firstRow + grammaticalCase, gender + 2);
                m_declinedLists[static_cast<size_t>(index)] = list;
                // The lambda carries the list's index, since formChosen passes only the row.
                connectGuarded(list, &OneLineList::formChosen, this,
                               [this, index](int row) { onDeclinedRowChosen(index, row); });
            }
        }
    }
    // Row 9 (1 + kCaseCount) holds no widgets; its minimum height of 10 keeps the gap between
    // singular and plural.
    grid->setRowMinimumHeight(1 + kCaseCount, 10);
    layout->addLayout(grid);

    auto* note = new QLabel(texts::kNounNote, this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    layout->addWidget(note);

    connectGuarded(m_roleList, &OneLineList::formChosen, this, &DeclensionDialog::onRoleChosen);
    connectGuarded(m_saveWordButton, &QPushButton::clicked, this, &DeclensionDialog::onSaveWordClicked);
    connectGuarded(m_checkUsageButton, &QPushButton::clicked, this, &DeclensionDialog::onCheckUsageClicked);
    connectGuarded(m_frequencyButton, &QPushButton::clicked, this, &DeclensionDialog::onFrequencyClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

// Copies each of the engine's declined lists into its widget, then hands every widget with its
// readings to showCanonCounts, which therefore sees the forms just set.
void DeclensionDialog::showDeclension() {
    for (int index = 0; index < kDeclinedListCount; ++index) {
        m_declinedLists[static_cast<size_t>(index)]->setForms(
            m_declension.declinedLists()[static_cast<size_t>(index)]);
    }
    QVector<CountedList> lists;
    for (int index = 0; index < kDeclinedListCount; ++index) {
        lists.append({m_declinedLists[static_cast<size_t>(index)], m_declension.declinedReadings(index)});
    }
    showCanonCounts(m_files, lists);
}

void DeclensionDialog::selectPlace(const FormPlace& place) {
    // The place is checked against the role list's rows and the 48 lists before anything is tried.
    if (place.role < 0 || place.role >= m_roleList->count() || place.list < 0 ||
        place.list >= kDeclinedListCount) {
        return;
    }
    // The role and the form are tried on a copy first: a row the role's list does not have leaves
    // the screen as it was.
    NounDeclension placed = m_declension;
    // chooseRole runs only when the role differs from the one shown, so a place in the current
    // role keeps the engine's lists as they are and yields no messages.
    const bool otherRole = place.role != m_roleList->currentRow();
    const Messages messages = otherRole ? placed.chooseRole(place.role) : Messages{};
    const QStringList& forms = placed.declinedLists()[static_cast<size_t>(place.list)];
    // The row is checked against the chosen role's list on the copy; returning here drops the copy
    // and its messages.
    if (place.row < 0 || place.row >= forms.size()) {
        return;
    }
    placed.selectForm(place.list, place.row);
    // Only now is the engine replaced; the widgets below are brought into line with it.
    m_declension = std::move(placed);
    if (otherRole) {
        m_loading = true;
        {
            // The blocker keeps onRoleChosen from running chooseRole again on an engine that
            // already has the role; m_loading turns away any event that still gets through.
            const QSignalBlocker quiet(m_roleList);
            m_roleList->setCurrentRow(place.role);
        }
        // The lists are refilled with the new role's forms, and m_filling turns away the events
        // this raises.
        m_filling = true;
        showDeclension();
        m_filling = false;
        m_loading = false;
    }
    {
        // The engine already holds the form from selectForm, so the list's own selection event is
        // blocked rather than sent to onDeclinedRowChosen.
        const QSignalBlocker quiet(m_declinedLists[static_cast<size_t>(place.list)]);
        m_declinedLists[static_cast<size_t>(place.list)]->setCurrentRow(place.row);
    }
    deselectOtherLists();
    // Messages from the role change come last, after the widgets show the place.
    showMessages(messages);
}

void DeclensionDialog::onRoleChosen(int role) {
    // Selecting row 0 while the constructor or selectPlace loads is not the user's choice.
    if (m_loading) {
        return;
    }
    m_filling = true;
    const Messages messages = m_declension.chooseRole(role);
    // The lists are refilled only when the engine holds no selected form after the role change;
    // otherwise the widgets keep what they show.
    if (m_declension.selectedList() < 0) {
        showDeclension();
    }
    m_filling = false;
    showMessages(messages);
}

void DeclensionDialog::onDeclinedRowChosen(int index, int row) {
    // Events raised while the screen fills lists or clears selections are its own and would
    // otherwise select again in the engine.
    if (m_filling || m_clearing) {
        return;
    }
    // The engine records the form that Save Word and Check Usage act on; clearing the others
    // leaves that one selection visible across all 48 lists.
    m_declension.selectForm(index, row);
    deselectOtherLists();
}

void DeclensionDialog::deselectOtherLists() {
    // Every list but the engine's selected one loses its selection, and with no selected list (-1)
    // all 48 are cleared; m_clearing stays on through the loop so any formChosen raised meanwhile
    // is ignored.
    m_clearing = true;
    for (int index = 0; index < kDeclinedListCount; ++index) {
        if (index != m_declension.selectedList()) {
            m_declinedLists[static_cast<size_t>(index)]->clearSelectionQuietly();
        }
    }
    m_clearing = false;
}

void DeclensionDialog::onSaveWordClicked() {
    // The engine decides what is saved and reports it, or why nothing was, as messages.
    showMessages(m_declension.saveWord(m_savedWords));
}

void DeclensionDialog::onCheckUsageClicked() {
    // A request without a word carries the messages saying why; only a word opens the usage
    // screen.
    const UsageRequest request = m_declension.checkUsage();
    if (!request.word) {
        showMessages(request.messages);
        return;
    }
    openCheckUsage(*request.word);
}

void DeclensionDialog::openCheckUsage(const QString& word) {
    // Modal and on the stack: the usage screen is gone when exec returns.
    UsageDialog usage(word, m_files, this);
    usage.exec();
}

void DeclensionDialog::onFrequencyClicked() {
    // Built from the stored copy of the entry, since the constructor's reference is not kept.
    FrequencyDialog frequency(m_entry, m_files, this);
    frequency.exec();
}

} // namespace kelvara
