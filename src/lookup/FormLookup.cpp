#include "lookup/FormLookup.h"

#include "lookup/InflectionCandidates.h"
#include "lookup/LookupTexts.h"
#include "lookup/ReadingRank.h"
#include "pali/PaliOrder.h"
#include "pali/PaliText.h"
#include "storage/Database.h"
#include "usage/CanonTotals.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace kelvara {

namespace {

const QString kAttestedFormTable = QStringLiteral("AttestedForm");
const QString kInflectedEntryTable = QStringLiteral("InflectedEntry");
const QString kHeadwordCountTable = QStringLiteral("HeadwordCount");
const QString kPlainFormTable = QStringLiteral("PlainForm");
const QString kFormShareTable = QStringLiteral("FormShare");
const QString kEntryShareTable = QStringLiteral("EntryShare");

QVariantList asParams(const QStringList& values) {
    return QVariantList(values.cbegin(), values.cend());
}

QVector<DictionaryEntry> entriesOf(const Rows& rows) {
    QVector<DictionaryEntry> entries;
    entries.reserve(rows.count());
    for (int row = 0; row < rows.count(); ++row) {
        entries.append(DictionaryEntry::fromRow(rows, row));
    }
    return entries;
}

QString keyOf(const DictionaryEntry& entry) {
    return entryKey(entry[DictionaryEntry::Pali].toString(),
                    toInt16(entry[DictionaryEntry::Defn], QStringLiteral("Defn")));
}

// The entries among `keys` (pairs "Pali\tDefn") that `known` lacks, read in one statement.
void readMissingEntries(const Database& dictionary, const QStringList& keys,
                        QHash<QString, DictionaryEntry>& known) {
    QStringList words;
    for (const QString& key : keys) {
        if (!known.contains(key)) {
            words.append(key.section(QChar(u'\t'), 0, 0));
        }
    }
    words.removeDuplicates();
    if (words.isEmpty()) {
        return;
    }
    const Rows rows = dictionary.query(
        kEntrySelect + QStringLiteral("where pali in (%1)").arg(placeholders(words.size())), asParams(words));
    for (const DictionaryEntry& entry : entriesOf(rows)) {
        known.insert(keyOf(entry), entry);
    }
}

} // namespace

struct FormLookup::Findings {
    QString form;
    QHash<QString, DictionaryEntry> known; // every entry read so far, by key
    QStringList order;                     // keys of the entries found, in the order they were found
    QSet<QString> headwords;
    QHash<QString, int> attested;        // the entries the form index gives, with their place among them
    QVector<DictionaryEntry> candidates; // entries the inflection tables may give the form
    QSet<QString> irregularNouns;        // keys of the entries whose IrregularNoun rows hold the form
    QVector<IrregularVerbRow> irregularVerbs;
    QHash<QString, QVector<FormPlace>> places; // by key
};

QStringList FormOf::placeNames() const {
    QStringList names;
    for (const FormPlace& place : places) {
        if (!names.contains(place.name)) {
            names.append(place.name);
        }
    }
    if (names.isEmpty()) {
        names.append(headword ? texts::kHeadwordPlace : texts::kAttestedFormPlace);
    }
    return names;
}

FormLookup::FormLookup(const DataFiles& files) : m_files(files) {}

FormLookupResult FormLookup::lookup(const QString& form, bool ignoreAccents) {
    FormLookupResult result;
    if (form.isEmpty()) {
        return result;
    }
    // The engines that place the form in each candidate open the files again: they reuse this
    // lookup's connections, which only read.
    const ReusedConnections reused;
    // One connection to each file for the whole lookup; Ancillary.mdb is opened first when the
    // tables of endings are still to be read.
    std::optional<Database> ancillary;
    if (!m_tables) {
        ancillary.emplace(m_files.ancillary());
        m_tables = EndingTables::read(*ancillary);
    }
    const Database dictionary = m_files.dictionary();
    QSet<QString> listed;
    const QStringList forms = spellings(dictionary, form, ignoreAccents);
    for (const QString& spelling : forms) {
        for (FormOf& row : lookupSpelling(dictionary, *m_tables, ancillary, spelling, result.messages)) {
            const QString key = keyOf(row.entry);
            if (!listed.contains(key)) {
                listed.insert(key);
                result.rows.append(std::move(row));
            }
        }
    }
    addCanonCounts(dictionary, result.rows);
    rank(result.rows);
    if (addShares(dictionary, forms, result.rows)) {
        rankByReadings(result.rows);
        result.doubtful = doubtfulAlternative(result.rows);
    }
    return result;
}

