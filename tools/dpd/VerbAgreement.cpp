/*
 * Measures how closely the verb conjugations the VerbParadigm screen shows agree with those DPD's
 * inflection templates give. Both sides are keyed 6 × finite list + person, with person 0 as the
 * third singular, and are Unicode Pali before compareForms tallies them. measureVerbs checks each
 * sampled verb entry against its own template: it opens the entry's dictionary row, looked up by
 * "csx(pali)/defn", and conjugates the head form of each tense. measureParadigms gathers, per head
 * word, the union of all its entries' templates and checks every row of every finite list of the
 * head's screen against it. Each screen reads the databases from the current folder, and the
 * `difference` callbacks hear of every person that disagrees.
 */
#include "dpd/VerbAgreement.h"

#include "core/DictionaryEntry.h"
#include "dpd/TemplateTables.h"
#include "dpd/Voice.h"
#include "inflection/VerbParadigm.h"
#include "pali/PaliText.h"

#include <QSet>

namespace kelvara::dpd {

namespace {

// True when some form occurs more than once: the set drops duplicates, so ["a","b","a"] gives 2
// against 3.
bool hasRepeat(const QStringList& forms) {
    return QSet<QString>(forms.cbegin(), forms.cend()).size() != forms.size();
}

// The parts of speech of the finite verb forms.
const QSet<QString>& verbPartsOfSpeech() {
    // Built once on the first call and shared by both measures, so entries of any other part of
    // speech are never counted.
    static const QSet<QString> kVerbPos{
        QStringLiteral("pr"),  QStringLiteral("aor"),    QStringLiteral("fut"),  QStringLiteral("opt"),
        QStringLiteral("imp"), QStringLiteral("imperf"), QStringLiteral("perf"), QStringLiteral("cond")};
    return kVerbPos;
}

// The conjugated persons `screen` shows, keyed `offset` + person, Unicode Pali; empty persons left out.
void addShownPersons(const VerbParadigm& screen, int offset, QMap<int, QStringList>& shown) {
    for (int person = 0; person < 6; ++person) {
        QStringList forms;
        // Each row goes through toDisplay and then unicodePali, so the shown side is in the same
        // script the callers compare against.
        for (const QString& form : screen.personLists()[static_cast<size_t>(person)].rows) {
            forms.append(unicodePali(toDisplay(form)));
        }
        if (!forms.isEmpty()) {
            shown.insert(offset + person, forms);
        }
    }
}

} // namespace

QMap<int, QStringList> expectedConjugations(const InflectionTemplate& tmpl, const QString& stem, int voice) {
    QMap<int, QStringList> expected;
    for (auto it = tmpl.tenses.cbegin(); it != tmpl.tenses.cend(); ++it) {
        // Template keys 0–5 are the active tenses and move to the voice's block of six lists,
        // while keys of 6 and up stay put. With voice 1, key 2 becomes list 8 and its first person
        // lands at 6 × 8 + 0 = 48; with voice 3, key 0 becomes list 18.
        const int list = it.key() < 6 ? 6 * voice + it.key() : it.key();
        for (int person = 0; person < 6; ++person) {
            QStringList forms;
            for (const QString& ending : it.value()[static_cast<size_t>(person)]) {
                // Two endings that give the same form count once, and the form keeps the place of
                // the first.
                if (!forms.contains(stem + ending)) {
                    forms.append(stem + ending);
                }
            }
            // Persons the template leaves empty get no key at all, so they are absent from the map
            // rather than empty.
            if (!forms.isEmpty()) {
                expected.insert(6 * list + person, forms);
            }
        }
    }
    return expected;
}

QMap<int, QStringList> shownConjugations(const DictionaryEntry& entry, const QMap<int, QStringList>& expected,
                                         const QString& stem, bool* repeats) {
    Q_UNUSED(stem);
    // The tool runs in the folder that holds the databases.
    VerbParadigm screen{DataFiles(QDir::current())};
    screen.open(entry);
    // Set when any finite or participle list of the opened screen holds one form twice; this is
    // checked before any tense is selected.
    if (repeats != nullptr) {
        *repeats = false;
        for (const FormList& list : screen.finiteLists()) {
            *repeats = *repeats || hasRepeat(list.rows);
        }
        for (const QStringList& list : screen.participleLists()) {
            *repeats = *repeats || hasRepeat(list);
        }
    }
    QMap<int, QStringList> shown;
    const QString own = entry[DictionaryEntry::Pali].toString();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const int list = it.key() / 6;
        // Only the third-singular key of each expected tense starts a conjugation, and its other
        // persons come from that one conjugation. Tenses beyond the screen's finite lists are
        // skipped, which leaves their keys missing from the result.
        if (it.key() % 6 != 0 || list >= static_cast<int>(screen.finiteLists().size())) {
            continue;
        }
        const FormList& finite = screen.finiteLists()[static_cast<size_t>(list)];
        if (finite.isEmpty()) {
            continue;
        }
        // The head form of the tense: its first 3rd singular, else the entry's own form, else the
        // list's first row.
        int row = 0;
        // A row matching the template's first third-singular form wins and ends the search. A row
        // equal to the entry's own Pali, compared raw and not displayed, is taken until such a
        // match is found, and the last of those wins. With neither, row 0 is used.
        for (int r = 0; r < finite.rows.size(); ++r) {
            if (unicodePali(toDisplay(finite.rows[r])) == it.value().first()) {
                row = r;
                break;
            }
            if (finite.rows[r] == own) {
                row = r;
            }
        }
        // The same screen is reselected for each tense, so each conjugation comes from the row
        // chosen here.
        screen.selectFinite(list, row);
        screen.conjugate();
        addShownPersons(screen, 6 * list, shown);
    }
    return shown;
}

