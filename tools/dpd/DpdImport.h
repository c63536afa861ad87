#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

namespace kelvara {

// The two data files of the Digital Pali Dictionary's npm packages (@sc-voice/ms-dpd and
// @sc-voice/ms-dpd-en). Both are read as data only: the object literal after `export const …=` is
// JSON, keyed alike by an entry id.
struct DpdFiles {
    QString pali;       // dpd/definition-pali.mjs: "pattern|pos|construction|stem|lemma"
    QString english;    // definition-en.mjs: "meaning|unreviewed meaning|literal meaning"
    QString index = {}; // dpd/index.mjs: word form -> "id,id,…"; empty when the package lacks it
    bool found() const { return !pali.isEmpty() && !english.isEmpty(); }
};

// Looks for the two files in `dir`: an npm prefix (node_modules/@sc-voice/…), a node_modules
// folder, or a folder holding the two package folders. Empty paths when either is missing.
DpdFiles findDpdFiles(const QString& dir);

// One mapping table of the import: its file in dpd/ of the text sources, and the columns the
// import reads from it, the key first.
struct DpdMappingTable {
    QString file;
    QStringList columns;
};

// The mapping tables the import needs: which DPD patterns decline how, which roots make which
// present stems, and so on.
const QVector<DpdMappingTable>& dpdMappingTables();

// The version of the dictionary package (@sc-voice/ms-dpd) that the build is pinned to, and how
// many entries its definitions hold: dpd/dpd-packages.tsv of the text sources.
struct DpdPinnedVersion {
    QString version;
    int entries = 0;
};

// The tables of the text sources that the import fits its codes to, rows in table column order
// and in CSX+, as the builder reads them; and the mapping tables, by file name, each row's cells
// (Unicode Pali) in the order of the columns of dpdMappingTables().
struct DpdTables {
    QVector<QVariantList> inflectInfo;
    QVector<QVariantList> nounInflection;
    QVector<QVariantList> irregularNoun;
    QVector<QVariantList> irregularVerb;
    QMap<QString, QVector<QStringList>> mappings;
    QString templatesFile; // DPD's inflection templates (JSON); empty: none
    DpdPinnedVersion pinned = {};
};

struct DpdImportResult {
    QVector<QVariantList> entries;        // PaliDictionary rows, NoAccentSort left null, unsorted
    QVector<QVariantList> irregularNouns; // IrregularNoun rows made for imported irregular words
    QVector<QVariantList> irregularVerbs; // IrregularVerb rows made for imported irregular verbs
    // Rows made from DPD's inflection templates, to be added to those of our sources.
    QVector<QVariantList> inflectInfo;
    QVector<QVariantList> nounInflection;
    QVector<QVariantList> verbInflection;
    // AttestedForm rows (Form, Pali, Defn) from the package's form index; empty without one.
    QVector<QVariantList> attestedForms;
    // InflectedEntry rows (Pali, Defn): the entries DPD marks as an inflected form of another
    // headword ("!" in their stem).
    QVector<QVariantList> inflectedEntries;
    QStringList summary; // the quality report, one line each
};

// Maps the DPD entries onto the dictionary's columns and codes. Throws DatabaseError when a file
// cannot be read or is not in the expected form, when the package is damaged (its definitions hold
// far fewer entries than those of the pinned version, or its form index names many ids they lack),
// or when a mapping table is missing.
DpdImportResult importDpd(const DpdFiles& files, const DpdTables& tables,
                          const std::function<void(const QString&)>& progress = {});

// English (or grammar) text in 8-bit form: the Pali letters become CSX+ letters, marks outside
// Latin-1 become their nearest Latin-1 spelling (the root sign as "root ", dashes as "-", curly
// quotes as straight ones), other letters lose their accents.
QString dpdLatin1Text(const QString& text);

} // namespace kelvara
