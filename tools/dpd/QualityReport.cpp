/*
 * Builds the import's quality report lines from the final entries and tables. qualityReport counts
 * groups, declinable entries, verbs, references and uncovered entries in one pass. The helpers
 * then work out which declinable entries actually show forms and which verbs have a full paradigm.
 * Entries and irregular rows are matched through keys of word and definition, so equal words with
 * different definitions count apart. Irregular rows must already hold the csx base word and
 * definition for these matches to find them.
 */
#include "dpd/QualityReport.h"

#include "pali/PaliText.h"
#include "storage/Schema.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>

namespace kelvara::dpd {

namespace {

// With the "/" joiner, one word under two definitions gives two keys.
QString key(const QString& word, const QVariant& defn) {
    return word + QLatin1Char('/') + defn.toString();
}

// N entries and the participles that decline; absolutives and infinitives stand in the
// conjugation screen instead.
bool declines(const Entry& entry) {
    return entry.group == QLatin1StringView("N") ||
           (entry.group == QLatin1StringView("P") && entry.inflectInfo != QLatin1StringView("ac.ger") &&
            entry.inflectInfo != QLatin1StringView("ac.inf"));
}

// How many N and P entries show forms: regular ones whose roles reach a subgroup with endings,
// irregular ones with rows made for them.
int declinedEntries(const QVector<Entry>& entries, const DpdTables& tables,
                    const QVector<QVariantList>& irregularNounRows) {
    // The key must be built like entry.group + ' ' + role below, which is why the code goes
    // through toDisplay.
    QHash<QString, QStringList> roleSubgroups; // "N masc.a" → its subgroups
    const TableLayout& info = tableLayout(QStringLiteral("InflectInfo"));
    const int group = info.columnIndex(QStringLiteral("InflectGroup"));
    const int code = info.columnIndex(QStringLiteral("InflectInfo"));
    for (const QVariantList& row : tables.inflectInfo) {
        QStringList subgroups;
        for (const char* column : {"NounMascSubGroup", "NounNeutSubGroup", "NounFemSubGroup"}) {
            const QVariant& subgroup = row[info.columnIndex(QLatin1StringView(column))];
            // Null and empty subgroup columns add nothing, so a role with none of the three never
            // counts as showing forms.
            if (!subgroup.isNull() && !subgroup.toString().isEmpty()) {
                subgroups.append(subgroup.toString());
            }
        }
        roleSubgroups.insert(row[group].toString() + QLatin1Char(' ') + toDisplay(row[code].toString()),
                             subgroups);
    }
    QSet<QString> subgroupsWithEndings;
    const int subgroup =
        tableLayout(QStringLiteral("NounInflection")).columnIndex(QStringLiteral("InflectNounGroup"));
    for (const QVariantList& row : tables.nounInflection) {
        subgroupsWithEndings.insert(row[subgroup].toString());
    }
    QSet<QString> irregularNouns;
    const TableLayout& nouns = tableLayout(QStringLiteral("IrregularNoun"));
    for (const QVariantList& row : irregularNounRows) {
        irregularNouns.insert(key(row[nouns.columnIndex(QStringLiteral("baseWord"))].toString(),
                                  row[nouns.columnIndex(QStringLiteral("BaseDefn"))]));
    }
    int declined = 0;
    for (const Entry& entry : entries) {
        if (!declines(entry)) {
            continue;
        }
        if (entry.regular != QLatin1StringView("Y")) {
            // Irregular and template-declined irregular entries count only when rows exist under
            // their csx word and definition.
            declined += irregularNouns.contains(key(csx(entry.pali), entry.defn));
        } else {
            // An empty stem declines too: the entry ī (the ending itself) shows ī, i, inaṃ …
            bool shows = false;
            // An entry may carry several roles joined by ", ". One role reaching a subgroup with
            // endings is enough.
            for (const QString& role : entry.inflectInfo.split(QStringLiteral(", "))) {
                for (const QString& name : roleSubgroups.value(entry.group + QLatin1Char(' ') + role)) {
                    shows = shows || subgroupsWithEndings.contains(name);
                }
            }
            declined += shows;
        }
    }
    return declined;
}

// How many V entries belong to a paradigm that shows a present and another tense (a regular
// present with a class derives its imperative and optative).
int verbsWithFullParadigms(const QVector<Entry>& entries, const QVector<QVariantList>& irregularVerbRows) {
    struct Paradigm {
        bool present = false;
        bool regularPresent = false;
        QSet<QString> otherTenses;
    };
    QHash<QString, Paradigm> paradigms; // head verb → what its forms fill
    for (const Entry& entry : entries) {
        if (entry.group != QLatin1StringView("V") || entry.inflectInfo == QLatin1StringView("Indeterm")) {
            continue;
        }
        // Forms are gathered per head verb and its definition, so every form of one head fills the
        // same paradigm.
        Paradigm& paradigm = paradigms[key(entry.baseWord, entry.baseDefn)];
        // For a code like "ac.pres.a" the second part is the tense. A non-empty third part marks a
        // class, which counts as a regular present.
        if (entry.inflectInfo.section(QLatin1Char('.'), 1, 1) == QLatin1StringView("pres")) {
            paradigm.present = true;
            paradigm.regularPresent =
                paradigm.regularPresent || (entry.regular == QLatin1StringView("Y") &&
                                            !entry.inflectInfo.section(QLatin1Char('.'), 2).isEmpty());
        } else {
            paradigm.otherTenses.insert(entry.inflectInfo.section(QLatin1Char('.'), 1, 1));
        }
    }
    const TableLayout& verbs = tableLayout(QStringLiteral("IrregularVerb"));
    const int base = verbs.columnIndex(QStringLiteral("BaseVerb"));
    const int defn = verbs.columnIndex(QStringLiteral("BaseVerbDefn"));
    const int tense = verbs.columnIndex(QStringLiteral("InsertTense"));
    for (const QVariantList& row : irregularVerbRows) {
        // Only irregular rows with a tense add another tense. Rows without one are the head's own
        // forms.
        if (!row[tense].isNull()) {
            // The base word goes through toDisplay so that the key matches entry.baseWord.
            paradigms[key(toDisplay(row[base].toString()), row[defn])].otherTenses.insert(
                QStringLiteral("irregular ") + row[tense].toString());
        }
    }
    int full = 0;
    // Every V entry counts by its head's paradigm, including Indeterm entries skipped above.
    for (const Entry& entry : entries) {
        if (entry.group == QLatin1StringView("V")) {
            const Paradigm paradigm = paradigms.value(key(entry.baseWord, entry.baseDefn));
            // For example, a regular present with a class counts alone. An irregular present
            // counts only with some other tense, and a paradigm without a present never counts.
            full += paradigm.present && (paradigm.regularPresent || !paradigm.otherTenses.isEmpty());
        }
    }
    return full;
}

// "as masc 76, ā imperf imperf 74, …": the uncovered patterns, most frequent first.
QString uncoveredPatterns(const QVector<Entry>& entries) {
    QHash<QString, int> counts;
    for (const Entry& entry : entries) {
        if (!entry.uncovered.isEmpty()) {
            ++counts[entry.uncovered];
        }
    }
    QVector<QPair<int, QString>> uncovered;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        uncovered.append({it.value(), it.key()});
    }
    // The count descends; at an equal count the pattern text ascends, which keeps the order
    // stable.
    std::sort(uncovered.begin(), uncovered.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QStringList patterns;
    for (const auto& [count, pattern] : uncovered) {
        patterns.append(QStringLiteral("%1 %2").arg(pattern).arg(count));
    }
    return toDisplay(dpdLatin1Text(patterns.join(QStringLiteral(", "))));
}

// A zero whole prints "-", avoiding a division by zero. For 3 of 8 it gives "37.5%".
QString share(int part, int whole) {
    return whole == 0 ? QStringLiteral("-")
                      : QString::number(100.0 * part / whole, 'f', 1) + QLatin1Char('%');
}

} // namespace

QStringList qualityReport(const QVector<Entry>& entries, const DpdTables& tables,
                          const QVector<QVariantList>& irregularNouns,
                          const QVector<QVariantList>& irregularVerbs, int headless, int fromTemplates) {
    QMap<QString, int> perGroup;
    int declinable = 0;
    int verbs = 0;
    int references = 0;
    int uncovered = 0;
    for (const Entry& entry : entries) {
        // QMap keeps the groups in key order, so the first line lists them alphabetically.
        ++perGroup[entry.group];
        declinable += declines(entry);
        verbs += entry.group == QLatin1StringView("V");
        references += entry.inflectInfo == QLatin1StringView("ref");
        uncovered += !entry.uncovered.isEmpty();
    }
    const int declined = declinedEntries(entries, tables, irregularNouns);
    const int fullParadigms = verbsWithFullParadigms(entries, irregularVerbs);
    QStringList groups;
    for (auto it = perGroup.cbegin(); it != perGroup.cend(); ++it) {
        groups.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    }
    return {
        QStringLiteral("DPD: %1 entries: %2").arg(entries.size()).arg(groups.join(QStringLiteral(", "))),
        QStringLiteral("DPD: N and P entries whose declension shows forms: %1 of %2 (%3; absolutives and "
                       "infinitives are shown by the conjugation screen)")
            .arg(declined)
            .arg(declinable)
            .arg(share(declined, declinable)),
        QStringLiteral("DPD: V entries whose paradigm shows a present and another tense: %1 of %2 (%3)")
            .arg(fullParadigms)
            .arg(verbs)
            .arg(share(fullParadigms, verbs)),
        QStringLiteral("DPD: %1 forms point to the word they are a form of (ref); %2 verb forms and "
                       "participles have no head verb found and head themselves")
            .arg(references)
            .arg(headless),
        QStringLiteral("DPD: %1 of %2 N, P and V entries inflected from DPD's templates")
            .arg(fromTemplates)
            .arg(declinable + verbs),
        QStringLiteral("DPD: irregular rows made: IrregularNoun %1, IrregularVerb %2")
            .arg(irregularNouns.size())
            .arg(irregularVerbs.size()),
        QStringLiteral("DPD: %1 entries with patterns our tables do not cover (Indeterm): %2")
            .arg(uncovered)
            .arg(uncoveredPatterns(entries)),
    };
}

} // namespace kelvara::dpd
