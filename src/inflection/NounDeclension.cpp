/*
 * Turns the selected entry into the declension screen's data. The entry's InflectInfo codes are
 * looked up in Ancillary's InflectInfo table to give role descriptions and group codes, each made
 * of three two-character gender subgroups. The first role's group fills the declined lists: for a
 * regular word from NounInflection endings joined to the functional stem, otherwise from whole
 * forms in IrregularNoun. Each list is then reordered by the entry's shares. load must come first;
 * chooseRole redraws; selectForm sets the form that saveWord and checkUsage use.
 */
#include "inflection/NounDeclension.h"

#include "core/CommonTexts.h"
#include "core/InflectedForm.h"
#include "core/UsageRequest.h"
#include "inflection/InflectTexts.h"
#include "inflection/NounTexts.h"
#include "pali/PaliText.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "storage/Database.h"
#include "usage/PlaceShares.h"

#include <algorithm>

namespace kelvara {

namespace {

// The same count as the four slots of m_roleCodes.
constexpr int kMaxRoles = 4;
// Stands in group codes for a gender without forms; fillDeclension skips it.
const QString kNoGender = QStringLiteral("--");

// Null becomes empty text.
QString textOf(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

// A subgroup code as it goes into a group code: two characters, or "--" for a gender without forms
// (also for a code that is not two characters long, which names no set of endings).
QString subgroupCode(const QVariant& value) {
    // For example, subgroups "ab", null and "cd" join in loadRoles as "ab----cd".
    const QString code = textOf(value);
    return code.size() == 2 ? code : kNoGender;
}

} // namespace

Messages NounDeclension::load(const DictionaryEntry& selected) {
    *this = NounDeclension(m_files);
    m_entry = selected;
    m_funcStem = textOf(selected[DictionaryEntry::FuncStem]);
    m_pali = textOf(selected[DictionaryEntry::Pali]);
    m_defn = toInt16OrZero(selected[DictionaryEntry::Defn], QStringLiteral("Defn"));
    m_inflectInfo = textOf(selected[DictionaryEntry::InflectInfo]);
    m_regular = textOf(selected[DictionaryEntry::Regular]);
    m_inflectGroup = textOf(selected[DictionaryEntry::InflectGroup]);
    return loadRoles();
}

Messages NounDeclension::loadRoles() {
    m_roleCodes.fill(QString());
    // Codes are separated by commas, with the blanks around each removed; codes past the fourth
    // are left out.
    const QStringList parts = m_inflectInfo.split(QChar(u','));
    // For example, "a, b ,c,d,e" fills the slots "a", "b", "c", "d"; the fifth code is dropped,
    // and empty slots are skipped below.
    for (int slot = 0; slot < kMaxRoles && slot < parts.size(); ++slot) {
        m_roleCodes[static_cast<size_t>(slot)] = parts[slot].trimmed();
    }

    Messages messages;
    const Database db = m_files.ancillary();
    // A code that is not found adds a message but no role. m_roles and m_groups therefore stay
    // parallel, but a role's number can differ from its slot.
    for (const QString& code : m_roleCodes) {
        if (code.isEmpty()) {
            continue;
        }
        const Rows rows =
            db.query(QStringLiteral("select InflectInfoDesc, NounMascSubGroup, NounNeutSubGroup, "
                                    "NounFemSubGroup from InflectInfo where InflectGroup = ? and "
                                    "InflectInfo = ?"),
                     {m_inflectGroup, code});
        // A missing row and a null description are both reported as a role coding problem.
        if (rows.isEmpty() || rows[0][0].isNull()) {
            messages.append({texts::kRoleCodingProblem + code, texts::kSorry});
            continue;
        }
        m_roles.append(rows[0][0].toString());
        m_groups.append(subgroupCode(rows[0][1]) + subgroupCode(rows[0][2]) + subgroupCode(rows[0][3]));
    }
    // Only the first role found is drawn. With no role, the lists stay empty from the reset.
    if (!m_groups.isEmpty()) {
        messages += fillDeclension(m_groups.first());
    }
    m_selectedList = -1;
    m_selectedRow = -1;
    m_currentGroup = m_groups.isEmpty() ? QString() : m_groups.first();
    return messages;
}

void NounDeclension::clearDeclension() {
    for (QStringList& list : m_lists) {
        list.clear();
    }
}

// The CaseID is the number of the list the form goes into.
void NounDeclension::append(const QVariant& caseId, const QString& form) {
    bool ok = false;
    const int list = caseId.toInt(&ok);
    // A row that names no list of the screen is skipped.
    if (caseId.isNull() || !ok || list < 0 || list >= kDeclinedListCount) {
        return;
    }
    m_lists[static_cast<size_t>(list)].append(form);
}

Messages NounDeclension::fillDeclension(const QString& groupCode) {
    clearDeclension();
    // Any value but "Y", empty included, reads the entry as irregular. The lists are reordered
    // whether or not forms were found.
    if (m_regular != QLatin1StringView("Y")) {
        Messages messages = fillIrregular();
        orderByShares();
        return messages;
    }
    const Database db = m_files.ancillary();
    // Walks at most three two-character subgroups: start 0, 2 and 4. A shorter code stops early.
    // For example, "ab--cd" queries "ab" and then "cd", and each row goes into the list its CaseID
    // names.
    for (int start = 0; start + 2 <= groupCode.size() && start < 6; start += 2) {
        const QString subgroup = groupCode.mid(start, 2);
        if (subgroup == kNoGender) {
            continue;
        }
        const Rows rows =
            db.query(QStringLiteral("select CaseID, CaseSeq, Inflection from NounInflection where "
                                    "InflectNounGroup = ? order by CaseID, CaseSeq"),
                     {subgroup});
        for (const QVector<QVariant>& row : rows.values) {
            const QString ending = textOf(row[2]);
            // The ORDER BY keeps each list's forms in CaseSeq order before the shares reorder
            // them.
            append(row[0], formWithEnding(m_funcStem, ending));
        }
    }
    orderByShares();
    return {};
}

// The alternatives of each place in the order of this entry's use of them, as the estimate of the
// Canon's readings shares them (the tables' order is the order over every word of the pattern);
// equal shares, and a dictionary without the estimate, keep the tables' order.
void NounDeclension::orderByShares() {
    // The shares are those of this entry, by Pali and Defn.
    const std::optional<PlaceShares> shares = PlaceShares::read(m_files, m_pali, m_defn);
    if (!shares) {
        return;
    }
    for (int list = 0; list < kDeclinedListCount; ++list) {
        QStringList& forms = m_lists[static_cast<size_t>(list)];
        // A stable sort, highest share first. For example, shares 0.2 for X and 0.7 for Y put Y
        // before X. Ties keep the table order.
        std::stable_sort(forms.begin(), forms.end(), [&](const QString& a, const QString& b) {
            return shares->at(a, list) > shares->at(b, list);
        });
    }
}

Messages NounDeclension::fillIrregular() {
    const Database db = m_files.ancillary();
    const Rows rows = db.query(QStringLiteral("select Inflected, CaseID, CaseSeq from IrregularNoun where "
                                              "baseWord = ? and BaseDefn = ? order by CaseID, CaseSeq"),
                               {m_pali, m_defn});
    if (rows.isEmpty()) {
        // No rows means no forms: the lists stay empty and the refusal is returned.
        return {Message::refusal(texts::kIrregularNotReady, texts::kSorry)};
    }
    for (const QVector<QVariant>& row : rows.values) {
        // A row with a null form is skipped.
        if (!row[0].isNull()) {
            append(row[1], row[0].toString());
        }
    }
    return {};
}

Messages NounDeclension::chooseRole(int k) {
    // An index outside the roles, or a role whose group is already on screen, changes nothing and
    // keeps the selection.
    if (k < 0 || k >= m_groups.size() || m_groups[k] == m_currentGroup) {
        return {};
    }
    Messages messages = fillDeclension(m_groups[k]);
    m_currentGroup = m_groups[k];
    m_selectedList = -1;
    m_selectedRow = -1;
    return messages;
}

void NounDeclension::selectForm(int list, int row) {
    // An invalid place is ignored, and the previous selection stays.
    if (list < 0 || list >= kDeclinedListCount || row < 0 ||
        row >= m_lists[static_cast<size_t>(list)].size()) {
        return;
    }
    m_selectedList = list;
    m_selectedRow = row;
}

QString NounDeclension::selectedForm() const {
    if (m_selectedList < 0) {
        return {};
    }
    // value() gives empty text if the row is past the list's end.
    return m_lists[static_cast<size_t>(m_selectedList)].value(m_selectedRow);
}

Messages NounDeclension::saveWord(SavedWordList& saved) const {
    if (m_selectedList < 0) {
        return {Message::refusal(texts::kSelectWordToSave, texts::kWhatWord)};
    }
    const QString form = selectedForm();
    // The description is "[" + gender and number + case + "] " + meaning, cut as a whole to
    // kMaxSavedMeaning characters, so a long meaning loses its end.
    const QString description =
        (QStringLiteral("[") + genderNumberLabel(m_selectedList) + caseLabel(m_selectedList) +
         QStringLiteral("] ") + textOf(m_entry[DictionaryEntry::Meaning]))
            .left(texts::kMaxSavedMeaning);
    // The saved row is the entry with its Pali, accentless sort key and meaning replaced by the
    // form's.
    DictionaryEntry row = m_entry;
    row[DictionaryEntry::Pali] = form;
    row[DictionaryEntry::NoAccentSort] = stripAccents(form);
    row[DictionaryEntry::Meaning] = description;
    Messages refused = saved.addSavedWord(row);
    // A refusal from the list is returned as it stands.
    if (!refused.isEmpty()) {
        return refused;
    }
    return {{accentsToCodes(form) + texts::kAddedSuffix, texts::kWordAdded}};
}

UsageRequest NounDeclension::checkUsage() const {
    if (m_selectedList < 0) {
        return {std::nullopt, {Message::refusal(texts::kSelectBeforeCheckUsage, QString())}};
    }
    return {selectedForm(), {}};
}

QVector<RowReading> NounDeclension::declinedReadings(int list) const {
    if (list < 0 || list >= kDeclinedListCount) {
        return {};
    }
    // Every row of a list gets the same reading: this entry at this list.
    return QVector<RowReading>(m_lists[static_cast<size_t>(list)].size(),
                               RowReading{{{m_pali, m_defn}}, list, std::nullopt});
}

QStringList NounDeclension::allForms() const {
    QStringList forms;
    // Lists in order, repeated forms kept.
    for (const QStringList& list : m_lists) {
        forms += list;
    }
    return forms;
}

} // namespace kelvara