VerbAgreement measureVerbs(const QVector<Entry>& entries, const InflectionTemplates& templates,
                           const Rows& rows, const QHash<QString, int>& rowOf, int sample,
                           const std::function<void(const QString&)>& difference) {
    const QSet<QString>& kVerbPos = verbPartsOfSpeech();
    QVector<const Entry*> verbs;
    for (const Entry& entry : entries) {
        const InflectionTemplate* tmpl = templates.find(entry.pattern);
        if (kVerbPos.contains(entry.pos) && tmpl != nullptr && tmpl->verbal) {
            verbs.append(&entry);
        }
    }
    VerbAgreement result;
    // Every step-th verb is measured: 1000 verbs with sample 300 give step 3 and 334 entries. A
    // sample of 0 or less measures all of them, and a sample above the count still gives step 1.
    const qsizetype step = sample <= 0 ? 1 : std::max<qsizetype>(1, verbs.size() / sample);
    QSet<QString> headsSeen;
    for (qsizetype i = 0; i < verbs.size(); i += step) {
        const Entry& entry = *verbs[i];
        const InflectionTemplate& tmpl = *templates.find(entry.pattern);
        const QString stem = TemplateTables::stemOf(entry);
        QMap<int, QStringList> shown;
        // When there is no dictionary row, or the row is outside group V, this active-voice
        // expectation is compared with nothing shown, so its forms count as missing.
        QMap<int, QStringList> expected = expectedConjugations(tmpl, stem);
        const int r = rowOf.value(csx(entry.pali) + QLatin1Char('/') + QString::number(entry.defn), -1);
        if (r >= 0) {
            const DictionaryEntry row = DictionaryEntry::fromRow(rows, r);
            bool repeats = false;
            if (row[DictionaryEntry::InflectGroup].toString() == QLatin1StringView("V")) {
                // The voice is the first dot-separated part of InflectInfo: "pa" gives 1, "ca"
                // gives 3, and anything else the active 0, the voice numbers expectedConjugations
                // takes.
                const QString voice =
                    row[DictionaryEntry::InflectInfo].toString().section(QLatin1Char('.'), 0, 0);
                expected = expectedConjugations(tmpl, stem,
                                                voice == QLatin1StringView("pa")   ? 1
                                                : voice == QLatin1StringView("ca") ? 3
                                                                                   : 0);
                shown = shownConjugations(row, expected, stem, &repeats);
                const QString head = row[DictionaryEntry::BaseWord].toString() + QLatin1Char('/') +
                                     row[DictionaryEntry::BaseDefn].toString();
                // Paradigms are counted by head word and definition, so several entries of one
                // head add one paradigm, judged by the repeats of the first entry measured.
                if (!headsSeen.contains(head)) {
                    headsSeen.insert(head);
                    ++result.paradigms;
                    result.paradigmsWithRepeats += repeats ? 1 : 0;
                }
            }
        }
        const Agreement agreement = compareForms(expected, shown);
        if (difference) {
            QSet<int> keys;
            // Keys from both sides are joined, so a person only one side has is reported too. The
            // lists are compared in order here, so the same forms in another order are also
            // reported.
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                keys.insert(it.key());
            }
            for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
                keys.insert(it.key());
            }
            for (const int key : keys) {
                if (expected.value(key) != shown.value(key)) {
                    difference(QStringLiteral("%1 %2 (%3) list %4 person %5: template [%6], shown [%7]")
                                   .arg(entry.pali)
                                   .arg(entry.defn)
                                   .arg(entry.pattern)
                                   .arg(key / 6)
                                   .arg(key % 6)
                                   .arg(expected.value(key).join(QLatin1Char(' ')),
                                        shown.value(key).join(QLatin1Char(' '))));
                }
            }
        }
        // The agreement adds to the total and to its pattern's tally whether or not a row was
        // found.
        result.total += agreement;
        result.byPattern[entry.pattern] += agreement;
        result.entriesByPattern[entry.pattern] += 1;
        ++result.entries;
    }
    return result;
}

