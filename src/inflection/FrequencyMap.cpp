/*
 * Builds an entry's frequency map by replaying the screen Inflect would open. decideInflect picks
 * that screen; its forms are then gathered from NounDeclension or VerbParadigm into a
 * RowCollector. The collector merges repeated forms into one row, keeping the order in which forms
 * are first met, with each row's places and readings. The shares estimate and the Canon counts are
 * then each read once for the whole list of forms. Their values are added to the rows, and the
 * entry's per-collection totals and grand total are summed from them.
 */
#include "inflection/FrequencyMap.h"

#include "inflection/FormPlace.h"
#include "inflection/InflectDispatch.h"
#include "inflection/NounDeclension.h"
#include "inflection/VerbLists.h"
#include "inflection/VerbParadigm.h"
#include "inflection/VerbTexts.h"
#include "usage/PlaceShares.h"

#include <QHash>

namespace kelvara {

namespace {

// The rows in the order their forms are first met, each form's places in that order, each once,
// and what the form stands for in each place, each reading once.
class RowCollector {
public:
    // An empty form adds nothing: no row, no place, no reading.
    void add(const QString& form, const QString& place, const RowReading& reading) {
        if (form.isEmpty()) {
            return;
        }
        // A new form takes the next row number, and an empty reading list is appended with it, so
        // m_rows and m_readings stay the same length and row numbers match.
        auto found = m_index.constFind(form);
        if (found == m_index.cend()) {
            found = m_index.insert(form, static_cast<int>(m_rows.size()));
            m_rows.append({form, {}, {}, 0, std::nullopt});
            m_readings.append(QVector<RowReading>());
        }
        QStringList& places = m_rows[*found].places;
        // A form met again only gains places. For example, one form shown in two cases becomes one
        // row with two places. An empty place (the verb's undetermined forms) leaves the places
        // unchanged.
        if (!place.isEmpty() && !places.contains(place)) {
            places.append(place);
        }
        QVector<RowReading>& readings = m_readings[*found];
        // Readings without an entry are never kept, so a row whose readings all lack one gets no
        // share later.
        if (reading.hasEntry() && !readings.contains(reading)) {
            readings.append(reading);
        }
    }
    // Each row's share in its places, where the estimate knows any of them.
    void addShares(const FormShares& shares) {
        // `here` stays std::nullopt until a reading has a known share, then becomes the sum of its
        // shares. For example, shares 2.5 and 1.0 give 3.5.
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            for (const RowReading& reading : std::as_const(m_readings[row])) {
                if (const std::optional<double> share = shareOf(shares, m_rows[row].form, reading)) {
                    m_rows[row].here = m_rows[row].here.value_or(0.0) + *share;
                }
            }
        }
    }
    // The rows' forms in row order, each once; this one list is the key for both reads in
    // frequencyMap.
    QStringList forms() const {
        QStringList forms;
        for (const FrequencyRow& row : m_rows) {
            forms.append(row.form);
        }
        return forms;
    }
    // Moves the rows out, so forms() and addShares must be called before it.
    QVector<FrequencyRow> take() { return std::move(m_rows); }

private:
    QVector<FrequencyRow> m_rows;
    QVector<QVector<RowReading>> m_readings; // parallel to m_rows
    QHash<QString, int> m_index;
};

// Loads the entry as the declension screen does (its first role) and adds every form of each of
// the declined lists, with that list's place name. readings.value gives a default-constructed
// reading for a row past the end of the readings.
Messages collectDeclension(const DataFiles& files, const DictionaryEntry& entry, RowCollector& rows) {
    NounDeclension declension(files);
    Messages messages = declension.load(entry);
    for (int list = 0; list < kDeclinedListCount; ++list) {
        const QStringList& forms = declension.declinedLists()[static_cast<size_t>(list)];
        const QVector<RowReading> readings = declension.declinedReadings(list);
        for (qsizetype row = 0; row < forms.size(); ++row) {
            rows.add(forms[row], declensionPlaceName(list), readings.value(row));
        }
    }
    return messages;
}

// Gathers everything the conjugation screen can show: each finite row conjugated through the
// persons, then the participle lists, then the undetermined forms, in that order.
Messages collectConjugation(const DataFiles& files, const DictionaryEntry& entry, RowCollector& rows) {
    VerbParadigm paradigm(files);
    Messages messages = paradigm.open(entry);
    // Every finite form conjugated in turn: its persons are the forms the screen shows for it.
    const auto finite = paradigm.finiteLists();
    for (int list = 0; list < kFiniteListCount; ++list) {
        for (int row = 0; row < static_cast<int>(finite[static_cast<size_t>(list)].rows.size()); ++row) {
            // The row must be selected, then conjugated, before the person lists and voice and
            // tense names are read below.
            paradigm.selectFinite(list, row);
            paradigm.conjugate();
            for (int person = 0; person < kPersonCount; ++person) {
                // The place is named from the voice and tense the paradigm reports after
                // conjugating this row.
                const QString place =
                    conjugationPlaceName(paradigm.voiceName(), paradigm.tenseName(), person);
                const QStringList& forms = paradigm.personLists()[static_cast<size_t>(person)].rows;
                const QVector<RowReading> readings = paradigm.personReadings(person);
                for (qsizetype personRow = 0; personRow < forms.size(); ++personRow) {
                    rows.add(forms[personRow], place, readings.value(personRow));
                }
            }
        }
    }
    for (int list = 0; list < kParticipleListCount; ++list) {
        // The list number splits into a voice and a participle type. With T types, list T+2 is the
        // second voice's third type. value() gives empty text for a number outside either table.
        const QString place = texts::kVoiceNames.value(list / kParticipleTypeCount) + QLatin1Char(' ') +
                              texts::kParticipleCaptions.value(list % kParticipleTypeCount);
        const QStringList& forms = paradigm.participleLists()[static_cast<size_t>(list)];
        const QVector<RowReading> readings = paradigm.participleReadings(list);
        for (qsizetype row = 0; row < forms.size(); ++row) {
            rows.add(forms[row], place, readings.value(row));
        }
    }
    const QVector<RowReading> readings = paradigm.indeterminateReadings();
    for (qsizetype row = 0; row < paradigm.indeterminateForms().size(); ++row) {
        // Undetermined forms get rows but no place.
        rows.add(paradigm.indeterminateForms()[row], QString(), readings.value(row));
    }
    return messages;
}

} // namespace

