#include "lookup/MeaningSearch.h"

#include "core/CommonTexts.h"
#include "core/DictionaryEntry.h"
#include "core/Statement.h"
#include "lookup/LookupTexts.h"
#include "storage/Schema.h"

namespace kelvara {

namespace {

// The matching entries in rank order, bound values only. The first word's range of the index is
// read in key order, which is the rank; every further word must hold the entry too.
Statement meaningStatement(const QStringList& words, const QString& include) {
    QString sql = QStringLiteral("select d.pali, d.defn, d.noAccentSort, d.grammar, d.meaning, d.source, "
                                 "d.InflectGroup, d.InflectInfo, d.BaseWord, d.BaseDefn, d.FuncStem, "
                                 "d.Regular from %1 m cross join PaliDictionary d on d.rowid = m.Entry "
                                 "where m.Word = ?")
                      .arg(kMeaningIndexTable);
    QVariantList params{words.first()};
    for (qsizetype i = 1; i < words.size(); ++i) {
        sql += QStringLiteral(" and m.Entry in (select Entry from %1 where Word = ?)").arg(kMeaningIndexTable);
        params.append(words[i]);
    }
    // A word class other than the first limits the rows to its InflectGroup code.
    const qsizetype wordClass = texts::kIncludeEntries.indexOf(include);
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

MeaningSearchResult searchMeanings(const DataFiles& files, const QString& text, const QString& include) {
    MeaningSearchResult result;
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        result.rows.columns.append(DictionaryEntry::fieldName(field));
    }
    QStringList words = meaningWords(text);
    if (words.isEmpty()) {
        result.messages.append({texts::kNoMeaningWords, texts::kEmptySearchTitle});
        return result;
    }
    // The first word ranks; a word given twice asks nothing more.
    words.removeDuplicates();
    const Database dictionary = files.dictionary();
    if (!hasMeaningIndex(dictionary)) {
        result.messages.append({texts::kMeaningUnavailable, texts::kMeaningUnavailableTitle});
        return result;
    }
    const Statement statement = meaningStatement(words, include);
    result.rows.values = dictionary.query(statement.sql, statement.params).values;
    return result;
}

} // namespace kelvara
