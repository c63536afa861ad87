#pragma once

#include "dpd/DpdEntry.h"
#include "dpd/DpdImport.h"

#include <QHash>
#include <QVariantList>
#include <QVector>

namespace kelvara::dpd {

// The IrregularNoun and IrregularVerb rows made for imported entries, from the rows of our sources
// that serve as templates.
class IrregularForms {
public:
    explicit IrregularForms(const DpdTables& tables);

    bool hasNounTemplate(const QString& word) const { return m_nounTemplates.contains(word); }
    bool hasVerbTemplate(const QString& word) const { return m_verbTemplates.contains(word); }

    // The forms of `templateWord` for the entry. A compound ending in the pattern word (mahārāja)
    // takes them after its first member; a form of the word itself (tassa) as they are.
    void addNoun(const Entry& entry, const QString& templateWord, const QString& patternWord);
    // The forms of the template verb, after the entry's prefix (adhi-atthi) where it has one.
    void addVerb(const Entry& entry, const QString& templateWord);

    const QVector<QVariantList>& nouns() const { return m_nouns; }
    const QVector<QVariantList>& verbs() const { return m_verbs; }

private:
    QHash<QString, QVector<QVariantList>> m_nounTemplates; // template word → IrregularNoun rows
    QHash<QString, QVector<QVariantList>> m_verbTemplates; // template verb → IrregularVerb rows
    QVector<QVariantList> m_nouns;
    QVector<QVariantList> m_verbs;
};

} // namespace kelvara::dpd
