#include "usage/UsageCheck.h"

#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "usage/CanonTotals.h"
#include "usage/UsageTexts.h"

#include <algorithm>

#include <array>

namespace kelvara {

namespace {

const QString kSelectCounts = QStringLiteral("select PaliWord, Digha, Majjhima, Samyutta, "
                                             "Anguttara, Khuddaka, Vinaya, Abhidhamma ");
constexpr int kCountColumns = 7;
// The word, its total and its seven counts.
const QString kInsertFound = QStringLiteral("insert into CanonWordFound (PaliWord, Total, Digha, Majjhima, "
                                            "Samyutta, Anguttara, Khuddaka, Vinaya, Abhidhamma) values (") +
                             placeholders(2 + kCountColumns) + u')';

bool hasLikeWildcard(const QString& text) {
    return text.contains(u'%') || text.contains(u'_');
}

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

Messages UsageCheck::checkSandhiVariations() {
    if (m_state.word.size() <= 2) {
        return {Message::refusal(texts::kTooShortText, texts::kTooShortTitle)};
    }
    if (m_state.longFirst) {
        m_state.altStem = m_state.longFirstLetter + m_state.middle;
    }
    Statement query;
    {
        const Database canon = m_files.canonWord();
        query = sandhiQueryFor(canon);
    }
    fillCanonWordFound(query, true);
    return {};
}

Statement UsageCheck::sandhiQueryFor(const Database& canon) const {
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
    QVector<QVariantList> inserts;
    for (const QVector<QVariant>& row : found.values) {
        const QString word = row[0].toString();
        if (sandhiFilter && !isSandhiVariant(word)) {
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
