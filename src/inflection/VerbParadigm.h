#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "core/UsageRequest.h"
#include "inflection/VerbFormRecord.h"
#include "inflection/VerbLists.h"
#include "inflection/VerbTexts.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kelvara {

class SavedWordList;

// A list of forms as the screen shows it: its rows in the order they were added and the row the
// user selected (-1 for none).
// The infixes the paradigm puts between a present stem and the ending of a tense it derives (the
// future's iss, the optative's eyy …).
const QStringList& derivationInfixes();

struct FormList {
    QStringList rows;
    int selected = -1;

    bool isEmpty() const { return rows.isEmpty(); }
    void clear() {
        rows.clear();
        selected = -1;
    }
};

// The dictionary data saved with a conjugated form: Defn, Grammar, Meaning, Source, InflectInfo,
// FuncStem and Regular of the entry the form comes from (each possibly null when taken from the
// selected entry).
struct SourceEntry {
    QVariant defn;
    QVariant grammar;
    QVariant meaning;
    QVariant source;
    QVariant inflectInfo;
    QVariant funcStem;
    QVariant regular;
    bool operator==(const SourceEntry&) const = default;
};

// The conjugation screen without its widgets: every form of one verb sorted into the finite,
// participle and indeterminate lists, the record beside each finite form, the conjugation of the
// chosen form through the persons, and the actions on a conjugated form. One object per opening
// of the screen; it reads Dictionary.mdb and Ancillary.mdb in the working directory. Every action
// returns the messages the screen must show, in order. Selections made here raise no events, so
// only the screen's handlers for the user's own selections call selectFinite and selectPerson.
class VerbParadigm {
public:
    // Opening: the lists of the selected entry's base verb, then the entry's own form selected and
    // conjugated. `selected` is the entry chosen on the results screen; a copy is kept for saving.
    Messages open(const DictionaryEntry& selected);

    // The user selected `row` of finite list `list`: it becomes the one finite selection.
    void selectFinite(int list, int row);
    // The Conjugate action for the selected finite form (or for list intSelFinite if none is).
    Messages Conjugate();
    // The user selected `row` of person list `list`: it becomes the one person selection.
    void selectPerson(int list, int row);

    // Save Word: the selected person form with the data of its source entry, and the confirmation.
    Messages saveWord(SavedWordList& saved) const;
    // Check Usage: the selected person form, or the refusal when none is selected.
    UsageRequest checkUsage() const;

    // The dictionary data saved with the person form (its three cases and fallback).
    SourceEntry FindSourceEntry() const;

    // The selected person form's text; empty when none is selected.
    QString selectedPersonForm() const;

    // Every form the screen shows: finite lists, participles, undetermined forms, persons.
    QStringList allForms() const;

    // Lists as the screen shows them.
    std::array<FormList, kFiniteListCount> lstFinite;
    std::array<QStringList, kFiniteListCount> lstFiniteDetail; // row r: the record of lstFinite row r
    std::array<QStringList, kParticipleListCount> lstParticiple;
    QStringList lstIndeterminate;
    std::array<FormList, kPersonCount> lstConjugated;
    QString lblVerbConjugated = texts::kVerbConjugatedFirst;

    // State of the screen, set afresh at every opening.
    QString strBaseWord;
    qint16 intBaseDefn = 0;
    qint16 intSelFinite = 0;
    qint16 intSelPerson = -1;
    qint16 intConjFinite = 0;
    qint16 intConjRow = 0;
    QString strVoiceName;
    QString strTenseName;

    const DictionaryEntry& selectedEntry() const { return m_selected; }

private:
    // Loading and derivation.
    void LoadVerbParadigm(Messages& messages);
    void PlaceDictionaryForm(const QString& pali, qint16 defn, const QString& group, const QVariant& info,
                             const QString& funcStem, const QString& regular, Messages& messages);
    void LoadIrregularHeadForms();
    void DeriveRegularForms();
    void DeriveFiniteForms(const QString& verbInflectInfo, int target, const QString& ending);
    void DerivePresentParticiples(const QString& verbInflectInfo, const QString& ending);
    void addFinite(int list, const QString& form, const QString& record);

    // Conjugation.
    void ClearConjugation();
    void conjugateRegular(const VerbFormRecord& record);
    bool ConjugateIrregular(const VerbFormRecord& record, qint16 conjFinite);
    void setNames(const VerbFormRecord& record, qint16 conjFinite);

    DictionaryEntry m_selected;
};

} // namespace kelvara
