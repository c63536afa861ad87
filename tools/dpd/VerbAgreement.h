#pragma once

#include "core/DictionaryEntry.h"
#include "dpd/DpdEntry.h"
#include "dpd/InflectionTemplates.h"
#include "dpd/TemplateAgreement.h"
#include "storage/Database.h"

#include <QHash>
#include <QMap>
#include <QVector>
#include <functional>

// The paradigm screen against DPD's verbal templates: for a verb entry, every tense and person its
// template gives, compared with what Conjugate shows for that tense's head form.
namespace kelvara::dpd {

struct VerbAgreement {
    Agreement total;
    QMap<QString, Agreement> byPattern;
    QMap<QString, int> entriesByPattern;
    int entries = 0;
    int paradigms = 0;            // head verbs opened
    int paradigmsWithRepeats = 0; // of those, with a form twice in one finite or participle list
};

// The persons the screen shows for one entry, keyed 6 × finite list + person code, Unicode Pali.
// Runs in the folder of the databases; `entry` is the dictionary row of the entry.
QMap<int, QStringList> shownConjugations(const DictionaryEntry& entry, const QMap<int, QStringList>& expected,
                                         const QString& stem, bool* repeats = nullptr);

// The template's persons for a stem, keyed as above; the active tenses in the lists of `voice`
// (the voice index of the entry's grammar code: a passive or causative verb).
QMap<int, QStringList> expectedConjugations(const InflectionTemplate& tmpl, const QString& stem,
                                            int voice = 0);

// Measures every `step`-th verb entry whose pattern has a verbal template, so that about `sample`
// are measured. `rows` are the dictionary's DPD rows, `rowOf` finds one by "Pali/Defn" (CSX+).
// `difference`, when given, hears of every place that differs: entry, place, template, shown.
VerbAgreement measureVerbs(const QVector<Entry>& entries, const InflectionTemplates& templates,
                           const Rows& rows, const QHash<QString, int>& rowOf, int sample,
                           const std::function<void(const QString&)>& difference = {});

// Every head verb's paradigm against the union of the templates of all the entries filed under it
// (forms of another word, ref, included): each row of each finite list conjugated, and its persons
// compared with the union's persons of that list, in the voice of each entry.
struct ParadigmAgreement {
    Agreement total;   // every finite list
    Agreement derived; // of those, the lists no template gives, which the screen derives by its rules
    int heads = 0;
    int conjugations = 0; // finite-list rows conjugated
};
ParadigmAgreement measureParadigms(const QVector<Entry>& entries, const InflectionTemplates& templates,
                                   const Rows& rows, const QHash<QString, int>& rowOf,
                                   const std::function<void(const QString&)>& difference = {});

} // namespace kelvara::dpd
