/*
 * Derives two lookup tables from the AttestedForm rows. The first holds, for each headword, the
 * summed Canon occurrences of its distinct forms. The second pairs each distinct form with its
 * accent-free spelling. Both tables list headwords or forms in the order the index first names
 * them.
 */
#include "builder/FormIndexTables.h"

#include "builder/AlternativeOrder.h"

#include "pali/PaliText.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace kelvara {

QVector<QVariantList> headwordCounts(const QVector<QVariantList>& attestedForms,
                                     const QVector<QVariantList>& canonWords) {
    const QHash<QString, qint64> occurrences = canonOccurrences(canonWords);
    // A form that the index gives for several entries of one headword counts once for it.
    QHash<QString, qint64> counts;
    // The key is the form and the Pali joined by a tab, so a form listed under several Defn of one
    // headword adds its occurrences only once; a form missing from the Canon counts adds 0.
    QSet<QString> counted;
    QVector<QString> order;
    for (const QVariantList& row : attestedForms) {
        const QString form = row[0].toString();
        const QString pali = row[1].toString();
        if (!counts.contains(pali)) {
            counts.insert(pali, 0);
            order.append(pali);
        }
        if (!counted.contains(form + QLatin1Char('\t') + pali)) {
            counted.insert(form + QLatin1Char('\t') + pali);
            counts[pali] += occurrences.value(form);
        }
    }
    QVector<QVariantList> rows;
    rows.reserve(order.size());
    for (const QString& pali : order) {
        rows.append({pali, counts.value(pali)});
    }
    return rows;
}

QVector<QVariantList> plainForms(const QVector<QVariantList>& attestedForms) {
    QVector<QVariantList> rows;
    QSet<QString> seen;
    for (const QVariantList& row : attestedForms) {
        const QString form = row[0].toString();
        if (!seen.contains(form)) {
            seen.insert(form);
            rows.append({stripAccents(form), form});
        }
    }
    return rows;
}

} // namespace kelvara
