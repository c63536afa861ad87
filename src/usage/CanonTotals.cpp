#include "usage/CanonTotals.h"

#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "usage/UsageCheck.h"
#include "usage/UsageTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

namespace kelvara {

namespace {

constexpr int kCountColumns = 7;

const QString kSelectTotals =
    QStringLiteral("select PaliWord, Digha, Majjhima, Samyutta, Anguttara, "
                   "Khuddaka, Vinaya, Abhidhamma from CanonWord where PaliWord in (");

// The totals of `words` (distinct, non-empty), by word; words CanonWord lacks are absent.
QHash<QString, qint64> totalsOf(const Database& canon, const QStringList& words) {
    QHash<QString, qint64> totals;
    for (qsizetype first = 0; first < words.size(); first += kMaxFormsPerStatement) {
        const QStringList part = words.mid(first, kMaxFormsPerStatement);
        const QVariantList params(part.cbegin(), part.cend());
        const Rows rows = canon.query(kSelectTotals + placeholders(part.size()) + u')', params);
        for (const QVector<QVariant>& row : rows.values) {
            const QString word = row[0].toString();
            qint64 total = 0;
            for (int column = 1; column <= kCountColumns; ++column) {
                total += canonCountValue(row[column], word);
            }
            totals[word] += total;
        }
    }
    return totals;
}

} // namespace

CanonTotals readCanonTotals(const Database& canon, const QStringList& forms) {
    QHash<QString, QString> counted; // form as given -> word looked up
    QStringList words;
    QSet<QString> seen;
    for (const QString& form : forms) {
        const QString word = UsageWordState::derive(form).word;
        counted.insert(form, word);
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            words.append(word);
        }
    }
    const QHash<QString, qint64> totals = words.isEmpty() ? QHash<QString, qint64>() : totalsOf(canon, words);
    CanonTotals result;
    for (auto it = counted.cbegin(); it != counted.cend(); ++it) {
        result.insert(it.key(), totals.value(it.value(), 0));
    }
    return result;
}

std::optional<CanonTotals> readCanonTotals(const DataFiles& files, const QStringList& forms) {
    if (!QFileInfo(files.path(kCanonWordFile)).isFile()) {
        return std::nullopt;
    }
    const Database canon = files.canonWord();
    if (!canon.hasTable(QStringLiteral("CanonWord"))) {
        return std::nullopt;
    }
    return readCanonTotals(canon, forms);
}

qint64 canonCountValue(const QVariant& stored, const QString& word) {
    if (stored.isNull()) {
        return 0;
    }
    bool ok = false;
    const qint64 count = stored.toLongLong(&ok);
    if (!ok) {
        throw DatabaseError(QStringLiteral("The count %1 of %2 in %3 is not a whole number.")
                                .arg(stored.toString(), word, kCanonWordFile));
    }
    return count;
}

QString canonTotalText(qint64 total) {
    return texts::kCanonTotal.arg(QLocale(QLocale::English).toString(total));
}

} // namespace kelvara
