#include "inflection/FrequencyMap.h"

#include "inflection/FormPlace.h"
#include "inflection/InflectDispatch.h"
#include "inflection/NounDeclension.h"
#include "inflection/VerbLists.h"
#include "inflection/VerbParadigm.h"
#include "inflection/VerbTexts.h"

#include <QHash>

namespace kelvara {

namespace {

// The rows in the order their forms are first met, each form's places in that order, each once.
class RowCollector {
public:
    void add(const QString& form, const QString& place) {
        if (form.isEmpty()) {
            return;
        }
        auto found = m_index.constFind(form);
        if (found == m_index.cend()) {
            found = m_index.insert(form, static_cast<int>(m_rows.size()));
            m_rows.append({form, {}, {}, 0});
        }
        QStringList& places = m_rows[*found].places;
        if (!place.isEmpty() && !places.contains(place)) {
            places.append(place);
        }
    }
    QVector<FrequencyRow> take() { return std::move(m_rows); }

private:
    QVector<FrequencyRow> m_rows;
    QHash<QString, int> m_index;
};

Messages collectDeclension(const DataFiles& files, const DictionaryEntry& entry, RowCollector& rows) {
    NounDeclension declension(files);
    Messages messages = declension.load(entry);
    for (int list = 0; list < kDeclinedListCount; ++list) {
        for (const QString& form : declension.declinedLists()[static_cast<size_t>(list)]) {
            rows.add(form, declensionPlaceName(list));
        }
    }
    return messages;
}

Messages collectConjugation(const DataFiles& files, const DictionaryEntry& entry, RowCollector& rows) {
    VerbParadigm paradigm(files);
    Messages messages = paradigm.open(entry);
    // Every finite form conjugated in turn: its persons are the forms the screen shows for it.
    const auto finite = paradigm.finiteLists();
    for (int list = 0; list < kFiniteListCount; ++list) {
        for (int row = 0; row < static_cast<int>(finite[static_cast<size_t>(list)].rows.size()); ++row) {
            paradigm.selectFinite(list, row);
            paradigm.conjugate();
            for (int person = 0; person < kPersonCount; ++person) {
                const QString place =
                    conjugationPlaceName(paradigm.voiceName(), paradigm.tenseName(), person);
                for (const QString& form : paradigm.personLists()[static_cast<size_t>(person)].rows) {
                    rows.add(form, place);
                }
            }
        }
    }
    for (int list = 0; list < kParticipleListCount; ++list) {
        const QString place = texts::kVoiceNames.value(list / kParticipleTypeCount) + QLatin1Char(' ') +
                              texts::kParticipleCaptions.value(list % kParticipleTypeCount);
        for (const QString& form : paradigm.participleLists()[static_cast<size_t>(list)]) {
            rows.add(form, place);
        }
    }
    for (const QString& form : paradigm.indeterminateForms()) {
        rows.add(form, QString());
    }
    return messages;
}

} // namespace

FrequencyMap frequencyMap(const DataFiles& files, const DictionaryEntry& entry) {
    FrequencyMap map;
    DictionaryEntry selected = entry;
    const InflectDecision decision = decideInflect(true, selected);
    RowCollector rows;
    map.countsAvailable = hasCanonCounts(files);
    switch (decision.opens) {
    case InflectScreen::Noun:
        map.messages = collectDeclension(files, selected, rows);
        break;
    case InflectScreen::Verb:
        map.messages = collectConjugation(files, selected, rows);
        break;
    case InflectScreen::None:
        map.messages = decision.messages;
        return map;
    }
    map.rows = rows.take();
    if (!map.countsAvailable) {
        return map;
    }
    QStringList forms;
    for (const FrequencyRow& row : map.rows) {
        forms.append(row.form);
    }
    const QHash<QString, CanonCounts> counts = readCanonCounts(files.canonWord(), forms);
    for (FrequencyRow& row : map.rows) {
        row.counts = counts.value(row.form, CanonCounts{});
        row.total = canonTotalOf(row.counts);
        for (int c = 0; c < kCanonCollectionCount; ++c) {
            map.totals[static_cast<size_t>(c)] += row.counts[static_cast<size_t>(c)];
        }
        map.total += row.total;
    }
    return map;
}

} // namespace kelvara
