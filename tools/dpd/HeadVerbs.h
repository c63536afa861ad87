#pragma once

#include "dpd/DpdEntry.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <optional>

namespace kelvara::dpd {

// Finds the head verb of verb forms and participles: the present of their stem or root. Entries
// are named by their index in the vector, which must outlive this and keep its size.
class HeadVerbs {
public:
    // `suppletiveHeads` names the present of the tense forms built on another stem (hessati: hoti).
    HeadVerbs(const QVector<Entry>& entries, const QHash<QString, QStringList>& rootPresents,
              const QHash<QString, QString>& suppletiveHeads = {});

    // Sets BaseWord and BaseDefn: a present heads itself, another form names its present, and a
    // form whose present is not found heads its own (small) paradigm, so the verb screen still
    // opens; those are counted.
    void setHead(Entry& entry);
    int headless() const { return m_headless; }

    // The patterns whose words are whole irregular forms (atthi pr, siyā opt). Homonymous roots are
    // written alike (√as "be" and "eat"); an irregular present built straight on the root (atthi,
    // √as+ti) heads only the forms of irregular patterns, and a regular form of the root (asita,
    // √as+ita) goes to the regular present of the root (asati, asa+ti) where there is one.
    void setIrregularPatterns(QSet<QString> patterns) { m_irregularPatterns = std::move(patterns); }

private:
    std::optional<qsizetype> findHead(const Entry& entry) const;
    std::optional<qsizetype> presentOf(QStringList stemParts, bool augmented) const;
    std::optional<qsizetype> presentOfFuture(const QStringList& parts) const;

    const QVector<Entry>& m_entries;
    const QHash<QString, QStringList>& m_rootPresents;
    QHash<QString, qsizetype> m_suppletiveHeads; // a tense form → its present
    QHash<QString, qsizetype> m_presentByStem;   // "adhi+gaccha" → that present
    int m_headless = 0;
    QSet<QString> m_irregularPatterns;
};

} // namespace kelvara::dpd
