#pragma once

#include "builder/ReadingShares.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <QVector>

namespace kelvara {

// The word the Canon counts hold for a form of the tables: a rare form's parentheses dropped, lower
// case.
QString countedWord(const QString& form);

// The Canon occurrences of each form of CanonWord rows (PaliWord and the seven collections' counts),
// under its lower-case spelling: a word written with a capital counts for its lower-case form.
QHash<QString, qint64> canonOccurrences(const QVector<QVariantList>& canonWords);

// How many places of the inflection tables hold alternatives, and how many of them changed order.
struct AlternativeOrderReport {
    int places = 0;
    int reordered = 0;
};

// Numbers the alternatives of every place of the inflection tables (CaseSeq of NounInflection and
// IrregularNoun, InflectSeq of verbInflection, PersSeq of IrregularVerb) by how often they occur in
// the Canon in that place, the commonest first, so that a screen's first form is the one a reader
// meets most. A form's occurrences count for a place by the share `shares` gives that place, not
// whole: dhammā is mostly a nominative plural, and counts little for the instrumental singular. An
// ending counts the shares of every form it makes in its place with the stems of the regular
// entries that use it (PaliDictionary with InflectInfo); an irregular form counts its entry's
// share. Alternatives with equal shares keep their order. `tables` holds the rows of those tables
// by table name in the columns of their layouts; the rows stay where they are, only the numbers
// change.
AlternativeOrderReport orderAlternativesByUse(QMap<QString, QVector<QVariantList>>& tables,
                                              const ReadingShares& shares);

} // namespace kelvara