// The entry is copied because decideInflect may set its BaseWord. `true` stands for a word being
// selected.
FrequencyMap frequencyMap(const DataFiles& files, const DictionaryEntry& entry) {
    FrequencyMap map;
    DictionaryEntry selected = entry;
    const InflectDecision decision = decideInflect(true, selected);
    RowCollector rows;
    // Set before the None case returns, so the flag is filled in even when no screen opens.
    map.countsAvailable = hasCanonCounts(files);
    switch (decision.opens) {
    case InflectScreen::Noun:
        map.messages = collectDeclension(files, selected, rows);
        break;
    case InflectScreen::Verb:
        map.messages = collectConjugation(files, selected, rows);
        break;
    case InflectScreen::None:
        // No screen: the rows stay empty and the totals zero, and the messages explain why.
        map.messages = decision.messages;
        return map;
    }
    // Taken before take(), which moves the rows out of the collector.
    const QStringList forms = rows.forms();
    // Without the estimate, sharesAvailable stays false and every row's `here` stays std::nullopt.
    if (const std::optional<FormShares> shares = FormShares::read(files, forms)) {
        map.sharesAvailable = true;
        rows.addShares(*shares);
    }
    map.rows = rows.take();
    for (const FrequencyRow& row : map.rows) {
        // Rows without a share count as 0 in the entry's sum.
        map.here += row.here.value_or(0.0);
    }
    if (!map.countsAvailable) {
        // Without counts, every row keeps zero counts and the totals stay zero.
        return map;
    }
    // A form missing from the result gets zero counts.
    const QHash<QString, CanonCounts> counts = readCanonCounts(files.canonWord(), forms);
    for (FrequencyRow& row : map.rows) {
        row.counts = counts.value(row.form, CanonCounts{});
        row.total = canonTotalOf(row.counts);
        // The entry's totals per collection and overall are the sums over its rows.
        for (int c = 0; c < kCanonCollectionCount; ++c) {
            map.totals[static_cast<size_t>(c)] += row.counts[static_cast<size_t>(c)];
        }
        map.total += row.total;
    }
    return map;
}

} // namespace kelvara
