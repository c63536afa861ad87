#include "lookup/MeaningSearch.h"

#include "core/CommonTexts.h"
#include "core/Statement.h"
#include "lookup/LookupTexts.h"
#include "storage/Schema.h"

namespace kelvara {

namespace {

// The matching entries' rowids in rank order, bound values only. The first word's range of the
// index is read in key order, which is the rank; every further word must hold the entry too.
Statement meaningStatement(const QStringList& words, const QString& include) {
    // A word class other than the first limits the rows to its InflectGroup code.
    const qsizetype wordClass = texts::kIncludeEntries.indexOf(include);
    QString sql = QStringLiteral("select m.Entry from %1 m").arg(kMeaningIndexTable);
    if (wordClass > 0) {
        sql += QStringLiteral(" cross join PaliDictionary d on d.rowid = m.Entry");
    }
    sql += QStringLiteral(" where m.Word = ?");
    QVariantList params{words.first()};
    for (qsizetype i = 1; i < words.size(); ++i) {
        sql +=
            QStringLiteral(" and m.Entry in (select Entry from %1 where Word = ?)").arg(kMeaningIndexTable);
        params.append(words[i]);
    }
    if (wordClass > 0) {
        sql += QStringLiteral(" and d.InflectGroup = ?");
        params.append(texts::kIncludeGroupCodes[wordClass]);
    }
    sql += QStringLiteral(" order by m.Sense, m.Place, m.Count desc, m.Entry");
    return {sql, params};
}

} // namespace

QStringList meaningWords(const QString& text) {
    QStringList words;
    for (const MeaningWordPlace& word : meaningWordPlaces(text)) {
        words.append(word.word);
    }
    return words;
}

MeaningSearchResult searchMeanings(const Database& dictionary, const QString& text, const QString& include) {
    MeaningSearchResult result;
    QStringList words = meaningWords(text);
    if (words.isEmpty()) {
        result.messages.append({texts::kNoMeaningWords, texts::kEmptySearchTitle});
        return result;
    }
    // The first word ranks; a word given twice asks nothing more.
    words.removeDuplicates();
    if (!hasMeaningIndex(dictionary)) {
        result.messages.append({texts::kMeaningUnavailable, texts::kMeaningUnavailableTitle});
        return result;
    }
    const Statement statement = meaningStatement(words, include);
    const Rows found = dictionary.query(statement.sql, statement.params);
    result.entries.reserve(found.count());
    for (const QVector<QVariant>& row : found.values) {
        result.entries.append(row[0].toLongLong());
    }
    return result;
}

} // namespace kelvara
