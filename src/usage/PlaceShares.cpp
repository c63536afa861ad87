/*
 * Reads the builder's estimate of how a form's Canon occurrences split among the places of an
 * entry's paradigm, from the FormShare table, and formats those shares for the screens.
 * PlaceShares loads one entry's rows and sums them by place and by form. FormShares loads many
 * forms at once and keeps each row's place under its form and entry, so a caller can filter by
 * list and person later. Both pass lookups and stored forms through countedForm alike.
 */
#include "usage/PlaceShares.h"

#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "usage/CanonTotals.h"
#include "usage/UsageTexts.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace kelvara {

namespace {

const QString kFormShareTable = QStringLiteral("FormShare");

// The spelling the Canon counts hold: lower case, without a rare form's parentheses.
QString countedForm(const QString& form) {
    QString word = form.trimmed();
    // The parentheses go only when both are present: "(Dhammo)" becomes "dhammo", while "(dhammo"
    // keeps its bracket.
    if (word.startsWith(u'(') && word.endsWith(u')')) {
        word = word.mid(1, word.size() - 2);
    }
    return word.toLower();
}

// Keys join their parts with tabs; a missing list or person appears as -1, as the readers store
// it.
QString placeKey(const QString& form, int list, int person) {
    return countedForm(form) + u'\t' + QString::number(list) + u'\t' + QString::number(person);
}

QString formEntryKey(const QString& form, const QString& pali, int defn) {
    return countedForm(form) + u'\t' + pali + u'\t' + QString::number(defn);
}

QString entryListKey(const QString& pali, int defn, int list) {
    return pali + u'\t' + QString::number(defn) + u'\t' + QString::number(list);
}

int placeNumber(const QVariant& value) {
    return value.isNull() ? -1 : value.toInt();
}

} // namespace

std::optional<PlaceShares> PlaceShares::read(const DataFiles& files, const QString& pali, int defn) {
    if (!QFileInfo(files.path(kDictionaryFile)).isFile()) {
        return std::nullopt;
    }
    const Database dictionary = files.dictionary();
    if (!dictionary.hasTable(kFormShareTable)) {
        return std::nullopt;
    }
    const Rows rows = dictionary.query(
        QStringLiteral("select Form, List, Person, Share from FormShare where Pali = ? and Defn = ?"),
        {pali, defn});
    PlaceShares shares;
    for (const QVector<QVariant>& row : rows.values) {
        const QString form = row[0].toString();
        // A null List or Person becomes -1, which is also at()'s default person, so a declined
        // place is looked up with the person left out.
        const int list = row[1].isNull() ? -1 : row[1].toInt();
        const int person = row[2].isNull() ? -1 : row[2].toInt();
        const double share = row[3].toDouble();
        // Rows for the same place, or for forms differing only in case or parentheses, add up
        // instead of replacing one another.
        shares.m_byPlace[placeKey(form, list, person)] += share;
        shares.m_byForm[countedForm(form)] += share;
    }
    return shares;
}

double PlaceShares::at(const QString& form, int list, int person) const {
    // QHash::value gives 0.0 for a place the estimate never named.
    return m_byPlace.value(placeKey(form, list, person));
}

double PlaceShares::total(const QString& form) const {
    return m_byForm.value(countedForm(form));
}

std::optional<FormShares> FormShares::read(const DataFiles& files, const QStringList& forms) {
    // Only the table is checked here, not whether Dictionary.mdb exists.
    const Database dictionary = files.dictionary();
    if (!dictionary.hasTable(kFormShareTable)) {
        return std::nullopt;
    }
    QStringList words;
    QSet<QString> seen;
    for (const QString& form : forms) {
        const QString word = countedForm(form);
        // With no counted form left, no statement runs and the result is an empty FormShares, not
        // std::nullopt.
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            words.append(word);
        }
    }
    FormShares shares;
    for (qsizetype first = 0; first < words.size(); first += kMaxFormsPerStatement) {
        const QStringList part = words.mid(first, kMaxFormsPerStatement);
        const Rows rows = dictionary.query(
            QStringLiteral("select Form, Pali, Defn, List, Person, Share from FormShare where Form in (") +
                placeholders(part.size()) + u')',
            QVariantList(part.cbegin(), part.cend()));
        for (const QVector<QVariant>& row : rows.values) {
            const int list = placeNumber(row[3]);
            // Each row is kept as its own Place, unsummed, so of() can still choose by list and
            // person.
            shares.m_places[formEntryKey(row[0].toString(), row[1].toString(), row[2].toInt())].append(
                {list, placeNumber(row[4]), row[5].toDouble()});
            // A null List is recorded as -1, so knowsList with list -1 reports forms read whole or
            // only linked.
            shares.m_lists.insert(entryListKey(row[1].toString(), row[2].toInt(), list));
        }
    }
    return shares;
}

double FormShares::of(const QString& form, const QString& pali, int defn, std::optional<int> list,
                      std::optional<int> person) const {
    double sum = 0.0;
    for (const Place& place : m_places.value(formEntryKey(form, pali, defn))) {
        // An absent filter matches every place: list 3 with no person adds the shares of every
        // person in list 3.
        if ((!list || place.list == *list) && (!person || place.person == *person)) {
            sum += place.share;
        }
    }
    return sum;
}

double FormShares::total(const QString& form, const QString& pali, int defn) const {
    return of(form, pali, defn, std::nullopt, std::nullopt);
}

bool FormShares::knowsList(const QString& pali, int defn, int list) const {
    return m_lists.contains(entryListKey(pali, defn, list));
}

QString shareHereText(double share) {
    // llround rounds halves away from zero: 0.4 gives none here, 0.5 gives about 1 here, and 39.6
    // gives about 40.
    const qint64 rounded = std::llround(share);
    return rounded < 1 ? texts::kNoneHere
                       : texts::kAboutHere.arg(QLocale(QLocale::English).toString(rounded));
}

QString placeShareText(double share, qint64 total) {
    return shareHereText(share) + texts::kOfInTheCanon.arg(QLocale(QLocale::English).toString(total));
}

} // namespace kelvara