// The form itself; with accents ignored, also the spellings of the form index that differ from it
// only in accents, the form's own first.
QStringList FormLookup::spellings(const Database& dictionary, const QString& form, bool ignoreAccents) {
    QStringList forms{form};
    if (ignoreAccents && dictionary.hasTable(kPlainFormTable)) {
        const Rows rows =
            dictionary.query(QStringLiteral("select Form from PlainForm where Plain = ? order by rowid"),
                             {stripAccents(form)});
        for (const QVector<QVariant>& row : rows.values) {
            if (!forms.contains(row[0].toString())) {
                forms.append(row[0].toString());
            }
        }
    }
    return forms;
}

QVector<FormOf> FormLookup::lookupSpelling(const Database& dictionary, const EndingTables& tables,
                                           std::optional<Database>& ancillary, const QString& form,
                                           Messages& messages) const {
    Findings found;
    found.form = form;
    findHeadwords(dictionary, found);
    findStemCandidates(dictionary, tables, found);
    if (!findAttestedEntries(dictionary, found) && messages.isEmpty()) {
        messages.append({texts::kAttestedUnavailable, texts::kAttestedUnavailableTitle});
    }
    if (!ancillary) {
        ancillary.emplace(m_files.ancillary());
    }
    findIrregularForms(*ancillary, found);
    addIrregularNouns(dictionary, found);
    keepIndexedCandidates(found);
    placeCandidates(dictionary, tables, found);
    dropInflectedEntries(dictionary, found);
    return listEntries(found);
}

// A form the index knows is answered with the entries it gives (and the form's own headwords):
// only those are placed, which spares the paradigms of every other word its ending could fit.
void FormLookup::keepIndexedCandidates(Findings& found) {
    if (found.attested.isEmpty()) {
        return;
    }
    const auto listed = [&](const QString& key) {
        return found.attested.contains(key) || found.headwords.contains(key);
    };
    found.candidates.removeIf([&](const DictionaryEntry& entry) { return !listed(keyOf(entry)); });
    found.irregularNouns.removeIf([&](const QString& key) { return !listed(key); });
}

// The entries whose Pali is the form itself.
void FormLookup::findHeadwords(const Database& dictionary, Findings& found) {
    for (const DictionaryEntry& entry :
         entriesOf(dictionary.query(kEntrySelect + QStringLiteral("where pali = ?"), {found.form}))) {
        found.known.insert(keyOf(entry), entry);
        found.headwords.insert(keyOf(entry));
        found.order.append(keyOf(entry));
    }
}

// The entries whose FuncStem is one of the stems the form may have.
void FormLookup::findStemCandidates(const Database& dictionary, const EndingTables& tables, Findings& found) {
    const QStringList stems = candidateStems(found.form, tables);
    if (!stems.isEmpty()) {
        found.candidates = entriesOf(dictionary.query(
            kEntrySelect + QStringLiteral("where FuncStem in (%1)").arg(placeholders(stems.size())),
            asParams(stems)));
    }
}

// The entries the form index of the texts names for the form; false when Dictionary.mdb has no
// such index.
bool FormLookup::findAttestedEntries(const Database& dictionary, Findings& found) {
    if (!dictionary.hasTable(kAttestedFormTable)) {
        return false;
    }
    const Rows rows = dictionary.query(
        QStringLiteral("select Pali, Defn from AttestedForm where Form = ? order by rowid"), {found.form});
    for (const QVector<QVariant>& row : rows.values) {
        const QString key = entryKey(row[0].toString(), toInt16(row[1], QStringLiteral("Defn")));
        if (!found.attested.contains(key)) {
            found.attested.insert(key, static_cast<int>(found.attested.size()));
        }
        found.order.append(key);
    }
    return true;
}

// Whole irregular forms: the entries whose IrregularNoun rows, and the verbs whose IrregularVerb
// rows, hold the form.
void FormLookup::findIrregularForms(const Database& ancillary, Findings& found) {
    const Rows nouns = ancillary.query(
        QStringLiteral("select baseWord, BaseDefn from IrregularNoun where Inflected = ?"), {found.form});
    for (const QVector<QVariant>& row : nouns.values) {
        found.irregularNouns.insert(
            entryKey(row[0].toString(), toInt16OrZero(row[1], QStringLiteral("BaseDefn"))));
    }
    const Rows verbs = ancillary.query(QStringLiteral("select BaseVerb, BaseVerbDefn, CurrentVerbForm, "
                                                      "CurrentVerbFormDefn, InsertTense from IrregularVerb "
                                                      "where InflectedForm = ?"),
                                       {found.form});
    for (const QVector<QVariant>& row : verbs.values) {
        found.irregularVerbs.append({row[0].toString(), toInt16OrZero(row[1], QStringLiteral("BaseVerbDefn")),
                                     row[2].toString(),
                                     toInt16OrZero(row[3], QStringLiteral("CurrentVerbFormDefn")), row[4]});
    }
}

