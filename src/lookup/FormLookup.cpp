#include "lookup/FormLookup.h"

#include "storage/Database.h"
#include "lookup/InflectionCandidates.h"
#include "lookup/LookupTexts.h"
#include "pali/PaliOrder.h"
#include "usage/CanonTotals.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace kelvara {

namespace {

const QString kAttestedFormTable = QStringLiteral("AttestedForm");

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
                    static_cast<qint16>(entry[DictionaryEntry::Defn].toInt()));
}

// The entries among `rows` (pairs "Pali\tDefn") that `known` lacks, read in one statement.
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

FormLookupResult FormLookup::lookup(const QString& form) {
    FormLookupResult result;
    if (form.isEmpty()) {
        return result;
    }
    if (!m_tables) {
        m_tables = EndingTables::read(m_files);
    }
    const EndingTables& tables = *m_tables;

    QHash<QString, DictionaryEntry> known;
    QStringList order; // keys of the entries found, in the order they were found
    QSet<QString> headwords;
    QSet<QString> attested;
    QVector<DictionaryEntry> candidates;
    {
        const Database dictionary = m_files.dictionary();
        for (const DictionaryEntry& entry :
             entriesOf(dictionary.query(kEntrySelect + QStringLiteral("where pali = ?"), {form}))) {
            known.insert(keyOf(entry), entry);
            headwords.insert(keyOf(entry));
            order.append(keyOf(entry));
        }
        const QStringList stems = candidateStems(form, tables);
        if (!stems.isEmpty()) {
            candidates = entriesOf(dictionary.query(
                kEntrySelect + QStringLiteral("where FuncStem in (%1)").arg(placeholders(stems.size())),
                asParams(stems)));
        }
        if (dictionary.hasTable(kAttestedFormTable)) {
            const Rows rows = dictionary.query(
                QStringLiteral("select Pali, Defn from AttestedForm where Form = ? order by rowid"), {form});
            for (const QVector<QVariant>& row : rows.values) {
                const QString key = entryKey(row[0].toString(), static_cast<qint16>(row[1].toInt()));
                attested.insert(key);
                order.append(key);
            }
        } else {
            result.messages.append({texts::kAttestedUnavailable, texts::kAttestedUnavailableTitle});
        }
    }

    // Whole irregular forms: the entries whose IrregularNoun rows, and the verbs whose IrregularVerb
    // rows, hold the form.
    QSet<QString> irregularNouns;
    QVector<IrregularVerbRow> irregularVerbs;
    {
        const Database ancillary = m_files.ancillary();
        const Rows nouns = ancillary.query(
            QStringLiteral("select baseWord, BaseDefn from IrregularNoun where Inflected = ?"), {form});
        for (const QVector<QVariant>& row : nouns.values) {
            irregularNouns.insert(entryKey(row[0].toString(), static_cast<qint16>(row[1].toInt())));
        }
        const Rows verbs =
            ancillary.query(QStringLiteral("select BaseVerb, BaseVerbDefn, CurrentVerbForm, "
                                           "CurrentVerbFormDefn, InsertTense from IrregularVerb "
                                           "where InflectedForm = ?"),
                            {form});
        for (const QVector<QVariant>& row : verbs.values) {
            irregularVerbs.append({row[0].toString(), static_cast<qint16>(row[1].toInt()), row[2].toString(),
                                   static_cast<qint16>(row[3].toInt()), row[4]});
        }
    }
    {
        const Database dictionary = m_files.dictionary();
        readMissingEntries(dictionary, QStringList(irregularNouns.cbegin(), irregularNouns.cend()), known);
    }
    for (const QString& key : irregularNouns) {
        if (known.contains(key)) {
            candidates.append(known.value(key));
        }
    }
    for (const DictionaryEntry& entry : candidates) {
        known.insert(keyOf(entry), entry);
    }

    QHash<QString, QVector<FormPlace>> places;
    QVector<PlacedEntry> placed = declensionPlaces(form, candidates, irregularNouns, tables);
    placed += conjugationPlaces(form, candidates, irregularVerbs, tables);
    QStringList placedKeys;
    for (const PlacedEntry& entry : placed) {
        placedKeys.append(entryKey(entry.pali, entry.defn));
    }
    {
        const Database dictionary = m_files.dictionary();
        readMissingEntries(dictionary, placedKeys + order, known);
    }
    for (const PlacedEntry& found : placed) {
        const QString key = entryKey(found.pali, found.defn);
        const auto entry = known.constFind(key);
        if (entry == known.cend()) {
            continue;
        }
        FormPlace place = found.place;
        // Inflect on this entry would open another verb's paradigm: the place names no list there.
        if (place.screen == InflectScreen::Verb &&
            ((*entry)[DictionaryEntry::BaseWord].toString() != found.baseWord ||
             (*entry)[DictionaryEntry::BaseDefn].toInt() != found.baseDefn)) {
            place.list = -1;
        }
        QVector<FormPlace>& own = places[key];
        const bool sameName = std::any_of(own.cbegin(), own.cend(),
                                          [&](const FormPlace& other) { return other.name == place.name; });
        if (!sameName) {
            own.append(place);
        }
        order.append(key);
    }

    QSet<QString> listed;
    for (const QString& key : order) {
        if (listed.contains(key) || !known.contains(key)) {
            continue;
        }
        listed.insert(key);
        FormOf row;
        row.entry = known.value(key);
        row.places = places.value(key);
        row.attested = attested.contains(key);
        row.headword = headwords.contains(key);
        result.rows.append(row);
    }
    QStringList words;
    for (const FormOf& row : result.rows) {
        words.append(row.entry[DictionaryEntry::Pali].toString());
    }
    words.removeDuplicates();
    // Ranked without counts when CanonWord.mdb, or its table, is not there.
    CanonTotals counts;
    if (QFileInfo(m_files.path(kCanonWordFile)).isFile()) {
        const Database canon = m_files.canonWord();
        if (canon.hasTable(QStringLiteral("CanonWord"))) {
            counts = readCanonTotals(canon, words);
        }
    }
    for (FormOf& row : result.rows) {
        row.canonCount = counts.value(row.entry[DictionaryEntry::Pali].toString());
    }
    // The headword first; then the entries the texts attest (the form index knows which word a
    // form of the texts belongs to, where the tables offer every word that could give it); then
    // the word that occurs more often in the Canon; then the dictionary's order.
    std::stable_sort(result.rows.begin(), result.rows.end(), [](const FormOf& a, const FormOf& b) {
        if (a.headword != b.headword) {
            return a.headword;
        }
        if (a.attested != b.attested) {
            return a.attested;
        }
        if (a.canonCount != b.canonCount) {
            return a.canonCount > b.canonCount;
        }
        const int pali =
            comparePali(a.entry[DictionaryEntry::Pali].toString(), b.entry[DictionaryEntry::Pali].toString());
        if (pali != 0) {
            return pali < 0;
        }
        return a.entry[DictionaryEntry::Defn].toInt() < b.entry[DictionaryEntry::Defn].toInt();
    });
    return result;
}

} // namespace kelvara
