#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "core/UsageRequest.h"
#include "inflection/DeclensionPlaces.h"
#include "inflection/RowCounts.h"
#include "storage/DataFiles.h"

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
    // Reads the roles and endings from the Ancillary.mdb of `files`.
    explicit NounDeclension(DataFiles files) : m_files(std::move(files)) {}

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
    // The list of the selected form, or -1 when none is selected.
    int selectedList() const { return m_selectedList; }

    // The descriptions of the entry's roles and, beside each, its group code (three subgroup
    // codes, "--" for a gender without forms).
    const QStringList& roles() const { return m_roles; }
    const QStringList& roleGroups() const { return m_groups; }
    // The group code of the declension on screen; empty when the entry has no role.
    const QString& currentGroup() const { return m_currentGroup; }
    const std::array<QStringList, kDeclinedListCount>& declinedLists() const { return m_lists; }
    // Every form the 48 lists show, list by list.
    QStringList allForms() const;
    // What each row of list `list` stands for: the entry, at that declined place.
    QVector<RowReading> declinedReadings(int list) const;

private:
    Messages loadRoles();
    Messages fillDeclension(const QString& groupCode);
    Messages fillIrregular();
    void orderByShares();
    void clearDeclension();
    void append(const QVariant& caseId, const QString& form);

    DataFiles m_files;
    DictionaryEntry m_entry;
    QString m_pali;
    qint16 m_defn = 0;
    QString m_funcStem;
    QString m_inflectInfo;
    QString m_inflectGroup;
    QString m_regular;
    std::array<QString, 4> m_roleCodes;
    QString m_currentGroup;
    QStringList m_roles;
    QStringList m_groups;
    std::array<QStringList, kDeclinedListCount> m_lists;
    int m_selectedList = -1;
    int m_selectedRow = -1;
};

} // namespace kelvara
