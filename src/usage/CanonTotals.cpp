/*
 * Reads how often forms occur in the Canon from the CanonWord table and turns the counts into
 * per-form totals and display text. readCanonCounts maps each form to the word the usage screen
 * derives from it, queries the distinct words in batches, and sums the seven collection columns
 * per word. It then hands those sums back to every form as given. readCanonTotals folds the seven
 * counts into one total, and its DataFiles overload first checks that the file and table exist.
 */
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

// countsOf closes this IN list by appending one placeholder per word and a closing parenthesis.
const QString kSelectTotals =
    QStringLiteral("select PaliWord, Digha, Majjhima, Samyutta, Anguttara, "
                   "Khuddaka, Vinaya, Abhidhamma from CanonWord where PaliWord in (");

// The seven counts of `words` (distinct, non-empty), by word; words CanonWord lacks are absent.
QHash<QString, CanonCounts> countsOf(const Database& canon, const QStringList& words) {
    QHash<QString, CanonCounts> counts;
    // The words are split into batches of kMaxFormsPerStatement: 4,500 words give three statements
    // starting at 0, 2,000 and 4,000, and the last one binds 500.
    for (qsizetype first = 0; first < words.size(); first += kMaxFormsPerStatement) {
        const QStringList part = words.mid(first, kMaxFormsPerStatement);
        const QVariantList params(part.cbegin(), part.cend());
        const Rows rows = canon.query(kSelectTotals + placeholders(part.size()) + u')', params);
        for (const QVector<QVariant>& row : rows.values) {
            const QString word = row[0].toString();
            // operator[] inserts a zeroed array the first time a word is seen, so two rows with
            // the same PaliWord add their counts instead of the second replacing the first.
            CanonCounts& own = counts[word];
            for (int column = 1; column <= kCanonCollectionCount; ++column) {
                // Column 0 is PaliWord, so count column c lands in slot c-1, keeping CanonWord's
                // column order.
                own[static_cast<size_t>(column - 1)] += canonCountValue(row[column], word);
            }
        }
    }
    return counts;
}

// Each form as given, with the word the usage screen would count for it.
QHash<QString, QString> countedWords(const QStringList& forms, QStringList& words) {
    QHash<QString, QString> counted;
    QSet<QString> seen;
    for (const QString& form : forms) {
        // Forms that derive to the same word share one query word; an empty word stays in the map
        // but is never queried.
        const QString word = UsageWordState::derive(form).word;
        counted.insert(form, word);
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            words.append(word);
        }
    }
    return counted;
}

} // namespace

QHash<QString, CanonCounts> readCanonCounts(const Database& canon, const QStringList& forms) {
    QStringList words;
    const QHash<QString, QString> counted = countedWords(forms, words);
    const QHash<QString, CanonCounts> counts =
        words.isEmpty() ? QHash<QString, CanonCounts>() : countsOf(canon, words);
    QHash<QString, CanonCounts> result;
    for (auto it = counted.cbegin(); it != counted.cend(); ++it) {
        // A form whose word CanonWord lacks gets seven zeros; a form repeated in the input
        // collapses to one key.
        result.insert(it.key(), counts.value(it.value(), CanonCounts{}));
    }
    return result;
}

qint64 canonTotalOf(const CanonCounts& counts) {
    qint64 total = 0;
    for (const qint64 count : counts) {
        total += count;
    }
    return total;
}

CanonTotals readCanonTotals(const Database& canon, const QStringList& forms) {
    CanonTotals result;
    const QHash<QString, CanonCounts> counts = readCanonCounts(canon, forms);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        result.insert(it.key(), canonTotalOf(it.value()));
    }
    return result;
}

bool hasCanonCounts(const DataFiles& files) {
    return QFileInfo(files.path(kCanonWordFile)).isFile() &&
           files.canonWord().hasTable(QStringLiteral("CanonWord"));
}

std::optional<CanonTotals> readCanonTotals(const DataFiles& files, const QStringList& forms) {
    // The file is checked before canonWord() is called, so a missing file reads as unavailable
    // rather than failing.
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
    // A value that toLongLong cannot read, such as the text "abc", throws here instead of counting
    // as 0.
    const qint64 count = stored.toLongLong(&ok);
    if (!ok) {
        throw DatabaseError(QStringLiteral("The count %1 of %2 in %3 is not a whole number.")
                                .arg(stored.toString(), word, kCanonWordFile));
    }
    return count;
}

QString canonTotalText(qint64 total) {
    // The English locale groups thousands with commas, so 3456 is shown as 3,456.
    return texts::kCanonTotal.arg(QLocale(QLocale::English).toString(total));
}

} // namespace kelvara
