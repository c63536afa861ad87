/*
 * Builds IrregularNoun and IrregularVerb rows for imported entries by copying rows of the source
 * tables and rewriting them for each entry. The constructor groups the source rows by their base
 * word, put through toDisplay, so that addNoun and addVerb can look them up by template word. Each
 * add call appends rewritten copies to m_nouns or m_verbs, with no check for rows already added,
 * so calling it twice for one entry gives its rows twice. When the entry's word ends in the
 * pattern or template word, the part before it is put in front of every inflected form.
 */
#include "dpd/IrregularForms.h"

#include "pali/PaliText.h"
#include "storage/Schema.h"

namespace kelvara::dpd {

namespace {

// The part of `word` before `ending`, in CSX+; empty when the word is no longer than the ending or
// does not end in it.
QString prefixBefore(const QString& word, const QString& ending) {
    // The comparison is strict, so a word equal to the ending gives an empty prefix and its forms
    // stay as they are. For example, "mahārāja" before "rāja" gives csx("mahā"), while "rāja"
    // before "rāja" gives nothing.
    if (word.size() > ending.size() && word.endsWith(ending)) {
        return csx(word.left(word.size() - ending.size()));
    }
    return {};
}

} // namespace

// Both maps are keyed by display text, so a templateWord passed to addNoun or addVerb must be in
// the same form or it finds no rows.
IrregularForms::IrregularForms(const DpdTables& tables) {
    const TableLayout& nouns = tableLayout(QStringLiteral("IrregularNoun"));
    const int nounBase = nouns.columnIndex(QStringLiteral("baseWord"));
    for (const QVariantList& row : tables.irregularNoun) {
        m_nounTemplates[toDisplay(row[nounBase].toString())].append(row);
    }
    const TableLayout& verbs = tableLayout(QStringLiteral("IrregularVerb"));
    const int verbBase = verbs.columnIndex(QStringLiteral("BaseVerb"));
    for (const QVariantList& row : tables.irregularVerb) {
        m_verbTemplates[toDisplay(row[verbBase].toString())].append(row);
    }
}

void IrregularForms::addNoun(const Entry& entry, const QString& templateWord, const QString& patternWord) {
    const QString prefix = prefixBefore(entry.pali, patternWord);
    const TableLayout& nouns = tableLayout(QStringLiteral("IrregularNoun"));
    const int base = nouns.columnIndex(QStringLiteral("baseWord"));
    const int defn = nouns.columnIndex(QStringLiteral("BaseDefn"));
    const int form = nouns.columnIndex(QStringLiteral("Inflected"));
    // Each row is a copy, so the template rows stay unchanged for the next entry. An unknown
    // template word yields an empty list and adds nothing.
    for (QVariantList row : m_nounTemplates.value(templateWord)) {
        row[base] = csx(entry.pali);
        row[defn] = entry.defn;
        row[form] = prefix + row[form].toString();
        m_nouns.append(row);
    }
}

void IrregularForms::addVerb(const Entry& entry, const QString& templateWord) {
    const QString prefix = prefixBefore(entry.pali, templateWord);
    const TableLayout& verbs = tableLayout(QStringLiteral("IrregularVerb"));
    const int base = verbs.columnIndex(QStringLiteral("BaseVerb"));
    const int baseDefn = verbs.columnIndex(QStringLiteral("BaseVerbDefn"));
    const int current = verbs.columnIndex(QStringLiteral("CurrentVerbForm"));
    const int currentDefn = verbs.columnIndex(QStringLiteral("CurrentVerbFormDefn"));
    const int tense = verbs.columnIndex(QStringLiteral("InsertTense"));
    const int form = verbs.columnIndex(QStringLiteral("InflectedForm"));
    const QString templateCsx = csx(templateWord);
    for (QVariantList row : m_verbTemplates.value(templateWord)) {
        // A row that gives the template verb itself as its current form and has no tense is one of
        // the verb's own forms. Rows with a tense are forms of its tenses.
        const bool ofTheVerbItself = row[current].toString() == templateCsx && row[tense].isNull();
        // Rows naming another dictionary form of the template cannot be matched to DPD entries.
        if (!ofTheVerbItself && row[tense].isNull()) {
            continue;
        }
        row[base] = csx(entry.pali);
        row[baseDefn] = entry.defn;
        // Rows of the verb itself now name the entry with its definition. Tense rows keep their
        // own current form, behind the entry's prefix, with definition 0.
        row[current] = ofTheVerbItself ? csx(entry.pali) : prefix + row[current].toString();
        row[currentDefn] = ofTheVerbItself ? entry.defn : 0;
        const QString inflected = row[form].toString();
        // "<none>" marks a person without a form.
        if (!inflected.startsWith(QLatin1Char('<'))) {
            row[form] = prefix + inflected;
        }
        m_verbs.append(row);
    }
}

} // namespace kelvara::dpd
