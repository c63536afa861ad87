#include "dpd/Homonyms.h"

#include <QHash>
#include <algorithm>

namespace kelvara::dpd {

int separateHomonyms(QVector<Entry>& entries) {
    // Entries of verb forms and participles with a head, by the list they land in: "V ac.pres",
    // "P pa.pp" (group, voice and tense or participle type), the head and the form.
    QHash<QString, QVector<qsizetype>> byPlace;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if ((entry.group != QLatin1StringView("V") && entry.group != QLatin1StringView("P")) ||
            entry.baseWord.isEmpty() || entry.inflectInfo.count(QLatin1Char('.')) < 1) {
            continue;
        }
        // A participle once per type, whatever its voice; a finite form once per voice and tense.
        const QString list = entry.group == QLatin1StringView("P")
                                 ? entry.inflectInfo.section(QLatin1Char('.'), 1, 1)
                                 : entry.inflectInfo.section(QLatin1Char('.'), 0, 1);
        const QString place = entry.group + QLatin1Char(' ') + list + QLatin1Char('/') + entry.baseWord +
                              QLatin1Char('/') + QString::number(entry.baseDefn) + QLatin1Char('/') +
                              entry.pali;
        byPlace[place].append(i);
    }
    int moved = 0;
    for (QVector<qsizetype>& same : byPlace) {
        if (same.size() < 2) {
            continue;
        }
        std::sort(same.begin(), same.end(),
                  [&](qsizetype a, qsizetype b) { return entries[a].defn < entries[b].defn; });
        for (qsizetype k = 1; k < same.size(); ++k) {
            Entry& entry = entries[same[k]];
            if (entry.baseWord == entry.pali && entry.baseDefn == entry.defn) {
                continue; // a head of its own paradigm already
            }
            entry.baseWord = entry.pali;
            entry.baseDefn = entry.defn;
            ++moved;
        }
    }
    return moved;
}

} // namespace kelvara::dpd
