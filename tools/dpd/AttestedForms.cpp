/*
 * Turns the form index into AttestedForm rows. Entries are first indexed by id. The index keys are
 * then visited in sorted order so the output order is stable. Each key is normalized to CSX+ and
 * paired with every entry its comma-separated id list names. Ids naming no entry are only counted.
 * A row that repeats after normalization is dropped.
 */
#include "dpd/AttestedForms.h"

#include "dpd/DpdPackage.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <algorithm>

namespace kelvara::dpd {

AttestedForms readAttestedForms(const QString& indexFile, const QVector<Entry>& entries) {
    // Holds pointers into `entries`, which must stay unchanged during the call; a repeated id
    // keeps the later entry, as insert replaces.
    QHash<QString, const Entry*> byId;
    byId.reserve(entries.size());
    for (const Entry& entry : entries) {
        byId.insert(entry.id, &entry);
    }
    const QJsonObject index = readMjsObject(indexFile);
    AttestedForms result;
    result.rows.reserve(index.size() * 2);
    // One row per form and entry: ṁ and ṃ spellings of a form are one form here.
    QSet<QString> seen;
    QStringList forms = index.keys();
    std::sort(forms.begin(), forms.end());
    for (const QString& key : forms) {
        const QString form = csx(unicodePali(key));
        for (const QString& id : index.value(key).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const Entry* entry = byId.value(id.trimmed());
            if (entry == nullptr) {
                ++result.unknownIds;
                continue;
            }
            const QString pali = csx(entry->pali);
            const QString row =
                form + QLatin1Char('\t') + pali + QLatin1Char('\t') + QString::number(entry->defn);
            // The key joins form, Pali and Defn with tabs: keys "dhammaṁ" and "dhammaṃ" both
            // naming id 5 give one row.
            if (seen.contains(row)) {
                continue;
            }
            seen.insert(row);
            result.rows.append({form, pali, entry->defn});
        }
    }
    return result;
}

} // namespace kelvara::dpd
