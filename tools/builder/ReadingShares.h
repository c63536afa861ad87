#pragma once

#include "builder/FormReadings.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace kelvara {

// How the Canon's occurrences of each form are shared among the form's readings.
struct ReadingShares {
    QVector<QVariantList> formShares;  // FormShare rows: Form, Pali, Defn, List, Person, Share
    QVector<QVariantList> entryShares; // EntryShare rows: Pali, Defn, Share (all the entry's forms)
    // The share of a form at a place of the tables, all entries together: "form\tlist" for a
    // declined list, "form\tlist\tperson" for a conjugated person.
    QHash<QString, double> placeShares;
    // The same for one entry: "form\tpali\tdefn\tlist" and "form\tpali\tdefn\tlist\tperson".
    QHash<QString, double> entryPlaceShares;
    QStringList summary;
};

// The keys of placeShares and entryPlaceShares.
QString placeShareKey(const QString& form, int list, int person = -1);
QString entryPlaceShareKey(const QString& form, const QString& pali, qint64 defn, int list, int person = -1);

// Shares the occurrences of every form among its readings by expectation-maximisation over a model
// in which a reading's weight is how often its entry occurs times how often its word class stands
// in its place (case, number and gender; tense, voice and person; whole; linked): the forms with one
// reading give the first estimate, each round shares every form's count in proportion to the
// weights and counts the weights again from the shares.
ReadingShares estimateReadingShares(const FormReadings& readings, int rounds = 30);

} // namespace kelvara
