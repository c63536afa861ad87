#include "usage/UsageCheck.h"

#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Schema.h"
#include "usage/CanonTotals.h"
#include "usage/UsageTexts.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kelvara {

namespace {

// The form and its seven counts, as CanonWord names them.
const QString kCanonColumns =
    QStringLiteral("PaliWord, Digha, Majjhima, Samyutta, Anguttara, Khuddaka, Vinaya, Abhidhamma");
const QString kSelectCounts = QStringLiteral("select ") + kCanonColumns + u' ';
constexpr int kCountColumns = 7;
// The word, its total and its seven counts.
const QString kFoundColumns = QStringLiteral("CanonWordFound (PaliWord, Total, Digha, Majjhima, Samyutta, "
                                             "Anguttara, Khuddaka, Vinaya, Abhidhamma)");
const QString kInsertFound = QStringLiteral("insert into ") + kFoundColumns + QStringLiteral(" values (") +
                             placeholders(2 + kCountColumns) + u')';

bool hasLikeWildcard(const QString& text) {
    return text.contains(u'%') || text.contains(u'_');
}

// ---- the ending index (kCanonWordEndingIndex) ----

// One "ends in" pattern of sandhiQuery() as a range of the ending index's keys.
struct EndingRange {
    QString ending;            // the pattern's text: a searched stem and an accepted tail
    bool afterAltStem = false; // that stem is the lengthened one
    QString from;              // the text's last letters backwards, as many as a key holds
    QString to;                // `from` with its last letter raised by one: the first key past them
    bool whole = false;        // the key holds the whole text: every form in the range ends in it
};

// The ranges of sandhiQuery()'s "ends in" patterns, `perStem` for each searched stem, the stem's
// first. None when a pattern cannot be looked up so: a LIKE wildcard, a NUL (which ends a LIKE
// operand), a lone surrogate (no letter), or a last letter that cannot be raised.
std::optional<QVector<EndingRange>> endingRanges(const QVariantList& patterns, qsizetype perStem) {
    QVector<EndingRange> ranges;
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        const QString ending = patterns[i].toString().mid(1); // after the leading "%"
        if (ending.isEmpty() || hasLikeWildcard(ending) || !ending.isValidUtf16() ||
            ending.contains(QChar(u'\0'))) {
            return std::nullopt;
        }
        QList<char32_t> letters;
        for (const uint letter : ending.toUcs4()) {
            letters.prepend(letter);
        }
        const bool whole = letters.size() <= kCanonWordEndingLetters;
        letters.resize(std::min<qsizetype>(letters.size(), kCanonWordEndingLetters));
        const QString from = QString::fromUcs4(letters.constData(), letters.size());
        char32_t& last = letters.last();
        if (last >= 0x10FFFF) {
            return std::nullopt;
        }
        last = last == 0xD7FF ? 0xE000 : last + 1; // past the surrogates, which are no letters
        ranges.append(
            {ending, i >= perStem, from, QString::fromUcs4(letters.constData(), letters.size()), whole});
    }
    return ranges;
}

// `table` joined to `count` rows of bound values on the forms in their ranges. Each row holds
// `columns` values: the first key of a range (column1), the key past it (column2), then any more.
QString joinedRanges(qsizetype count, int columns, const QString& table) {
    const QStringList rows(count, u'(' + placeholders(columns) + u')');
    return QStringLiteral("(values %1) join %2 on %3 >= column1 and %3 < column2")
        .arg(rows.join(QStringLiteral(", ")), table, canonWordEndingKey());
}

// The ranges of `plain` (sandhiQuery(), with `stemCount` stem patterns before its "ends in"
// patterns, `perStem` of them for each stem) where `canon` has the indexes to look them up.
std::optional<QVector<EndingRange>> endingRangesOn(const Database& canon, const Statement& plain,
                                                   qsizetype stemCount, qsizetype perStem) {
    const QVariantList endingPatterns = plain.params.mid(stemCount);
    if (endingPatterns.isEmpty() || !canon.hasIndex(kCanonWordEndingIndex) ||
        !canon.hasIndex(QStringLiteral("CanonWord_Capitals"))) {
        return std::nullopt;
    }
    return endingRanges(endingPatterns, perStem);
}

// The conditions of `plain`, after its "where".
QString conditionsOf(const Statement& plain) {
    return plain.sql.mid(plain.sql.indexOf(QStringLiteral(" where ")) + 7);
}

