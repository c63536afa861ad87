#pragma once

#include "inflection/CanonCountNotes.h"
#include "inflection/FormPlace.h"
#include "inflection/VerbParadigm.h"
#include "storage/DataFiles.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kelvara {

class OneLineList;
class SavedWordList;
struct DictionaryEntry;

// The conjugation screen: every form of the selected entry's verb by voice and tense, its
// participles and undetermined forms, and the chosen finite form conjugated through the persons;
// Save Word and Check Usage act on the one person form selected. Opened modally by the results
// screen; everything is loaded, conjugated and reported before it appears.
class ConjugationDialog : public QDialog {
    Q_OBJECT
public:
    // Shows `entry`; Save Word adds to `savedWords`, which must outlive the screen.
    ConjugationDialog(const DictionaryEntry& entry, SavedWordList& savedWords, const DataFiles& files,
                      QWidget* parent);

    // Shows the form at `place` selected, as if the user had selected its finite form, pressed
    // Conjugate and selected it among the persons (the inflected-form search opens the screen this
    // way). A place the screen does not have changes nothing.
    void selectPlace(const FormPlace& place);

private:
    void buildControls();
    // The frames of the screen, top to bottom; each names its controls and keeps them as members.
    QGroupBox* buildFiniteFrame();
    QGroupBox* buildParticipleFrame();
    QGroupBox* buildIndeterminateFrame();
    QGroupBox* buildConjugatedFrame();
    // Shows the engine's lists and selections in the widgets, without raising selection events.
    void showParadigm();
    void showConjugation();
    // The Canon counts of every list, after its forms were set.
    void showEveryCanonCount();
    // The person lists with what each of their rows stands for.
    QVector<CountedList> personCountedLists() const;
    void onFiniteRowChosen(int index, int row);
    void onPersonRowChosen(int index, int row);
    void onConjugateClicked();
    void onSaveWordClicked();
    void onCheckUsageClicked();
    void onFrequencyClicked();
    // Opens the usage screen for the word.
    void openCheckUsage(const QString& word);

    QPushButton* m_closeButton = nullptr;
    QPushButton* m_conjugateButton = nullptr;
    std::array<OneLineList*, kFiniteListCount> m_finiteLists{};
    std::array<OneLineList*, kParticipleListCount> m_participleLists{};
    OneLineList* m_indeterminateList = nullptr;
    QLabel* m_conjugatedCaption = nullptr;
    std::array<OneLineList*, kPersonCount> m_personLists{};
    QPushButton* m_saveWordButton = nullptr;
    QPushButton* m_checkUsageButton = nullptr;

    SavedWordList& m_savedWords;
    DataFiles m_files;
    DictionaryEntry m_entry; // the entry the screen conjugates, for its frequency map
    QPushButton* m_frequencyButton = nullptr;
    VerbParadigm m_paradigm;
    // On while the screen itself fills or clears lists: their selection events are not the user's.
    bool m_loading = false;
    bool m_clearingFinite = false;
    bool m_conjugating = false;
    bool m_clearingPerson = false;
};

} // namespace kelvara
