#pragma once

#include "inflection/FormPlace.h"
#include "inflection/NounDeclension.h"
#include "storage/DataFiles.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvara {

class OneLineList;
class SavedWordList;
struct DictionaryEntry;

// The declension screen: every declined form of the entry selected on the results screen, by
// role, gender, number and case; Save Word and Check Usage act on the one form selected. Opened
// modally by the results screen; everything is loaded before it appears.
class DeclensionDialog : public QDialog {
    Q_OBJECT
public:
    // Shows `entry`; Save Word adds to `savedWords`, which must outlive the screen.
    DeclensionDialog(const DictionaryEntry& entry, SavedWordList& savedWords, const DataFiles& files,
                      QWidget* parent);

    const NounDeclension& declension() const { return m_declension; }

    // Shows the form at `place` selected, as if the user had chosen its role and then the form
    // (the inflected-form search opens the screen this way). A place the screen does not have
    // changes nothing.
    void selectPlace(const FormPlace& place);

    QLineEdit* txtRoot = nullptr;
    QLineEdit* txtParentVerb = nullptr;
    QLabel* lblParentVerb = nullptr;
    OneLineList* lstRole = nullptr;
    std::array<OneLineList*, kDeclinedListCount> lstDeclined{};
    QPushButton* cmdCheckUsage = nullptr;
    QPushButton* cmdSaveWord = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void buildControls();
    // Shows the engine's 48 lists and role selection in the widgets.
    void showDeclension();
    void lstRole_Click(int role);
    void lstDeclined_Click(int index, int row);
    void DeselectOtherLists();
    void cmdSaveWord_Click();
    void cmdCheckUsage_Click();
    void openCheckUsage(const QString& word);

    SavedWordList& m_savedWords;
    DataFiles m_files;
    NounDeclension m_declension;
    bool blnLoading = false;
    bool blnFilling = false;
    bool blnClearing = false;
};

} // namespace kelvara
