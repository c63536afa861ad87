#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// How far the forms a screen shows agree with DPD's template, place by place. A place is a list of
// the screen (a declension list, or a tense and person); texts are compared as Unicode Pali with ṃ.
namespace kelvara::dpd {

struct Agreement {
    long long expectedForms = 0; // forms the template gives
    long long shownForms = 0;    // forms the screen shows
    long long matchedForms = 0;  // forms in both, place by place
    long long places = 0;        // places where the template or the screen has forms
    long long equalPlaces = 0;   // of those, places with the same forms (in any order)
    long long repeats = 0;       // forms shown twice in one place

    Agreement& operator+=(const Agreement& other);
    double recall() const;    // matched / expected, in per cent
    double precision() const; // matched / shown, in per cent
    double placesEqual() const;
    QString summary() const; // "recall 99.1 %, precision 98.7 %, places equal 97.0 % (n places)"
};

// Compares the template's places (key → forms, in template order) with the screen's.
Agreement compareForms(const QMap<int, QStringList>& expected, const QMap<int, QStringList>& shown);

// The template's places for one word: `stem` joined to every ending (or whole form) of each place.
QMap<int, QStringList> joinStem(const QString& stem, const QMap<int, QStringList>& places);

} // namespace kelvara::dpd
