#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "core/UsageRequest.h"
#include "inflection/RowCounts.h"
#include "inflection/VerbFormRecord.h"
#include "inflection/VerbLists.h"
#include "inflection/VerbTexts.h"
#include "storage/DataFiles.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kelvara {

class SavedWordList;

// The infixes the paradigm puts between a present stem and the ending of a tense it derives (the
// future's iss, the optative's eyy …).
const QStringList& derivationInfixes();

// A list of forms as the screen shows it: its rows in order and the row the user selected (-1 for
// none).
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
// participle and indeterminate lists, the record beside each of these forms, the conjugation of the
// chosen form through the persons, and the actions on a conjugated form. Each finite and
// participle list shows its commonest form first: its rows are ordered by their count in the Canon
// (the share of the form for its entry where the dictionary holds the estimate, else the
// spelling's total), ties and a folder without CanonWord.mdb keeping the order of loading; each
// row's record moves with it. One object per opening of the screen; it reads the Dictionary.mdb,
// CanonWord.mdb and Ancillary.mdb of the DataFiles it is given. Every action returns the messages
// the screen must show, in order. Selections made here raise no events, so only the screen's
// handlers for the user's own selections call selectFinite and selectPerson.
class VerbParadigm {
public:
    explicit VerbParadigm(DataFiles files) : m_files(std::move(files)) {}

    // Opening: the lists of the selected entry's base verb, then the entry's own form selected and
    // conjugated. `selected` is the entry chosen on the results screen; a copy is kept for saving.
    Messages open(const DictionaryEntry& selected);

    // The user selected `row` of finite list `list`: it becomes the one finite selection. A list or
    // row the screen does not have changes nothing.
    void selectFinite(int list, int row);
    // The Conjugate action for the selected finite form (or, when none is selected, for the finite
    // list selected last).
    Messages conjugate();
    // The user selected `row` of person list `list`: it becomes the one person selection. A list or
    // row the screen does not have changes nothing.
    void selectPerson(int list, int row);

    // Save Word: the selected person form with the data of its source entry, and the confirmation.
    Messages saveWord(SavedWordList& saved) const;
    // Check Usage: the selected person form, or the refusal when none is selected.
    UsageRequest checkUsage() const;

    // The dictionary data saved with the person form (its three cases and fallback).
    SourceEntry findSourceEntry() const;

    // The selected person form's text; empty when none is selected.
    QString selectedPersonForm() const;
    // The person list of the selected person form, or -1 when none is selected.
    int selectedPersonList() const { return m_selPerson; }

    // Every form the screen shows: finite lists, participles, undetermined forms, persons.
    QStringList allForms() const;

    // Lists as the screen shows them. Row r of a finite, participle or indeterminate list has row r
    // of its records beside it (a VerbFormRecord text).
    const std::array<FormList, kFiniteListCount>& finiteLists() const { return m_finite; }
    const std::array<QStringList, kFiniteListCount>& finiteRecords() const { return m_finiteDetail; }
    const std::array<QStringList, kParticipleListCount>& participleLists() const { return m_participles; }
    const std::array<QStringList, kParticipleListCount>& participleRecords() const {
        return m_participleDetail;
    }
    const QStringList& indeterminateForms() const { return m_indeterminate; }
    const QStringList& indeterminateRecords() const { return m_indeterminateDetail; }
    const std::array<FormList, kPersonCount>& personLists() const { return m_conjugated; }
    // The caption above the person lists.
    const QString& conjugatedCaption() const { return m_conjugatedCaption; }
    // The voice and tense names of the last conjugation.
    const QString& voiceName() const { return m_voiceName; }
    const QString& tenseName() const { return m_tenseName; }

    // What each row of a list stands for, row by row: a finite, participle or indeterminate form its
    // entry as a whole (nothing for a derived or irregular head form); a conjugated person form
    // every finite entry of the verb at the finite list and person it shows.
    QVector<RowReading> finiteReadings(int list) const;
    QVector<RowReading> participleReadings(int list) const;
    QVector<RowReading> indeterminateReadings() const;
    QVector<RowReading> personReadings(int person) const;

private:
    // Loading and derivation.
    void loadVerbParadigm(Messages& messages);
    void placeDictionaryForm(const QString& pali, qint16 defn, const QString& group, const QVariant& info,
                             const QString& funcStem, const QString& regular, Messages& messages);
    void loadIrregularHeadForms();
    void deriveRegularForms();
    void deriveFiniteForms(const QString& verbInflectInfo, int target, const QString& ending);
    void derivePresentParticiples(const QString& verbInflectInfo, const QString& ending);
    void addFinite(int list, const QString& form, const QString& record);
    // Orders the finite and participle lists commonest first; returns, for each finite list, the
    // row each row of the order of loading now stands in (empty when nothing moved).
    std::array<QVector<int>, kFiniteListCount> orderByCount();
    // The entries of the finite forms' records, each once.
    QVector<EntryKey> finiteEntries() const;

    // Conjugation.
    void clearConjugation();
    void conjugateRegular(const VerbFormRecord& record);
    bool conjugateIrregular(const VerbFormRecord& record, int conjFinite);
    void setNames(const VerbFormRecord& record, int conjFinite);

    DataFiles m_files;
    DictionaryEntry m_selected;
    std::array<FormList, kFiniteListCount> m_finite;
    std::array<QStringList, kFiniteListCount> m_finiteDetail;
    std::array<QStringList, kParticipleListCount> m_participles;
    std::array<QStringList, kParticipleListCount> m_participleDetail;
    QStringList m_indeterminate;
    QStringList m_indeterminateDetail;
    std::array<FormList, kPersonCount> m_conjugated;
    QString m_conjugatedCaption = texts::kVerbConjugatedFirst;

    // State of the screen, set afresh at every opening: the base verb, the finite list selected
    // last, the person list selected, and the finite form (list and row) conjugated last.
    QString m_baseWord;
    qint16 m_baseDefn = 0;
    int m_selFinite = 0;
    int m_selPerson = -1;
    int m_conjFinite = 0;
    int m_conjRow = 0;
    QString m_voiceName;
    QString m_tenseName;
};

} // namespace kelvara
