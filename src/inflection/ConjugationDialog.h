#pragma once

#include "inflection/FormPlace.h"
#include "inflection/VerbParadigm.h"
#include "storage/DataFiles.h"

#include <QDialog>
#include <array>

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

    const VerbParadigm& paradigm() const { return m_paradigm; }

    // Shows the form at `place` selected, as if the user had selected its finite form, pressed
    // Conjugate and selected it among the persons (the inflected-form search opens the screen this
    // way). A place the screen does not have changes nothing.
    void selectPlace(const FormPlace& place);

    QPushButton* cmdClose = nullptr;
    QPushButton* cmdConjugate = nullptr;
    std::array<OneLineList*, kFiniteListCount> lstFinite{};
    std::array<OneLineList*, kParticipleListCount> lstParticiple{};
    OneLineList* lstIndeterminate = nullptr;
    QLabel* lblVerbConjugated = nullptr;
    std::array<OneLineList*, kPersonCount> lstConjugated{};
    QPushButton* cmdSaveWord = nullptr;
    QPushButton* cmdCheckUsage = nullptr;

private:
    void buildControls();
    // Shows the engine's lists and selections in the widgets, without raising selection events.
    void showParadigm();
    void showConjugation();
    void lstFinite_Click(int index, int row);
    void lstConjugated_Click(int index, int row);
    void cmdConjugate_Click();
    void cmdSaveWord_Click();
    void cmdCheckUsage_Click();
    // Opens the usage screen for the word.
    void openCheckUsage(const QString& word);

    SavedWordList& m_savedWords;
    DataFiles m_files;
    VerbParadigm m_paradigm;
    // On while the screen itself fills or clears lists: their selection events are not the user's.
    bool blnLoading = false;
    bool blnClearingFinite = false;
    bool blnConjugating = false;
    bool blnClearingPerson = false;
};

} // namespace kelvara
