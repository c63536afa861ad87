#pragma once

#include "core/DictionaryEntry.h"
#include "inflection/FormPlace.h"
#include "lookup/EndingTables.h"
#include "storage/DataFiles.h"

#include <QSet>
#include <QVector>

namespace kelvara {

// An entry found through the inflection tables, with one place of the form.
struct PlacedEntry {
    QString pali;
    qint16 defn = 0;
    FormPlace place;
    // A conjugation place: the head verb whose paradigm shows it (Inflect on an entry opens the
    // paradigm of the entry's BaseWord and BaseDefn).
    QString baseWord = {};
    qint16 baseDefn = 0;
};

// A row of IrregularVerb whose InflectedForm is the form looked up.
struct IrregularVerbRow {
    QString baseVerb;
    qint16 baseVerbDefn = 0;
    QString currentVerbForm;
    qint16 currentVerbFormDefn = 0;
    QVariant insertTense;
};

// The stems `form` may have: the form without each noun or verb ending it ends with, and, before a
// verb ending, without an infix of a derived tense too.
QStringList candidateStems(const QString& form, const EndingTables& tables);

// The declension places of `form` among the noun and participle `candidates` (entries found by
// FuncStem, and entries whose IrregularNoun rows hold the form, named in `irregular` as
// "Pali\tDefn"): each candidate that could give the form (a regular one through its roles'
// endings, an irregular one through those rows) is declined by the declension engine, role by
// role, and the form's places are read off its lists.
QVector<PlacedEntry> declensionPlaces(const DataFiles& files, const QString& form,
                                      const QVector<DictionaryEntry>& candidates,
                                      const QSet<QString>& irregular, const EndingTables& tables);

// "Pali\tDefn", the key of an entry in the lookup.
QString entryKey(const QString& pali, qint16 defn);

// The conjugation places of `form`: the paradigms of the verbs of the `candidates` (verb entries
// found by FuncStem) and of the irregular rows are loaded by the conjugation engine, and each
// finite form that could give `form` is conjugated. A conjugated form belongs to the head verb,
// and to the dictionary form it was conjugated from when that is the form itself.
QVector<PlacedEntry> conjugationPlaces(const DataFiles& files, const QString& form,
                                       const QVector<DictionaryEntry>& candidates,
                                       const QVector<IrregularVerbRow>& irregular,
                                       const EndingTables& tables);

} // namespace kelvara
