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

    // The places' names, each once; "headword" or "attested form" for an entry found without one.
    QStringList placeNames() const;
};

struct FormLookupResult {
    QVector<FormOf> rows; // each entry once: headwords first, then attested entries, then by Canon count
    Messages messages;
};

// The inflected-form lookup: every dictionary entry of which a form (CSX+) is a form. Two sources:
// the inflection tables, through the stems the form may have (entries found by FuncStem, and
// whole irregular forms), each candidate confirmed and placed by the declension or conjugation
// engine itself, so that a form is found exactly when a screen would show it; and the forms found
// in the texts (table AttestedForm of Dictionary.mdb, where present). The tables of endings are
// read at the first lookup and kept. The databases are those of `files`.
class FormLookup {
public:
    explicit FormLookup(const DataFiles& files);

    FormLookupResult lookup(const QString& form);

private:
    // What one lookup has found so far; the stages below add to it in turn.
    struct Findings;

    static void findHeadwords(const Database& dictionary, Findings& found);
    static void findStemCandidates(const Database& dictionary, const EndingTables& tables, Findings& found);
    static bool findAttestedEntries(const Database& dictionary, Findings& found);
    static void findIrregularForms(const Database& ancillary, Findings& found);
    static void addIrregularNouns(const Database& dictionary, Findings& found);
    void placeCandidates(const Database& dictionary, const EndingTables& tables, Findings& found) const;
    static QVector<FormOf> listEntries(const Findings& found);
    void addCanonCounts(QVector<FormOf>& rows) const;
    static void rank(QVector<FormOf>& rows);

    DataFiles m_files;
    std::optional<EndingTables> m_tables;
};

} // namespace kelvara
