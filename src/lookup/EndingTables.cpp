/*
 * Reads three ancillary tables into lookups that answer whether an ending can follow a stem. Noun
 * roles map a group and code to their noun subgroups, each subgroup maps to its endings, and each
 * verb code maps to its endings. The union of all noun endings and of all verb endings is kept as
 * well, for finding candidate stems. A default-built table is empty and answers false to
 * everything.
 */
#include "lookup/EndingTables.h"

#include "inflection/FormPlace.h"
#include "storage/Database.h"

namespace kelvara {

namespace {

// Only the first four comma-separated codes of an InflectInfo are tried; any later ones are
// ignored.
constexpr int kMaxRoles = 4;

QString textOf(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

QString roleKey(const QString& group, const QString& code) {
    return group + QChar(u'\t') + code;
}

} // namespace

EndingTables EndingTables::read(const DataFiles& files) {
    return read(files.ancillary());
}

EndingTables EndingTables::read(const Database& ancillary) {
    EndingTables tables;
    const Rows roles =
        ancillary.query(QStringLiteral("select InflectGroup, InflectInfo, InflectInfoDesc, NounMascSubGroup, "
                                       "NounNeutSubGroup, NounFemSubGroup from InflectInfo"));
    for (const QVector<QVariant>& row : roles.values) {
        const QString key = roleKey(textOf(row[0]), textOf(row[1]));
        // The declension screen takes the first row of a role, and only one that has a description.
        if (row[2].isNull() || tables.m_roleSubgroups.contains(key)) {
            continue;
        }
        QStringList subgroups;
        for (int column = 3; column <= 5; ++column) {
            const QString code = textOf(row[column]);
            // A subgroup code counts only when it is exactly two characters and not "--". Empty
            // and null columns are dropped.
            if (code.size() == 2 && code != QLatin1StringView("--")) {
                subgroups.append(code);
            }
        }
        tables.m_roleSubgroups.insert(key, subgroups);
    }
    const Rows nouns =
        ancillary.query(QStringLiteral("select InflectNounGroup, Inflection from NounInflection"));
    for (const QVector<QVariant>& row : nouns.values) {
        // The rare mark is stripped so endings compare with forms that callers strip the same way.
        const QString ending = withoutRareMark(textOf(row[1]));
        tables.m_subgroupEndings[textOf(row[0])].insert(ending);
        tables.m_nounEndings.insert(ending);
    }
    const Rows verbs =
        ancillary.query(QStringLiteral("select VerbInflectInfo, Inflection from verbInflection"));
    for (const QVector<QVariant>& row : verbs.values) {
        const QString ending = withoutRareMark(textOf(row[1]));
        tables.m_codeEndings[textOf(row[0])].insert(ending);
        tables.m_verbEndings.insert(ending);
    }
    return tables;
}

bool EndingTables::roleGives(const QString& group, const QString& inflectInfo, const QString& ending) const {
    const QStringList codes = inflectInfo.split(QChar(u','));
    // With InflectInfo "x, y" the split gives "x" and " y", and trimming makes the second "y"
    // before the role lookup.
    for (int slot = 0; slot < kMaxRoles && slot < codes.size(); ++slot) {
        const auto role = m_roleSubgroups.constFind(roleKey(group, codes[slot].trimmed()));
        // A code with no described role row in the table contributes nothing.
        if (role == m_roleSubgroups.cend()) {
            continue;
        }
        for (const QString& subgroup : *role) {
            if (m_subgroupEndings.value(subgroup).contains(ending)) {
                return true;
            }
        }
    }
    return false;
}

bool EndingTables::codeGives(const QString& code, const QString& ending) const {
    const auto endings = m_codeEndings.constFind(code);
    // An unknown code gives false rather than an empty match.
    return endings != m_codeEndings.cend() && endings->contains(ending);
}

} // namespace kelvara
