#pragma once

#include "dpd/DpdEntry.h"
#include "dpd/DpdImport.h"
#include "dpd/InflectionTemplates.h"

#include <QHash>
#include <QSet>
#include <QVariantList>
#include <QVector>

// The inflection tables of the DPD entries, made from DPD's templates: for every nominal pattern a
// role (InflectInfo) with one ending set (NounInflection subgroup) per gender it fills, and for the
// irregular patterns the whole forms of each entry (IrregularNoun). Rows are CSX+ and in table
// column order, as the builder writes them.
namespace kelvara::dpd {

class TemplateTables {
public:
    // `handWritten` are the tables of our sources: generated subgroup codes and role codes keep
    // clear of theirs.
    TemplateTables(const InflectionTemplates& templates, const DpdTables& handWritten);

    // Declines a noun (group N) or participle (group P) by the template of its pattern: sets
    // InflectInfo (`codePrefix` + the pattern; for participles the voice and participle type),
    // FuncStem and Regular, and makes the whole forms of an irregular pattern. False, and the entry
    // unchanged, when the pattern has no nominal template.
    bool decline(Entry& entry, const QString& codePrefix);

    // True when the pattern has a nominal template.
    bool declinesAsNoun(const QString& pattern) const {
        const InflectionTemplate* tmpl = m_templates.find(pattern);
        return tmpl != nullptr && !tmpl->verbal;
    }

    // The entry's stem as the templates join it: DPD's markers ("!" a form of another word,
    // "*" no stem of its own) taken off.
    static QString stemOf(const Entry& entry);

    // Conjugates a verb form by the template of its pattern: a regular pattern gives the entry the
    // grammar code of its own tense with the pattern as class (the endings are rows of
    // verbInflection); an irregular one leaves the persons to irregularVerbs(). Every tense of the
    // template is kept as a block of persons for the entry's paradigm. False, and the entry
    // unchanged, when the pattern has no verbal template. The entry's head verb must be set.
    // `voice` (0 active, 1 passive, 3 causative) moves the template's active tenses to that voice's
    // lists; the reflexive ones stay in the reflective lists.
    bool conjugate(Entry& entry, int voice = 0);

    // DPD lists many persons of a tense as entries of their own (agamaṃsu, hotha). An entry under
    // another head verb whose form is a person of its tense other than the third singular becomes a
    // form of that head (group I, "ref"), so that a paradigm's head place holds third-singular
    // forms only; the head's lists still show it among the persons. Returns how many changed.
    int referPersonForms(QVector<Entry>& entries) const;

    // The IrregularVerb rows of every paradigm: each finite list shows, in every person, the forms
    // of all the blocks its entries' templates give it (a verb with two aorist stems shows both).
    // Where no dictionary entry of a list is one of its third-singular forms, those forms become its
    // head forms, which conjugate through these rows; a list whose entries give more than one block,
    // or hold an irregular entry, gets them as the persons of each entry, and those entries
    // conjugate through them (Regular N).
    QVector<QVariantList> irregularVerbs(QVector<Entry>& entries) const;

    // The finite list of an entry's own form by its part of speech (pr, imp, aor …); -1 for none.
    static int ownList(const QString& pos);
    // The grammar code of a finite list with a class: "ac.pres.ati pr".
    static QString verbCode(int list, const QString& verbClass);

    const InflectionTemplates& templates() const { return m_templates; }
    const QVector<QVariantList>& inflectInfo() const { return m_inflectInfo; }
    const QVector<QVariantList>& nounInflection() const { return m_nounInflection; }
    const QVector<QVariantList>& irregularNouns() const { return m_irregularNouns; }
    const QVector<QVariantList>& verbInflection() const { return m_verbInflection; }

private:
    QString nextSubgroup();
    void addEndings(const InflectionTemplate& tmpl);
    void addRole(const QString& group, const QString& code, const InflectionTemplate& tmpl);
    void addVerbEndings(const InflectionTemplate& tmpl, int voice = 0);
    const InflectionTemplates& m_templates;
    QSet<QString> m_takenSubgroups;
    int m_subgroupCounter = 0;
    QHash<QString, std::array<QString, 3>> m_subgroups; // pattern → masc, neut, fem subgroup (empty: none)
    QSet<QString> m_roles;                              // "N a masc", "P pa.pp.a pp"
    QVector<QVariantList> m_inflectInfo;
    QVector<QVariantList> m_nounInflection;
    QVector<QVariantList> m_irregularNouns;
    QVector<QVariantList> m_verbInflection;
    // The persons of one tense of an entry's template, joined to its stem, in the finite list of
    // the entry's voice.
    struct Block {
        QString owner; // the entry's id
        int list;
        std::array<QStringList, 6> persons;
    };
    QVector<Block> m_blocks;
    // One finite list of one paradigm: its distinct blocks and, in each person, their forms.
    struct ParadigmList {
        QString head;
        qlonglong defn;
        int list;
        QVector<std::array<QStringList, 6>> blocks;
        std::array<QStringList, 6> persons;
    };
    struct ParadigmLists {
        QVector<ParadigmList> lists;
        QHash<QString, qsizetype> index; // "head/defn/list" → its place in lists
    };
    // The lists of every paradigm, by the heads the entries have now.
    ParadigmLists paradigmLists(const QVector<Entry>& entries) const;
    QSet<QString> m_voicedClasses; // "1 ati pr": endings made for another voice
};

} // namespace kelvara::dpd
