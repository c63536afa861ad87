/*
 * Holds a nine-entry test dictionary as rows of only the fields that differ, turns each row into a
 * DictionaryEntry through dictionaryEntry() with the shared Source and Regular filled in, and
 * keeps the result in a function-local static, so every caller gets the one vector, built on first
 * use.
 */
#include "support/SmallDictionary.h"

#include "support/EntryBuilders.h"

namespace kelvara::test {

namespace {

// The fields that differ between the entries; text in CSX+ (à is ā).
struct Row {
    QString pali;
    int defn;
    // A QVariant field given as {} stays null, which is how a row leaves grammar, info, the base
    // word and definition, or the stem unset.
    QVariant grammar;
    QString meaning;
    QString group;
    QVariant info;
    QVariant baseWord;
    QVariant baseDefn;
    QVariant stem;
};

QVector<DictionaryEntry> makeEntries() {
    // The array order is the stored order the callers compare against, so moving a row changes
    // what the tests expect.
    const Row rows[] = {
        {"dhamma", 1, "masc", "teaching", "N", "a", {}, {}, "dhamm"},
        {"dhamma", 2, {}, "nature's way", "N", {}, {}, {}, {}},
        {"gacchati", 1, "pr", "goes", "V", "pr", {}, {}, "gacch"},
        {"gata", 1, "pp", "gone", "P", "pp", "gacchati", 1, "gat"},
        {QStringLiteral("gantv\u00E0"), 1, "abs", "having gone", "P", "abs.ger", "gacchati", 1, {}},
        {"vata", 1, "interj", "alas", "I", "interj", {}, {}, {}},
        {QStringLiteral("v\u00E0"), 1, "conj", "or", "I", "conj", {}, {}, {}},
        {"ti", 1, "ind", "thus", "I", "ref", {}, {}, {}},
        {"tass'eva", 1, "phrase", "of that only", "I", "phrase", {}, {}, {}},
    };
    QVector<DictionaryEntry> entries;
    for (const Row& row : rows) {
        entries.append(dictionaryEntry({.pali = row.pali,
                                        .defn = row.defn,
                                        .grammar = row.grammar,
                                        .meaning = row.meaning,
                                        .source = QStringLiteral("test"),
                                        .group = row.group,
                                        .info = row.info,
                                        .baseWord = row.baseWord,
                                        .baseDefn = row.baseDefn,
                                        .stem = row.stem,
                                        .regular = QStringLiteral("Y")}));
    }
    return entries;
}

} // namespace

const QVector<DictionaryEntry>& smallDictionary() {
    // Initialised once, thread-safely under C++11 rules, and kept until the program ends, so the
    // returned reference never dangles.
    static const QVector<DictionaryEntry> entries = makeEntries();
    return entries;
}

} // namespace kelvara::test
