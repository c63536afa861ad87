#include "builder/ReadingShares.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace kelvara {

namespace {

// What every entry and every factor's value is credited with besides its shares, so that nothing
// the data allows has a weight of 0. A factor's values get more (it steadies the chances of rare
// places; measured on the judged forms, 20 does a little better than 0.5 and as well as 200).
constexpr double kEntryPrior = 0.5;
constexpr double kPlacePrior = 20.0;
// Besides that, every entry is credited with the mean of its word class: what an entry's other
// forms cannot tell (an indeclinable has one form) is what its class makes likely.

// A reading's weight is its entry's weight times the chance of each of its factors within the
// factor's group: the kind of reading within the word class (declined, conjugated, whole, linked);
// for a declined form its case and number (one distribution for every nominal, so that the places
// every a-stem spells alike, as dhammā is nominative plural, vocative plural and ablative
// singular, are told apart by the words that spell them differently), whether it is a vocative (one
// distribution for proper names, which are called far more often, one for other words) and its
// gender within the class; for a conjugated form its finite list and person within the class.
struct Model {
    QVector<QVector<QVector<int>>> factorsOf; // per form, per reading: its factors
    // Per form: all its readings are of one word class. Only these count for the factors, so that
    // a class is not credited with the places of another's words it happens to spell alike.
    QVector<bool> oneClass;
    QVector<int> groupOf; // factor → its group
    // The senses of one headword in one word class have the same forms, so the forms cannot tell
    // them apart: they are weighed together, and share what they are credited with equally.
    QVector<int> senseOf;         // entry → its senses' number
    QVector<int> sensesSize;      // senses' number → how many entries
    QVector<double> sensesWeight; // senses' number → their shares, all forms together
    QVector<int> entryClass;
    QVector<double> classPrior;
    QVector<double> factorCount;
    QVector<double> groupTotal;

    // The entry's weight counts its other forms only (`own` is its share of the form being
    // shared), with the mean of its class for what those cannot tell.
    double weight(int entry, double own, const QVector<int>& factors) const {
        const int senses = senseOf[entry];
        double value =
            std::max(sensesWeight[senses] - own, 0.0) / sensesSize[senses] + classPrior[entryClass[entry]];
        for (const int factor : factors) {
            value *= factorCount[factor] / groupTotal[groupOf[factor]];
        }
        return value;
    }
};

class FactorNumbers {
public:
    explicit FactorNumbers(Model& model) : m_model(model) {}

