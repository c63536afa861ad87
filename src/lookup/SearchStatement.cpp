#include "lookup/SearchStatement.h"

#include "core/CommonTexts.h"
#include "core/DictionaryEntry.h"
#include "pali/PaliText.h"

namespace kelvara {

Statement buildSearchStatement(const SearchSettings& settings) {
    QString sql = kEntrySelect + QStringLiteral("where ");
    sql += settings.ignoreAccents ? QStringLiteral("noAccentSort ") : QStringLiteral("pali ");
    const QString value = settings.ignoreAccents ? stripAccents(settings.text) : settings.text;
    QString pattern;
    switch (settings.type) {
    case SearchType::Front:
        sql += QStringLiteral("like ?");
        pattern = value + QChar(u'%');
        break;
    case SearchType::Exact:
    case SearchType::InflectedForm: // answered by FormLookup; as a statement, the form itself
    case SearchType::Meaning:       // answered by searchMeanings; as a statement, likewise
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
    // A word class other than the first names its InflectGroup code; other text adds no filter.
    const qsizetype wordClass = texts::kIncludeEntries.indexOf(settings.include);
    if (wordClass > 0) {
        sql += QStringLiteral(" and InflectGroup = '%1'").arg(texts::kIncludeGroupCodes[wordClass]);
    }
    // The builder stores entries in Pali alphabetical order; the stored order is the order shown.
    sql += QStringLiteral(" order by rowid");
    return {sql, {pattern}};
}

} // namespace kelvara
