// The declension screen's commands: load an entry's declension, choose a role, save a form.
#include "cli/CanonCountsOutput.h"
#include "cli/CliInput.h"
#include "cli/Command.h"
#include "core/EntryLookup.h"
#include "inflection/NounDeclension.h"
#include "saved/SavedWordList.h"

#include <QJsonArray>

namespace kelvara::cli {

namespace {

const QString kRoleOption = QStringLiteral("--role");
const QString kSaveOption = QStringLiteral("--save");

void runDecline(const Invocation& invocation, CliOutput& out) {
    // The screen loads for any entry, whatever Inflect would decide for it.
    NounDeclension declension(invocation.files);
    Messages messages = declension.load(entryArgument(invocation.files, invocation.args, 0, out));
    messages = openingMessages(messages, declension.allForms().isEmpty());
    if (invocation.options.contains(kRoleOption)) {
        const int role = indexArgument(invocation.option(kRoleOption, {}), QStringLiteral("--role"), 0,
                                       static_cast<int>(declension.roles().size()) - 1);
        messages += declension.chooseRole(role);
    }
    const QStringList save = invocation.optionPair(kSaveOption);
    if (!save.isEmpty()) {
        const auto [list, row] = listAndRowArgument(save, kSaveOption, kDeclinedListCount, [&](int l) {
            return static_cast<int>(declension.declinedLists()[static_cast<size_t>(l)].size());
        });
        declension.selectForm(list, row);
        SavedWordList saved(invocation.files);
        saved.load();
        messages += declension.saveWord(saved);
    }

    QJsonArray roles;
    for (int k = 0; k < declension.roles().size(); ++k) {
        roles.append(QJsonObject{{QStringLiteral("description"), out.shown(declension.roles()[k])},
                                 {QStringLiteral("group"), out.shown(declension.roleGroups()[k])}});
        out.addLine(QStringLiteral("role %1: %2 (%3)")
                        .arg(k)
                        .arg(out.shown(declension.roles()[k]), out.shown(declension.roleGroups()[k])));
    }
    QJsonArray lists;
    QVector<QStringList> lines;
    for (int list = 0; list < kDeclinedListCount; ++list) {
        QJsonArray forms;
        QStringList shown;
        for (const QString& form : declension.declinedLists()[static_cast<size_t>(list)]) {
            forms.append(out.shown(form));
            shown.append(out.shown(form));
        }
        lists.append(forms);
        if (!shown.isEmpty()) {
            lines.append({QString::number(list), genderNumberLabel(list) + caseLabel(list),
                          shown.join(QStringLiteral(", "))});
        }
    }
    out.set(QStringLiteral("roles"), roles);
    out.setText(QStringLiteral("group"), declension.currentGroup());
    out.set(QStringLiteral("lists"), lists);
    out.addLine(QStringLiteral("group: ") + out.shown(declension.currentGroup()));
    out.addTable(lines);
    if (invocation.hasFlag(kCountsOption)) {
        addCanonCounts(out, invocation.files, declension.allForms());
    }
    out.addMessages(messages);
}

} // namespace

CommandTable declensionCommands() {
    Command decline{
        QStringLiteral("decline"),
        QStringLiteral("PALI DEFN [--role K] [--save LIST ROW]"),
        QStringLiteral("the declension screen for the entry: its roles and its 48 lists of forms; "
                       "--role chooses role K, --save saves form ROW of list LIST, --counts adds each "
                       "form's total in the Canon"),
        2,
        2,
        runDecline,
        {kRoleOption}};
    decline.pairOptions = {kSaveOption};
    decline.flags = {kCountsOption};
    return {decline};
}

} // namespace kelvara::cli
