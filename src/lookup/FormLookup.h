#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "inflection/FormPlace.h"
#include "lookup/EndingTables.h"
#include "storage/DataFiles.h"

#include <QStringList>
#include <QVector>
#include <optional>

namespace kelvara {

// One dictionary entry that a looked-up form belongs to.
struct FormOf {
    DictionaryEntry entry;
    QVector<FormPlace> places; // where the declension or conjugation screen shows the form, first first
    bool attested = false;     // the form index of the texts names this entry
    bool headword = false;     // the entry's Pali is the form itself
    qint64 canonCount = 0;     // occurrences of the entry's Pali in the Canon
    qint64 headwordCount = -1; // occurrences of all the forms of the entry's Pali; -1: not known
    int indexOrder = -1;       // the entry's place among those the form index gives; -1: none
    // Estimated from the Canon where the dictionary has the estimate (table FormShare): how many of
    // the form's occurrences are this entry's, and how often the entry occurs in all its forms.
    double share = 0.0;
    double prior = 0.0;

    // The places' names, each once; "headword" or "attested form" for an entry found without one.
    QStringList placeNames() const;
};

struct FormLookupResult {
    // Each entry once. Where the dictionary holds the estimate of the readings, the likeliest first
    // (rankByReadings). Otherwise, a form of the form index: its headwords, the one most often met
    // in the Canon first, each headword's entries in the index's order; any other form: headwords
    // first, then attested entries, then by Canon count.
    QVector<FormOf> rows;
    Messages messages;
    // The first row of a second reading nearly as likely as the first (doubtfulAlternative); -1: none.
    int doubtful = -1;
};

// The inflected-form lookup: every dictionary entry of which a form (CSX+) is a form. Two sources:
// the inflection tables, through the stems the form may have (entries found by FuncStem, and
// whole irregular forms), each candidate confirmed and placed by the declension or conjugation
// engine itself, so that a form is found exactly when a screen would show it; and the forms found
// in the texts (table AttestedForm of Dictionary.mdb, where present). A form the index knows is
// answered with the entries the index gives for it (and those whose Pali is the form); an entry
// that is itself an inflected form of another headword (table InflectedEntry) is named only for
// its own Pali. The tables of endings are read at the first lookup and kept. The databases are
// those of `files`.
class FormLookup {
public:
    explicit FormLookup(const DataFiles& files);

    // `form` in CSX+, as the search box or normaliseForm gives it. With `ignoreAccents`, every
    // spelling of the form index that differs from `form` only in accents is looked up too.
    FormLookupResult lookup(const QString& form, bool ignoreAccents = false);

private:
    // What one lookup has found so far; the stages below add to it in turn.
    struct Findings;

    static void findHeadwords(const Database& dictionary, Findings& found);
    static void findStemCandidates(const Database& dictionary, const EndingTables& tables, Findings& found);
    static bool findAttestedEntries(const Database& dictionary, Findings& found);
    static void findIrregularForms(const Database& ancillary, Findings& found);
    static void addIrregularNouns(const Database& dictionary, Findings& found);
    static void keepIndexedCandidates(Findings& found);
    void placeCandidates(const Database& dictionary, const EndingTables& tables, Findings& found) const;
    static void dropInflectedEntries(const Database& dictionary, Findings& found);
    static QVector<FormOf> listEntries(const Findings& found);
    QVector<FormOf> lookupSpelling(const Database& dictionary, const EndingTables& tables,
                                   std::optional<Database>& ancillary, const QString& form,
                                   Messages& messages) const;
    static QStringList spellings(const Database& dictionary, const QString& form, bool ignoreAccents);
    void addCanonCounts(const Database& dictionary, QVector<FormOf>& rows) const;
    static bool addShares(const Database& dictionary, const QStringList& forms, QVector<FormOf>& rows);
    static void rank(QVector<FormOf>& rows);

    DataFiles m_files;
    std::optional<EndingTables> m_tables;
};

} // namespace kelvara