// Where the program judges more rows than this by itself, the check takes the long way: their rowids
// go into one statement, and the driver's named placeholders cost time by the square of their number.
constexpr int kMaxJudgedRows = 200;

// The form, its total and its seven counts of a row of CanonWord as fillCanonWordFound writes them.
// The total is null where SQLite's copy could differ from the program's: a count that is neither a
// whole number nor null, or a total beyond 64 bits (which SQLite turns into a real number).
QString copiedValues() {
    QStringList counts;
    QStringList whole;
    for (const QString& name : kCanonColumns.split(QStringLiteral(", ")).mid(1)) {
        counts.append(QStringLiteral("coalesce(%1, 0)").arg(name));
        whole.append(QStringLiteral("typeof(%1) in ('integer', 'null')").arg(name));
    }
    const QString total = counts.join(QStringLiteral(" + "));
    return QStringLiteral("PaliWord, case when %1 and typeof(%2) = 'integer' then %2 end, %3")
        .arg(whole.join(QStringLiteral(" and ")), total, counts.join(QStringLiteral(", ")));
}

// Whether two of the ranges `ranges` (first key, key past) overlap: one's first key begins the
// other's.
bool rangesNest(const QVariantList& ranges) {
    for (qsizetype i = 0; i < ranges.size(); i += 2) {
        for (qsizetype j = 0; j < ranges.size(); j += 2) {
            if (i != j && ranges[j].toString().startsWith(ranges[i].toString())) {
                return true;
            }
        }
    }
    return false;
}

// Thrown inside the copy's transaction to undo it.
struct NotCopyable {};

} // namespace

UsageWordState UsageWordState::derive(const QString& usageWord) {
    UsageWordState state;
    QString word = usageWord.trimmed();
    if (word.startsWith(u'(')) {
        // Only the first character is looked at: the last one goes whatever it is.
        word = word.mid(1, word.size() - 2);
    }
    state.word = word;
    if (!word.isEmpty()) {
        state.firstLetter = word.left(1);
        state.lastLetter = word.right(1);
        state.stem = word.left(word.size() - 1);
        state.middle = word.size() > 2 ? word.mid(1, word.size() - 2) : QString();
    }
    if (state.firstLetter == QLatin1StringView("a")) {
        state.longFirstLetter = QStringLiteral("\u00e0");
    } else if (state.firstLetter == QLatin1StringView("i")) {
        state.longFirstLetter = QStringLiteral("\u00e3");
    } else if (state.firstLetter == QLatin1StringView("u")) {
        state.longFirstLetter = QStringLiteral("\u00e5");
    }
    state.longFirst = !state.longFirstLetter.isEmpty();
    return state;
}

SandhiStems UsageWordState::sandhiStems() const {
    return {stem, longFirst ? longFirstLetter + middle : QString(), lastLetter, longFirst};
}

UsageCheck::UsageCheck(const DataFiles& files, const QString& usageWord)
    : m_files(files), m_state(UsageWordState::derive(usageWord)) {}

const QString& UsageCheck::trigramTable() {
    static const QString name = QStringLiteral("CanonWordTrigram");
    return name;
}

Statement UsageCheck::exactQuery() const {
    return {kSelectCounts + QStringLiteral("from CanonWord where paliword = ?"), {m_state.word}};
}

int UsageCheck::countExactForm() {
    return fillCanonWordFound(exactQuery(), false);
}

QStringList UsageCheck::searchedStems() const {
    const SandhiStems sandhi = m_state.sandhiStems();
    QStringList stems{sandhi.stem};
    if (sandhi.longFirst) {
        stems.append(sandhi.altStem);
    }
    return stems;
}

