#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <QVector>

namespace kelvara {

// One dictionary entry as the reading estimate sees it.
struct ReadingEntry {
    QString pali;
    qint64 defn = 0;
    QString wordClass; // the DPD part of speech, "name" added for a proper name
    bool grammar = false;
    int ownList = -1;   // a verb form: the finite list of its own tense (active), -1 none
    double joins = 0.0; // a sandhi entry: how likely the words it joins are to meet; else 0
};

// What kind of place a reading stands in: a declined list, a conjugated person, the headword itself
// (an indeclinable, or a stem the tables do not make), or a form the texts' index links to the entry
// without any place of its paradigm (a sandhi join, a spelling the tables lack).
enum class ReadingKind : quint8 { Declined, Conjugated, Whole, Linked };

// One way of reading a form: an entry and a place in it.
struct FormReading {
    int entry = 0; // index into FormReadings::entries
    ReadingKind kind = ReadingKind::Whole;
    int list = -1;   // declension: the declined list (CaseID); conjugation: the finite list, -1 unknown
    int person = -1; // conjugation: the person code
    // A form of the tables of endings: which of its place's alternative endings made it
    // (FormReadings::alternatives: "subgroup or code, place\tending"); -1 for a whole form.
    int alternative = -1;
};

// Every form of the Canon with the readings the dictionary allows it, as the inflected-form lookup
// would list them: the places the inflection tables give it in each entry, and, for a form of the
// texts' index, only the entries the index names (or whose Pali is the form), an entry the index
// names without a place counting as linked.
struct FormReadings {
    QVector<ReadingEntry> entries;
    QVector<QString> forms;                 // each form of the Canon that has a reading
    QVector<qint64> counts;                 // its occurrences, parallel to forms
    QVector<QVector<FormReading>> readings; // parallel to forms
    QVector<QString> alternatives;
};

// Collects the readings of every form of CanonWord from `tables` (the builder's rows by table name:
// PaliDictionary, InflectInfo, NounInflection, IrregularNoun, verbInflection, IrregularVerb and,
// where present, AttestedForm and InflectedEntry). A form with a reading of an ordinary word keeps
// no reading of a grammar entry.
FormReadings collectFormReadings(const QMap<QString, QVector<QVariantList>>& tables);

} // namespace kelvara