    int factor(const QString& group, const QString& value) {
        const QString key = group + u'\n' + value;
        const auto it = m_factors.constFind(key);
        if (it != m_factors.cend()) {
            return *it;
        }
        const int id = static_cast<int>(m_model.groupOf.size());
        m_factors.insert(key, id);
        const auto known = m_groups.constFind(group);
        const int groupId = known != m_groups.cend() ? *known : static_cast<int>(m_groups.size());
        m_groups.insert(group, groupId);
        m_model.groupOf.append(groupId);
        return id;
    }
    qsizetype groups() const { return m_groups.size(); }

private:
    Model& m_model;
    QHash<QString, int> m_factors;
    QHash<QString, int> m_groups;
};

// The alternative ending of a place of the tables, chosen among the place's endings: dhammena, not
// dhammā, is the instrumental singular a reader meets.
void addAlternative(QVector<int>& factors, const FormReading& reading, const FormReadings& readings,
                    FactorNumbers& numbers) {
    if (reading.alternative >= 0) {
        const QString& key = readings.alternatives[reading.alternative];
        factors.append(
            numbers.factor(QStringLiteral("ending ") + key.section(u'\t', 0, 0), key.section(u'\t', 1)));
    }
}

QVector<int> factorsOf(const FormReading& reading, const ReadingEntry& entry, FactorNumbers& numbers) {
    const QString& wordClass = entry.wordClass;
    const QString kindGroup = QStringLiteral("kind ") + wordClass;
    switch (reading.kind) {
    case ReadingKind::Declined: {
        const bool name = wordClass.endsWith(QLatin1StringView(" name"));
        const bool vocative = reading.list % 8 == 1;
        return {numbers.factor(kindGroup, QStringLiteral("declined")),
                numbers.factor(QStringLiteral("case"), QString::number(reading.list % 16)),
                numbers.factor(name ? QStringLiteral("called by name") : QStringLiteral("called"),
                               vocative ? QStringLiteral("vocative") : QStringLiteral("other")),
                numbers.factor(QStringLiteral("gender ") + wordClass, QString::number(reading.list / 16))};
    }
    case ReadingKind::Conjugated:
        return {numbers.factor(kindGroup, QStringLiteral("conjugated")),
                numbers.factor(QStringLiteral("person ") + wordClass,
                               QString::number(reading.list) + u' ' + QString::number(reading.person))};
    case ReadingKind::Whole:
        return {numbers.factor(kindGroup, QStringLiteral("whole"))};
    case ReadingKind::Linked:
        return {numbers.factor(kindGroup, QStringLiteral("linked"))};
    }
    return {};
}

Model numberFactors(const FormReadings& readings) {
    Model model;
    FactorNumbers numbers(model);
    model.factorsOf.resize(readings.forms.size());
    model.oneClass.fill(true, readings.forms.size());
    for (qsizetype f = 0; f < readings.forms.size(); ++f) {
        for (const FormReading& reading : readings.readings[f]) {
            QVector<int> factors = factorsOf(reading, readings.entries[reading.entry], numbers);
            addAlternative(factors, reading, readings, numbers);
            model.factorsOf[f].append(factors);
            model.oneClass[f] =
                model.oneClass[f] && readings.entries[reading.entry].wordClass ==
                                         readings.entries[readings.readings[f].first().entry].wordClass;
        }
    }
    QHash<QString, int> classes;
    QHash<QString, int> senses;
    for (const ReadingEntry& entry : readings.entries) {
        const int id = static_cast<int>(classes.size());
        model.entryClass.append(*classes.insert(entry.wordClass, classes.value(entry.wordClass, id)));
        const QString key = entry.pali + u'\t' + entry.wordClass;
        const int next = static_cast<int>(senses.size());
        const int sense = *senses.insert(key, senses.value(key, next));
        model.senseOf.append(sense);
        if (sense == model.sensesSize.size()) {
            model.sensesSize.append(0);
        }
        ++model.sensesSize[sense];
    }
    model.sensesWeight.fill(0.0, senses.size());
    model.classPrior.fill(kEntryPrior, classes.size());
    model.factorCount.fill(kPlacePrior, model.groupOf.size());
    model.groupTotal.fill(0.0, numbers.groups());
    return model;
}

// Counts the weights again from shares (per reading, parallel to readings).
void recount(Model& model, const FormReadings& readings, const QVector<QVector<double>>& shares) {
    std::fill(model.sensesWeight.begin(), model.sensesWeight.end(), 0.0);
    std::fill(model.factorCount.begin(), model.factorCount.end(), kPlacePrior);
    for (qsizetype f = 0; f < readings.forms.size(); ++f) {
        for (qsizetype r = 0; r < readings.readings[f].size(); ++r) {
            model.sensesWeight[model.senseOf[readings.readings[f][r].entry]] += shares[f][r];
            if (!model.oneClass[f]) {
                continue;
            }
            for (const int factor : model.factorsOf[f][r]) {
                model.factorCount[factor] += shares[f][r];
            }
        }
    }
    QVector<QVector<double>> classWeights(model.classPrior.size());
    QSet<int> seen;
    for (qsizetype e = 0; e < model.senseOf.size(); ++e) {
        const int senses = model.senseOf[e];
        if (!seen.contains(senses)) {
            seen.insert(senses);
            classWeights[model.entryClass[e]].append(model.sensesWeight[senses]);
        }
    }
    for (qsizetype c = 0; c < model.classPrior.size(); ++c) {
        const QVector<double>& weights = classWeights[c];
        const double typical = weights.isEmpty() ? 0.0
                                                 : std::accumulate(weights.cbegin(), weights.cend(), 0.0) /
                                                       static_cast<double>(weights.size());
        model.classPrior[c] = kEntryPrior + typical;
    }
    std::fill(model.groupTotal.begin(), model.groupTotal.end(), 0.0);
    for (qsizetype p = 0; p < model.factorCount.size(); ++p) {
        model.groupTotal[model.groupOf[p]] += model.factorCount[p];
    }
}

// The first estimate: only the forms whose readings all belong to the senses of one headword in
// one word class count, shared equally among their readings.
QVector<QVector<double>> unambiguousShares(const Model& model, const FormReadings& readings) {
    QVector<QVector<double>> shares(readings.forms.size());
    for (qsizetype f = 0; f < readings.forms.size(); ++f) {
        const QVector<FormReading>& forms = readings.readings[f];
        const bool one = std::all_of(forms.cbegin(), forms.cend(), [&](const FormReading& reading) {
            return model.senseOf[reading.entry] == model.senseOf[forms.first().entry];
        });
        const double each =
            one ? static_cast<double>(readings.counts[f]) / static_cast<double>(forms.size()) : 0.0;
        shares[f].fill(each, forms.size());
    }
    return shares;
}

void shareByWeight(const Model& model, const FormReadings& readings, QVector<QVector<double>>& shares) {
    for (qsizetype f = 0; f < readings.forms.size(); ++f) {
        const QVector<FormReading>& forms = readings.readings[f];
        QHash<int, double> own; // by senses' number
        double joins = 0.0;     // the largest count of joined words among the form's sandhi entries
        for (qsizetype r = 0; r < forms.size(); ++r) {
            own[model.senseOf[forms[r].entry]] += shares[f][r];
            joins = std::max(joins, readings.entries[forms[r].entry].joins);
        }
        double total = 0.0;
        for (qsizetype r = 0; r < forms.size(); ++r) {
            // Sandhi entries of one spelling are weighed against each other by the words they join.
            const ReadingEntry& entry = readings.entries[forms[r].entry];
            const double joined = entry.joins > 0.0 ? entry.joins / joins : 1.0;
            shares[f][r] = model.weight(forms[r].entry, own.value(model.senseOf[forms[r].entry]),
                                        model.factorsOf[f][r]) *
                           joined;
            total += shares[f][r];
        }
        for (double& share : shares[f]) {
            share = total > 0.0 ? share * static_cast<double>(readings.counts[f]) / total : 0.0;
        }
    }
}

} // namespace

