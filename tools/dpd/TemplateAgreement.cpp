/*
 * Measures how far the forms shown on a screen agree with a template, place by place. compareForms
 * counts forms and places for one word, and Agreement values for many words are summed with +=.
 * The per cent methods and summary are then read from the totals. joinStem turns a template's
 * endings into the expected whole forms of one word.
 */
#include "dpd/TemplateAgreement.h"

#include <QSet>

namespace kelvara::dpd {

namespace {

// When nothing was expected or shown, the share counts as full (100), not as a division by zero.
double percent(long long part, long long whole) {
    return whole == 0 ? 100.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

} // namespace

Agreement& Agreement::operator+=(const Agreement& other) {
    expectedForms += other.expectedForms;
    shownForms += other.shownForms;
    matchedForms += other.matchedForms;
    places += other.places;
    equalPlaces += other.equalPlaces;
    repeats += other.repeats;
    return *this;
}

double Agreement::recall() const {
    return percent(matchedForms, expectedForms);
}

double Agreement::precision() const {
    return percent(matchedForms, shownForms);
}

double Agreement::placesEqual() const {
    return percent(equalPlaces, places);
}

QString Agreement::summary() const {
    return QStringLiteral("recall %1 %, precision %2 %, places equal %3 % (%4 places, %5 repeated forms)")
        .arg(recall(), 0, 'f', 2)
        .arg(precision(), 0, 'f', 2)
        .arg(placesEqual(), 0, 'f', 2)
        .arg(places)
        .arg(repeats);
}

Agreement compareForms(const QMap<int, QStringList>& expected, const QMap<int, QStringList>& shown) {
    Agreement agreement;
    // A place counts when either side has forms there. Places empty on both sides, or missing, are
    // left out of every count.
    QSet<int> keys;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!it.value().isEmpty()) {
            keys.insert(it.key());
        }
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (!it.value().isEmpty()) {
            keys.insert(it.key());
        }
    }
    for (const int key : keys) {
        const QStringList want = expected.value(key);
        const QStringList have = shown.value(key);
        agreement.places += 1;
        // The order of a place's forms is the Canon's, not the template's: a place agrees when it holds
        // the same forms.
        QStringList wantSorted = want;
        QStringList haveSorted = have;
        wantSorted.sort();
        haveSorted.sort();
        // Sorting keeps repeats, so ["a", "a"] and ["a"] are not equal places.
        agreement.equalPlaces += wantSorted == haveSorted ? 1 : 0;
        agreement.expectedForms += want.size();
        agreement.shownForms += have.size();
        // seen holds the distinct shown forms: a second copy counts as a repeat, not as another
        // match.
        QSet<QString> seen;
        for (const QString& form : have) {
            if (seen.contains(form)) {
                ++agreement.repeats;
            }
            seen.insert(form);
        }
        // Each distinct expected form matches at most once, while expectedForms counts every copy.
        // With want ["a", "a"] and have ["a"], recall is 1 of 2, 50 %.
        for (const QString& form : QSet<QString>(want.cbegin(), want.cend())) {
            agreement.matchedForms += seen.contains(form) ? 1 : 0;
        }
    }
    return agreement;
}

// The endings of each place are joined to the stem in template order, keeping the first copy of
// each form. A place with no endings stays as an empty list.
QMap<int, QStringList> joinStem(const QString& stem, const QMap<int, QStringList>& places) {
    QMap<int, QStringList> joined;
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        QStringList forms;
        for (const QString& ending : it.value()) {
            if (!forms.contains(stem + ending)) {
                forms.append(stem + ending);
            }
        }
        joined.insert(it.key(), forms);
    }
    return joined;
}

} // namespace kelvara::dpd
