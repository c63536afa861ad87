#include "lookup/SearchStatement.h"

#include "pali/PaliText.h"

namespace kelvara {

Statement buildSearchStatement(const SearchSettings& settings) {
    QString sql =
        QStringLiteral("select pali, defn, noAccentSort, grammar, meaning, source, InflectGroup, "
                       "InflectInfo, BaseWord, BaseDefn, FuncStem, Regular from PaliDictionary where ");
    sql += settings.ignoreAccents ? QStringLiteral("noAccentSort ") : QStringLiteral("pali ");
    const QString value = settings.ignoreAccents ? StripAccents(settings.text) : settings.text;
    QString pattern;
    switch (settings.type) {
    case SearchType::Front:
        sql += QStringLiteral("like ?");
        pattern = value + QChar(u'%');
        break;
    case SearchType::Exact:
        sql += QStringLiteral("= ?");
        pattern = value;
        break;
    case SearchType::End:
        sql += QStringLiteral("like ?");
        pattern = QChar(u'%') + value;
        break;
    case SearchType::Anywhere:
        sql += QStringLiteral("like ?");
        pattern = QChar(u'%') + value + QChar(u'%');
        break;
    }
    static const std::pair<QString, QString> kClassFilters[] = {
        {QStringLiteral("Nouns & Adjectives"), QStringLiteral(" and InflectGroup = 'N'")},
        {QStringLiteral("Verbs"), QStringLiteral(" and InflectGroup = 'V'")},
        {QStringLiteral("Participles/Verbals"), QStringLiteral(" and InflectGroup = 'P'")},
        {QStringLiteral("Indeclinables"), QStringLiteral(" and InflectGroup = 'I'")},
    };
    for (const auto& [name, filter] : kClassFilters) {
        if (settings.include == name) {
            sql += filter;
            break;
        }
    }
    // The builder stores entries in Pali alphabetical order; the stored order is the order shown.
    sql += QStringLiteral(" order by rowid");
    return {sql, {pattern}};
}

} // namespace kelvara