namespace {

// The union, per list and person (6 × list + person), of the templates of each head's entries.
QHash<QString, QMap<int, QStringList>> templateUnions(const QVector<Entry>& entries,
                                                      const InflectionTemplates& templates, const Rows& rows,
                                                      const QHash<QString, int>& rowOf) {
    const QSet<QString>& kVerbPos = verbPartsOfSpeech();
    QHash<QString, QMap<int, QStringList>> unions;
    for (const Entry& entry : entries) {
        const InflectionTemplate* tmpl = templates.find(entry.pattern);
        const int r = rowOf.value(csx(entry.pali) + QLatin1Char('/') + QString::number(entry.defn), -1);
        // Skips the entries measureVerbs would skip, and also any entry without a dictionary row.
        if (!kVerbPos.contains(entry.pos) || tmpl == nullptr || !tmpl->verbal || r < 0) {
            continue;
        }
        const DictionaryEntry row = DictionaryEntry::fromRow(rows, r);
        const QString group = row[DictionaryEntry::InflectGroup].toString();
        const bool reference = row[DictionaryEntry::InflectInfo].toString() == QLatin1StringView("ref");
        // Entries whose InflectInfo is "ref" add their template to the head they name, just as the
        // head's own group V entries do.
        if (group != QLatin1StringView("V") && !reference) {
            continue;
        }
        const QString head = row[DictionaryEntry::BaseWord].toString() + QLatin1Char('/') +
                             row[DictionaryEntry::BaseDefn].toString();
        QMap<int, QStringList>& forms = unions[head];
        const QMap<int, QStringList> own =
            expectedConjugations(*tmpl, TemplateTables::stemOf(entry), finiteVoice(entry));
        for (auto it = own.cbegin(); it != own.cend(); ++it) {
            for (const QString& form : it.value()) {
                // A form given by two entries is kept once, in the order first seen.
                if (!forms[it.key()].contains(form)) {
                    forms[it.key()].append(form);
                }
            }
        }
    }
    return unions;
}

// Conjugates row `row` of finite list `list` of `screen` (on a copy) and compares its persons with
// `expected`; `difference` hears of each person that differs.
Agreement compareConjugation(const VerbParadigm& screen, int list, int row,
                             const QMap<int, QStringList>& expected, const QString& head,
                             const std::function<void(const QString&)>& difference) {
    // Working on a copy keeps the caller's screen as it was opened, so each row's selection starts
    // from the same state.
    VerbParadigm conjugated = screen;
    conjugated.selectFinite(list, row);
    conjugated.conjugate();
    QMap<int, QStringList> shown;
    addShownPersons(conjugated, 0, shown);
    // Runs only when a callback is set. Both sides are sorted, so the report ignores order, while
    // the returned agreement comes from compareForms on the unsorted maps.
    for (int person = 0; difference && person < 6; ++person) {
        QStringList want = expected.value(person);
        QStringList have = shown.value(person);
        want.sort();
        have.sort();
        if (want != have) {
            difference(QStringLiteral("%1 list %2 row %3 person %4: templates [%5], shown [%6]")
                           .arg(head)
                           .arg(list)
                           .arg(row)
                           .arg(person)
                           .arg(want.join(QLatin1Char(' ')), have.join(QLatin1Char(' '))));
        }
    }
    return compareForms(expected, shown);
}

} // namespace

ParadigmAgreement measureParadigms(const QVector<Entry>& entries, const InflectionTemplates& templates,
                                   const Rows& rows, const QHash<QString, int>& rowOf,
                                   const std::function<void(const QString&)>& difference) {
    const QHash<QString, QMap<int, QStringList>> unions = templateUnions(entries, templates, rows, rowOf);
    ParadigmAgreement result;
    for (auto head = unions.cbegin(); head != unions.cend(); ++head) {
        // The head key "word/defn" is looked up as a row key, and heads with no row are not
        // counted.
        const int r = rowOf.value(head.key(), -1);
        if (r < 0) {
            continue;
        }
        ++result.heads;
        VerbParadigm screen{DataFiles(QDir::current())};
        screen.open(DictionaryEntry::fromRow(rows, r));
        for (int list = 0; list < static_cast<int>(screen.finiteLists().size()); ++list) {
            QMap<int, QStringList> expected;
            for (int person = 0; person < 6; ++person) {
                // The union's keys for this list are rekeyed to persons 0–5: for list 8, keys
                // 48–53 become 0–5.
                if (head.value().contains(6 * list + person)) {
                    expected.insert(person, head.value().value(6 * list + person));
                }
            }
            const int finiteRows =
                static_cast<int>(screen.finiteLists()[static_cast<size_t>(list)].rows.size());
            // A list the screen leaves empty is compared with nothing, so all its expected forms
            // count as missing.
            if (finiteRows == 0) {
                result.total += compareForms(expected, {});
                continue;
            }
            for (int row = 0; row < finiteRows; ++row) {
                const Agreement agreement =
                    compareConjugation(screen, list, row, expected, toDisplay(head.key()), difference);
                result.total += agreement;
                // Rows of lists for which the templates give no forms are also tallied apart as
                // derived.
                if (expected.isEmpty()) {
                    result.derived += agreement;
                }
                ++result.conjugations;
            }
        }
    }
    return result;
}

} // namespace kelvara::dpd
