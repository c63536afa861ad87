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

    // Shows the form at `place` selected, as if the user had chosen its role and then the form
    // (the inflected-form search opens the screen this way). A place the screen does not have
    // changes nothing.
    void selectPlace(const FormPlace& place);

private:
    void buildControls();
    // Shows the engine's 48 lists and role selection in the widgets.
    void showDeclension();
    void onRoleChosen(int role);
    void onDeclinedRowChosen(int index, int row);
    void deselectOtherLists();
    void onSaveWordClicked();
    void onCheckUsageClicked();
    void openCheckUsage(const QString& word);
    void onFrequencyClicked();

    QLineEdit* m_rootBox = nullptr;
    QLineEdit* m_parentVerbBox = nullptr;
    QLabel* m_parentVerbLabel = nullptr;
    OneLineList* m_roleList = nullptr;
    std::array<OneLineList*, kDeclinedListCount> m_declinedLists{};
    QPushButton* m_checkUsageButton = nullptr;
    QPushButton* m_saveWordButton = nullptr;
    QPushButton* m_frequencyButton = nullptr;
    QPushButton* m_closeButton = nullptr;

    SavedWordList& m_savedWords;
    DataFiles m_files;
    DictionaryEntry m_entry; // the entry the screen declines, for its frequency map
    NounDeclension m_declension;
    bool m_loading = false;
    bool m_filling = false;
    bool m_clearing = false;
};

} // namespace kelvara
