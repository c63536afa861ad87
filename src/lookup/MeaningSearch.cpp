#include "lookup/MeaningSearch.h"

#include "core/CommonTexts.h"
#include "core/DictionaryEntry.h"
#include "core/Statement.h"
#include "lookup/LookupTexts.h"
#include "pali/PaliText.h"
#include "storage/Schema.h"

#include <algorithm>
#include <climits>

namespace kelvara {

namespace {

const QString kHeadwordCountTable = QStringLiteral("HeadwordCount");

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

// A character with its accents removed (the first letter of its canonical decomposition) and its
// case folded; a combining mark folds to nothing (a null QChar).
QChar foldedCharacter(QChar c) {
    if (c.unicode() < 0x80) {
        return c.toLower();
    }
    if (c.isMark()) {
        return {};
    }
    QChar base = c;
    while (base.decompositionTag() == QChar::Canonical) {
        base = base.decomposition().at(0);
    }
    return base.toCaseFolded();
}

// Appends the folded `word` to `out`, which it clears first.
void foldWord(QStringView word, QString& out) {
    out.clear();
    for (const QChar c : word) {
        const QChar folded = foldedCharacter(c);
        if (!folded.isNull()) {
            out.append(folded);
        }
    }
}

// Where a word stands in a meaning: its sense (counted from 0) and the words of that sense before
// it. A meaning that does not hold the word (which the index would not give) ranks last.
struct Place {
    int sense = INT_MAX;
    int word = INT_MAX;
};

Place firstPlace(const QString& meaning, const QString& foldedWord) {
    Place place{0, 0};
    QString folded;
    const qsizetype length = meaning.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = meaning.at(i);
        if (c == QChar(u';')) {
            ++place.sense;
            place.word = 0;
            ++i;
            continue;
        }
        if (!isWordCharacter(c)) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < length && isWordCharacter(meaning.at(i))) {
            ++i;
        }
        foldWord(QStringView(meaning).mid(start, i - start), folded);
        if (folded == foldedWord) {
            return place;
        }
        ++place.word;
    }
    return {};
}

// The index's query: each word as an FTS5 string (its double quotes doubled, though a word holds
// none), all of them required.
QString matchExpression(const QStringList& words) {
    QStringList strings;
    for (QString word : words) {
        strings.append(QChar(u'"') + word.replace(QChar(u'"'), QStringLiteral("\"\"")) + QChar(u'"'));
    }
    return strings.join(QChar(u' '));
}

// The matching entries with their rowid and the headword's Canon count, bound values only.
Statement meaningStatement(const Database& dictionary, const QStringList& words, const QString& include) {
    const QString count =
        dictionary.hasTable(kHeadwordCountTable)
            ? QStringLiteral("(select max(Count) from HeadwordCount h where h.Pali = d.Pali)")
            : QStringLiteral("0");
    QString sql = QStringLiteral("select d.pali, d.defn, d.noAccentSort, d.grammar, d.meaning, d.source, "
                                 "d.InflectGroup, d.InflectInfo, d.BaseWord, d.BaseDefn, d.FuncStem, "
                                 "d.Regular, d.rowid, %1 from %2 cross join PaliDictionary d on d.rowid = "
                                 "%2.rowid where %2 match ?")
                      .arg(count, kMeaningIndexTable);
    QVariantList params{matchExpression(words)};
    // A word class other than the first limits the rows to its InflectGroup code.
    const qsizetype wordClass = texts::kIncludeEntries.indexOf(include);
    if (wordClass > 0) {
        sql += QStringLiteral(" and d.InflectGroup = ?");
        params.append(texts::kIncludeGroupCodes[wordClass]);
    }
    return {sql, params};
}

struct Ranked {
    Place place;
    qint64 count = 0;
    qint64 rowid = 0;
    int row = 0;
};

bool rankedBefore(const Ranked& a, const Ranked& b) {
    if (a.place.sense != b.place.sense) {
        return a.place.sense < b.place.sense;
    }
    if (a.place.word != b.place.word) {
        return a.place.word < b.place.word;
    }
    if (a.count != b.count) {
        return a.count > b.count;
    }
    return a.rowid < b.rowid;
}

} // namespace

QStringList meaningWords(const QString& text) {
    QStringList words;
    QString folded;
    const QString composed = text.normalized(QString::NormalizationForm_C);
    qsizetype i = 0;
    while (i < composed.size()) {
        if (!isWordCharacter(composed.at(i))) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < composed.size() && isWordCharacter(composed.at(i))) {
            ++i;
        }
        foldWord(QStringView(composed).mid(start, i - start), folded);
        if (!folded.isEmpty()) {
            words.append(folded);
        }
    }
    return words;
}

MeaningSearchResult searchMeanings(const DataFiles& files, const QString& text, const QString& include) {
    MeaningSearchResult result;
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        result.rows.columns.append(DictionaryEntry::fieldName(field));
    }
    const QStringList words = meaningWords(text);
    if (words.isEmpty()) {
        result.messages.append({texts::kNoMeaningWords, texts::kEmptySearchTitle});
        return result;
    }
    const Database dictionary = files.dictionary();
    if (!dictionary.hasTable(kMeaningIndexTable)) {
        result.messages.append({texts::kMeaningUnavailable, texts::kMeaningUnavailableTitle});
        return result;
    }
    const Statement statement = meaningStatement(dictionary, words, include);
    Rows found = dictionary.query(statement.sql, statement.params);
    constexpr int kMeaning = DictionaryEntry::Meaning;
    constexpr int kRowid = DictionaryEntry::FieldCount;
    QVector<Ranked> ranked;
    ranked.reserve(found.count());
    for (int row = 0; row < found.count(); ++row) {
        const QVector<QVariant>& values = found[row];
        ranked.append({firstPlace(toDisplay(values[kMeaning].toString()), words.first()),
                       values[kRowid + 1].toLongLong(), values[kRowid].toLongLong(), row});
    }
    std::sort(ranked.begin(), ranked.end(), rankedBefore);
    result.rows.values.reserve(ranked.size());
    for (const Ranked& entry : ranked) {
        QVector<QVariant>& values = found.values[entry.row];
        values.resize(DictionaryEntry::FieldCount);
        result.rows.values.append(std::move(values));
    }
    return result;
}

} // namespace kelvara