// The irregular nouns' entries join the candidates; every candidate is known from here on.
void FormLookup::addIrregularNouns(const Database& dictionary, Findings& found) {
    readMissingEntries(dictionary, QStringList(found.irregularNouns.cbegin(), found.irregularNouns.cend()),
                       found.known);
    for (const QString& key : found.irregularNouns) {
        if (found.known.contains(key)) {
            found.candidates.append(found.known.value(key));
        }
    }
    for (const DictionaryEntry& entry : found.candidates) {
        found.known.insert(keyOf(entry), entry);
    }
}

// The declension and conjugation engines confirm the candidates and place the form in them; each
// placed entry gets its places, each name once.
void FormLookup::placeCandidates(const Database& dictionary, const EndingTables& tables,
                                 Findings& found) const {
    QVector<PlacedEntry> placed =
        declensionPlaces(m_files, found.form, found.candidates, found.irregularNouns, tables);
    placed += conjugationPlaces(m_files, found.form, found.candidates, found.irregularVerbs, tables);
    QStringList placedKeys;
    for (const PlacedEntry& entry : placed) {
        placedKeys.append(entryKey(entry.pali, entry.defn));
    }
    readMissingEntries(dictionary, placedKeys + found.order, found.known);
    for (const PlacedEntry& place : placed) {
        const QString key = entryKey(place.pali, place.defn);
        const auto entry = found.known.constFind(key);
        if (entry == found.known.cend()) {
            continue;
        }
        FormPlace shown = place.place;
        // Inflect on this entry would open another verb's paradigm: the place names no list there.
        if (shown.screen == InflectScreen::Verb &&
            ((*entry)[DictionaryEntry::BaseWord].toString() != place.baseWord ||
             (*entry)[DictionaryEntry::BaseDefn].toInt() != place.baseDefn)) {
            shown.list = -1;
        }
        QVector<FormPlace>& own = found.places[key];
        const bool sameName = std::any_of(own.cbegin(), own.cend(),
                                          [&](const FormPlace& other) { return other.name == shown.name; });
        if (!sameName) {
            own.append(shown);
        }
        found.order.append(key);
    }
}

// An entry that is itself an inflected form of another headword (taṃ of ta, hotu of hoti) is the
// answer only to its own Pali: the tables would otherwise offer it for every form of its pattern.
void FormLookup::dropInflectedEntries(const Database& dictionary, Findings& found) {
    if (!dictionary.hasTable(kInflectedEntryTable)) {
        return;
    }
    QStringList words;
    for (const QString& key : found.order) {
        words.append(key.section(QChar(u'\t'), 0, 0));
    }
    words.removeDuplicates();
    words.removeAll(found.form);
    if (words.isEmpty()) {
        return;
    }
    const Rows rows =
        dictionary.query(QStringLiteral("select Pali, Defn from InflectedEntry where Pali in (%1)")
                             .arg(placeholders(words.size())),
                         asParams(words));
    QSet<QString> inflected;
    for (const QVector<QVariant>& row : rows.values) {
        inflected.insert(entryKey(row[0].toString(), toInt16(row[1], QStringLiteral("Defn"))));
    }
    found.order.removeIf([&](const QString& key) { return inflected.contains(key); });
}

// Each entry found, once, in the order it was first found. For a form the index knows, only the
// entries it gives and those whose Pali is the form: the tables offer every word whose pattern
// could make the form.
QVector<FormOf> FormLookup::listEntries(const Findings& found) {
    QVector<FormOf> rows;
    QSet<QString> listed;
    const bool indexed = !found.attested.isEmpty();
    for (const QString& key : found.order) {
        if (listed.contains(key) || !found.known.contains(key) ||
            (indexed && !found.attested.contains(key) && !found.headwords.contains(key))) {
            continue;
        }
        listed.insert(key);
        FormOf row;
        row.entry = found.known.value(key);
        row.places = found.places.value(key);
        row.attested = found.attested.contains(key);
        row.indexOrder = found.attested.value(key, -1);
        row.headword = found.headwords.contains(key);
        rows.append(row);
    }
    return rows;
}