Statement UsageCheck::sandhiQuery() const {
    const QStringList stems = searchedStems();
    QStringList containing;
    Statement query;
    for (const QString& stem : stems) {
        containing.append(QStringLiteral("paliword like ?"));
        query.params.append(QStringLiteral("%") + stem + QStringLiteral("%"));
    }
    query.sql = kSelectCounts + QStringLiteral("from CanonWord where (") +
                containing.join(QStringLiteral(" or ")) + QStringLiteral(")");
    // Only a form that ends in a stem and an accepted tail can pass the filter, so the statement
    // keeps just those (and any form with a capital letter, which LIKE may have matched by folding
    // case and the filter judges from position 0). The filter still decides; this only spares
    // reading rows it would reject. A stem with a capital letter is searched as it is.
    const bool stemHasCapital = std::any_of(stems.cbegin(), stems.cend(), [](const QString& stem) {
        return std::any_of(stem.cbegin(), stem.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
    });
    if (!stemHasCapital) {
        QStringList endings;
        for (const QString& stem : stems) {
            for (const QString& candidate : acceptedCandidates(m_state.lastLetter)) {
                endings.append(QStringLiteral("paliword like ?"));
                query.params.append(QStringLiteral("%") + stem + candidate.mid(1));
            }
        }
        endings.append(QStringLiteral("paliword <> lower(paliword)"));
        query.sql += QStringLiteral(" and (") + endings.join(QStringLiteral(" or ")) + QStringLiteral(")");
    }
    return query;
}

Statement UsageCheck::indexedSandhiQuery(const Database& canon) const {
    if (!canon.hasTable(trigramTable())) {
        return {};
    }
    // The index gives the candidate rows; the plain conditions are checked again on each of them,
    // so a letter the index folds differently cannot add a row. Rows come in the table's order, as
    // the scan gives them. A trigram pattern needs three characters (shorter ones holding a
    // non-ASCII letter find nothing on SQLite 3.40), and a wildcard would change which trigrams it
    // looks for.
    const auto searchable = [](const QVariant& pattern) {
        const QString text = pattern.toString();
        return text.size() >= 5 && !hasLikeWildcard(text.mid(1, text.size() - 2));
    };
    const QStringList stems = searchedStems();
    const Statement plain = sandhiQuery();
    const QVariantList stemPatterns = plain.params.mid(0, stems.size());
    const QVariantList endingPatterns = plain.params.mid(stems.size());
    QVariantList lookedUp;
    bool withCapitals = false;
    if (!endingPatterns.isEmpty() && canon.hasIndex(QStringLiteral("CanonWord_Capitals")) &&
        std::all_of(endingPatterns.cbegin(), endingPatterns.cend(), [](const QVariant& pattern) {
            const QString text = pattern.toString(); // "%" + stem + tail
            return text.size() >= 4 && !hasLikeWildcard(text.mid(1));
        })) {
        // Only forms ending in a stem and an accepted tail, or holding a capital letter, can pass:
        // look those up directly.
        lookedUp = endingPatterns;
        withCapitals = true;
    } else if (std::all_of(stemPatterns.cbegin(), stemPatterns.cend(), searchable)) {
        lookedUp = stemPatterns;
    } else {
        return {};
    }
    QStringList lookups;
    for (qsizetype i = 0; i < lookedUp.size(); ++i) {
        lookups.append(QStringLiteral("select rowid from %1 where PaliWord like ?").arg(trigramTable()));
    }
    if (withCapitals) {
        lookups.append(QStringLiteral("select rowid from CanonWord where PaliWord <> lower(PaliWord)"));
    }
    const QString where = plain.sql.mid(plain.sql.indexOf(QStringLiteral(" where ")) + 7);
    return {kSelectCounts + QStringLiteral("from CanonWord where rowid in (") +
                lookups.join(QStringLiteral(" union ")) + QStringLiteral(") and ") + where +
                QStringLiteral(" order by rowid"),
            lookedUp + plain.params};
}

Statement UsageCheck::endingSandhiQuery(const Database& canon) const {
    // Without a capital letter in the stems, a row of sandhiQuery() either holds a capital letter
    // or ends in one of its "ends in" patterns. LIKE folds ASCII letters only, so a form without a
    // capital ends in the pattern's text exactly: a range of the ending index. A form in such a
    // range contains the stem and ends in the pattern, so it is a row of sandhiQuery() as it is
    // when the key holds the whole text; the forms with a capital letter and those in the range of
    // a longer text are checked against the plain conditions. CanonWord's text is taken to be valid
    // UTF-8, as the data builder writes it.
    const Statement plain = sandhiQuery();
    const std::optional<QVector<EndingRange>> ranges =
        endingRangesOn(canon, plain, searchedStems().size(), acceptedCandidates(m_state.lastLetter).size());
    if (!ranges) {
        return {};
    }
    QVariantList whole;
    QVariantList longer;
    for (const EndingRange& range : *ranges) {
        (range.whole ? whole : longer) += QVariantList{range.from, range.to};
    }
    QString lookups =
        QStringLiteral("select rowid from CanonWord where rowid in (select rowid from CanonWord "
                       "where PaliWord <> lower(PaliWord)");
    if (!longer.isEmpty()) {
        lookups += QStringLiteral(" union all select CanonWord.rowid from ") +
                   joinedRanges(longer.size() / 2, 2, QStringLiteral("CanonWord"));
    }
    lookups += QStringLiteral(") and ") + conditionsOf(plain);
    if (!whole.isEmpty()) {
        lookups = QStringLiteral("select CanonWord.rowid from ") +
                  joinedRanges(whole.size() / 2, 2, QStringLiteral("CanonWord")) +
                  QStringLiteral(" union all ") + lookups;
    }
    return {kSelectCounts + QStringLiteral("from CanonWord where rowid in (") + lookups +
                QStringLiteral(") order by rowid"),
            whole + longer + plain.params};
}

Messages UsageCheck::checkSandhiVariations() {
    m_sandhiRowsCopied = false;
    if (m_state.word.size() <= 2) {
        return {Message::refusal(texts::kTooShortText, texts::kTooShortTitle)};
    }
    if (m_state.longFirst) {
        m_state.altStem = m_state.longFirstLetter + m_state.middle;
    }
    Statement query;
    {
        const Database canon = m_files.canonWord();
        m_sandhiRowsCopied = copySandhiVariants(canon);
        if (m_sandhiRowsCopied) {
            return {};
        }
        query = sandhiQueryFor(canon);
    }
    fillCanonWordFound(query, true);
    return {};
}

bool UsageCheck::copySandhiVariants(const Database& canon) {
    // Every form in the whole range of an ending X ends in X, and the stem's last occurrence in it
    // lies inside X, so isSandhiVariant judges it as it judges X; likewise for the lengthened
    // stem's X, as long as the form lacks the short stem. SQLite copies the ranges whose X passes.
    // The program judges the rest of sandhiQuery()'s rows one by one, few as they are: the forms
    // with a capital letter, those in the range of a longer text, those holding the short stem in
    // a lengthened stem's range, and any holding a NUL (at which SQLite's key and LIKE stop
    // reading, while the filter reads on).
    const Statement plain = sandhiQuery();
    const std::optional<QVector<EndingRange>> ranges =
        endingRangesOn(canon, plain, searchedStems().size(), acceptedCandidates(m_state.lastLetter).size());
    if (!ranges) {
        return false;
    }
    const SandhiStems stems = m_state.sandhiStems();
    QVariantList whole; // first key, key past, 1 when a form holding the short stem is judged apart
    QVariantList passing;
    QVariantList longer;
    for (const EndingRange& range : *ranges) {
        if (!range.whole) {
            longer += QVariantList{range.from, range.to};
            continue;
        }
        whole += QVariantList{range.from, range.to, range.afterAltStem ? 1 : 0};
        if (kelvara::isSandhiVariant(range.ending, stems)) {
            passing += QVariantList{range.from, range.to};
        }
    }
    QString lookups = QStringLiteral("select rowid from CanonWord where PaliWord <> lower(PaliWord)");
    QVariantList params;
    if (!whole.isEmpty()) {
        lookups +=
            QStringLiteral(" union all select CanonWord.rowid from ") +
            joinedRanges(whole.size() / 3, 3, QStringLiteral("CanonWord")) +
            QStringLiteral(" and (instr(PaliWord, char(0)) > 0 or (column3 = 1 and instr(PaliWord, ?) > 0))");
        params = whole + QVariantList{stems.stem};
    }
    if (!longer.isEmpty()) {
        lookups += QStringLiteral(" union all select CanonWord.rowid from ") +
                   joinedRanges(longer.size() / 2, 2, QStringLiteral("CanonWord"));
        params += longer;
    }
    const Rows judged =
        canon.query(QStringLiteral("select rowid, PaliWord from CanonWord where rowid in (") + lookups +
                        QStringLiteral(") and ") + conditionsOf(plain) + QStringLiteral(" order by rowid"),
                    params + plain.params);
    if (judged.count() > kMaxJudgedRows) {
        return false;
    }
    QVariantList judgedRowids;
    QVariantList accepted;
    for (const QVector<QVariant>& row : judged.values) {
        judgedRowids.append(row[0]);
        if (kelvara::isSandhiVariant(row[1].toString(), stems)) {
            accepted.append(row[0]);
        }
    }
    return copyRows(passing, judgedRowids, accepted);
}

bool UsageCheck::copyRows(const QVariantList& passing, const QVariantList& judged,
                          const QVariantList& accepted) {
    // Each row once: the ranges leave out the rows judged one by one, and give a row twice only if
    // they nest.
    QStringList parts;
    QVariantList params;
    if (!passing.isEmpty()) {
        parts.append(QStringLiteral("select %1CanonWord.rowid as id, ")
                         .arg(rangesNest(passing) ? QStringLiteral("distinct ") : QString()) +
                     kCanonColumns + QStringLiteral(" from ") +
                     joinedRanges(passing.size() / 2, 2, QStringLiteral("canon.CanonWord")));
        params = passing;
        if (!judged.isEmpty()) {
            parts.last() +=
                QStringLiteral(" and CanonWord.rowid not in (") + placeholders(judged.size()) + u')';
            params += judged;
        }
    }
    if (!accepted.isEmpty()) {
        parts.append(QStringLiteral("select rowid as id, ") + kCanonColumns +
                     QStringLiteral(" from canon.CanonWord where rowid in (") +
                     placeholders(accepted.size()) + u')');
        params += accepted;
    }
    Database ancillary = m_files.ancillary();
    ancillary.execute(QStringLiteral("attach database ? as canon"),
                      {m_files.folder().absoluteFilePath(kCanonWordFile)});
    try {
        // Only Ancillary.mdb is written: CanonWord.mdb is attached to be read.
        ancillary.inTransaction(
            [&] {
                ancillary.execute(QStringLiteral("delete from main.CanonWordFound"));
                if (!parts.isEmpty()) {
                    ancillary.execute(
                        QStringLiteral("insert into main.") + kFoundColumns + QStringLiteral(" select ") +
                            copiedValues() + QStringLiteral(" from (") +
                            parts.join(QStringLiteral(" union all ")) + QStringLiteral(") order by id"),
                        params);
                }
                m_chart = ancillary.query(QStringLiteral("select * from main.CanonWordFound"));
                const int total = m_chart.columnIndex(QStringLiteral("Total"));
                if (std::any_of(m_chart.values.cbegin(), m_chart.values.cend(),
                                [total](const QVector<QVariant>& row) { return row[total].isNull(); })) {
                    throw NotCopyable{};
                }
            },
            Database::Lock::Deferred);
    } catch (const NotCopyable&) {
        return false;
    }
    return true;
}

Statement UsageCheck::sandhiQueryFor(const Database& canon) const {
    if (Statement byEnding = endingSandhiQuery(canon); !byEnding.sql.isEmpty()) {
        return byEnding;
    }
    Statement indexed = indexedSandhiQuery(canon);
    return indexed.sql.isEmpty() ? sandhiQuery() : indexed;
}

bool UsageCheck::isSandhiVariant(const QString& form) const {
    return kelvara::isSandhiVariant(form, m_state.sandhiStems());
}

int UsageCheck::fillCanonWordFound(const Statement& query, bool sandhiFilter) {
    Rows found;
    {
        const Database canon = m_files.canonWord();
        found = canon.query(query.sql, query.params);
    }
    const SandhiStems stems = m_state.sandhiStems();
    QVector<QVariantList> inserts;
    for (const QVector<QVariant>& row : found.values) {
        const QString word = row[0].toString();
        if (sandhiFilter && !kelvara::isSandhiVariant(word, stems)) {
            continue;
        }
        std::array<qint64, kCountColumns> counts{};
        qint64 total = 0;
        for (int i = 0; i < kCountColumns; ++i) {
            counts[i] = canonCountValue(row[i + 1], word);
            total += counts[i];
        }
        QVariantList values{word, total};
        for (const qint64 count : counts) {
            values.append(count);
        }
        inserts.append(std::move(values));
    }
    Database ancillary = m_files.ancillary();
    ancillary.inTransaction([&] {
        ancillary.execute(QStringLiteral("delete from CanonWordFound"));
        ancillary.executeMany(kInsertFound, inserts);
        m_chart = ancillary.query(QStringLiteral("select * from CanonWordFound"));
    });
    return static_cast<int>(inserts.size());
}

} // namespace kelvara