QString placeShareKey(const QString& form, int list, int person) {
    QString key = form + u'\t' + QString::number(list);
    if (person >= 0) {
        key += u'\t' + QString::number(person);
    }
    return key;
}

QString entryPlaceShareKey(const QString& form, const QString& pali, qint64 defn, int list, int person) {
    return placeShareKey(form + u'\t' + pali + u'\t' + QString::number(defn), list, person);
}

ReadingShares estimateReadingShares(const FormReadings& readings, int rounds) {
    Model model = numberFactors(readings);
    QVector<QVector<double>> shares = unambiguousShares(model, readings);
    for (int round = 0; round < rounds; ++round) {
        recount(model, readings, shares);
        shareByWeight(model, readings, shares);
    }
    ReadingShares result;
    QVector<double> entryTotals(readings.entries.size(), 0.0);
    int ambiguous = 0;
    for (qsizetype f = 0; f < readings.forms.size(); ++f) {
        const QString& form = readings.forms[f];
        QSet<int> entries;
        for (qsizetype r = 0; r < readings.readings[f].size(); ++r) {
            const FormReading& reading = readings.readings[f][r];
            const ReadingEntry& entry = readings.entries[reading.entry];
            const double share = shares[f][r];
            entries.insert(reading.entry);
            entryTotals[reading.entry] += share;
            const QVariant none{QMetaType(QMetaType::LongLong)};
            const bool placed =
                reading.kind == ReadingKind::Declined || reading.kind == ReadingKind::Conjugated;
            const QVariant list = placed && reading.list >= 0 ? QVariant(qlonglong{reading.list}) : none;
            const QVariant person =
                reading.kind == ReadingKind::Conjugated ? QVariant(qlonglong{reading.person}) : none;
            result.formShares.append({form, entry.pali, entry.defn, list, person, share});
            if (placed) {
                const int personCode = reading.kind == ReadingKind::Conjugated ? reading.person : -1;
                result.placeShares[placeShareKey(form, reading.list, personCode)] += share;
                result.entryPlaceShares[entryPlaceShareKey(form, entry.pali, entry.defn, reading.list,
                                                           personCode)] += share;
            }
        }
        ambiguous += entries.size() > 1 ? 1 : 0;
    }
    for (qsizetype e = 0; e < readings.entries.size(); ++e) {
        if (entryTotals[e] > 0.0) {
            result.entryShares.append({readings.entries[e].pali, readings.entries[e].defn, entryTotals[e]});
        }
    }
    result.summary.append(
        QStringLiteral("Readings of the Canon's forms: %1 forms with %2 readings, %3 of the "
                       "forms with more than one entry, shared in %4 rounds")
            .arg(readings.forms.size())
            .arg(result.formShares.size())
            .arg(ambiguous)
            .arg(rounds));
    return result;
}

} // namespace kelvara