// How often each entry's Pali occurs in the Canon, and all the forms of its headword where the
// dictionary counts them (HeadwordCount); the rows keep a count of 0 when CanonWord.mdb, or its
// table, is not there.
void FormLookup::addCanonCounts(const Database& dictionary, QVector<FormOf>& rows) const {
    QStringList words;
    for (const FormOf& row : rows) {
        words.append(row.entry[DictionaryEntry::Pali].toString());
    }
    words.removeDuplicates();
    if (words.isEmpty()) {
        return;
    }
    // Ranked without counts when CanonWord.mdb or its table is not there.
    const CanonTotals counts = readCanonTotals(m_files, words).value_or(CanonTotals());
    QHash<QString, qint64> headwordCounts;
    if (dictionary.hasTable(kHeadwordCountTable)) {
        const Rows counted =
            dictionary.query(QStringLiteral("select Pali, Count from HeadwordCount where Pali in (%1)")
                                 .arg(placeholders(words.size())),
                             asParams(words));
        for (const QVector<QVariant>& row : counted.values) {
            headwordCounts.insert(row[0].toString(), row[1].toLongLong());
        }
    }
    for (FormOf& row : rows) {
        const QString pali = row.entry[DictionaryEntry::Pali].toString();
        row.canonCount = counts.value(pali);
        row.headwordCount = headwordCounts.value(pali, row.canonCount);
    }
}

// The estimate of the readings: each row's share of the occurrences of `forms` and its entry's own
// occurrences. False when the dictionary has no estimate.
bool FormLookup::addShares(const Database& dictionary, const QStringList& forms, QVector<FormOf>& rows) {
    if (!dictionary.hasTable(kFormShareTable) || !dictionary.hasTable(kEntryShareTable)) {
        return false;
    }
    if (rows.isEmpty()) {
        return true;
    }
    QHash<QString, double> shares;
    const Rows shared = dictionary.query(
        QStringLiteral("select Pali, Defn, sum(Share) from FormShare where Form in (%1) group by Pali, Defn")
            .arg(placeholders(forms.size())),
        asParams(forms));
    for (const QVector<QVariant>& row : shared.values) {
        shares.insert(entryKey(row[0].toString(), toInt16(row[1], QStringLiteral("Defn"))),
                      row[2].toDouble());
    }
    QStringList words;
    for (const FormOf& row : rows) {
        words.append(row.entry[DictionaryEntry::Pali].toString());
    }
    words.removeDuplicates();
    QHash<QString, double> priors;
    const Rows entries =
        dictionary.query(QStringLiteral("select Pali, Defn, Share from EntryShare where Pali in (%1)")
                             .arg(placeholders(words.size())),
                         asParams(words));
    for (const QVector<QVariant>& row : entries.values) {
        priors.insert(entryKey(row[0].toString(), toInt16(row[1], QStringLiteral("Defn"))),
                      row[2].toDouble());
    }
    for (FormOf& row : rows) {
        row.share = shares.value(keyOf(row.entry));
        row.prior = priors.value(keyOf(row.entry));
    }
    return true;
}

namespace {

int comparePaliThenDefn(const FormOf& a, const FormOf& b) {
    const int pali =
        comparePali(a.entry[DictionaryEntry::Pali].toString(), b.entry[DictionaryEntry::Pali].toString());
    if (pali != 0) {
        return pali;
    }
    return a.entry[DictionaryEntry::Defn].toInt() - b.entry[DictionaryEntry::Defn].toInt();
}

// A form of the index: the headword a reader most likely means first (the one whose forms occur
// most often in the Canon: sutaṃ is suta before sutā, cāpi is ca before the phrase cāpi); one
// headword's entries together, in the index's order (the DPD's, which puts the commonest sense
// first), then those it does not give.
bool indexedBefore(const FormOf& a, const FormOf& b) {
    const bool samePali = a.entry[DictionaryEntry::Pali] == b.entry[DictionaryEntry::Pali];
    if (!samePali && a.headwordCount != b.headwordCount) {
        return a.headwordCount > b.headwordCount;
    }
    if (!samePali) {
        return comparePaliThenDefn(a, b) < 0;
    }
    if ((a.indexOrder < 0) != (b.indexOrder < 0)) {
        return a.indexOrder >= 0;
    }
    if (a.indexOrder != b.indexOrder) {
        return a.indexOrder < b.indexOrder;
    }
    return comparePaliThenDefn(a, b) < 0;
}

// Any other form: the headword first; then the entries the texts attest; then the word that
// occurs more often in the Canon; then the dictionary's order.
bool foundBefore(const FormOf& a, const FormOf& b) {
    if (a.headword != b.headword) {
        return a.headword;
    }
    if (a.attested != b.attested) {
        return a.attested;
    }
    if (a.canonCount != b.canonCount) {
        return a.canonCount > b.canonCount;
    }
    return comparePaliThenDefn(a, b) < 0;
}

} // namespace

void FormLookup::rank(QVector<FormOf>& rows) {
    const bool indexed =
        std::any_of(rows.cbegin(), rows.cend(), [](const FormOf& row) { return row.attested; });
    std::stable_sort(rows.begin(), rows.end(), indexed ? indexedBefore : foundBefore);
}

} // namespace kelvara
