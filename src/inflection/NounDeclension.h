#pragma once

#include "core/DictionaryEntry.h"
#include "core/UsageRequest.h"
#include "core/Message.h"
#include "inflection/DeclensionPlaces.h"

#include <QStringList>
#include <array>

namespace kelvara {

class SavedWordList;

// The declension screen without its widgets: the entry's roles, the 48 lists of declined forms of
// the role on screen, and the form the user selected. The forms are CSX+ text; endings come from
// NounInflection joined to the entry's stem, or whole forms from IrregularNoun for a word that is
// not regular. Owned by the declension screen; every opening loads it afresh.
class NounDeclension {
public:
    // Loads the selected entry: its roles, and the declension of the first role. Returns the
    // messages raised on the way (a role code that is not in the tables, an irregular word that
    // has no forms), in order.
    Messages load(const DictionaryEntry& selected);

    // The user chose role `k`. A role with the group code already on screen changes nothing (the
    // selected form stays); another one redraws the declension with no form selected.
    Messages chooseRole(int k);

    // The user selected form `row` of list `list`: it becomes the one selected form of the screen.
    void selectForm(int list, int row);

    // Save Word: the selected form with its gender, number and case in front of the entry's
    // meaning, added to the saved-word list; or the refusal when no form is selected.
    Messages saveWord(SavedWordList& saved) const;

    // Check Usage: the selected form for the usage screen, or the refusal when none is selected.
    UsageRequest checkUsage() const;

    // The selected form as shown (parentheses included); empty when none is selected.
    QString selectedForm() const;
    int selectedRow() const { return m_selectedRow; }

    const QStringList& lstRole() const { return m_roles; }
    const QStringList& lstInflectNounGroup() const { return m_groups; }
    const std::array<QStringList, kDeclinedListCount>& lstDeclined() const { return m_lists; }
    // Every form the 48 lists show, list by list.
    QStringList allForms() const;
    const DictionaryEntry& entry() const { return m_entry; }

    QString strPali;
    qint16 intDefn = 0;
    QString strFuncStem;
    QString strInflectInfo;
    QString strInflectGroup;
    QString strRegular;
    std::array<QString, 4> strRoleCodes;
    QString strCurrentGroup;
    qint16 intSelectedList = -1;

private:
    Messages LoadRoles();
    Messages FillDeclension(const QString& groupCode);
    Messages FillIrregular();
    void ClearDeclension();
    void append(const QVariant& caseId, const QString& form);

    DictionaryEntry m_entry;
    QStringList m_roles;
    QStringList m_groups;
    std::array<QStringList, kDeclinedListCount> m_lists;
    int m_selectedRow = -1;
};

} // namespace kelvara
