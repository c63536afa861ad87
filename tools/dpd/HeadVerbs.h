#pragma once

#include "DpdEntry.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <optional>

namespace kelvara::dpd {

// Finds the head verb of verb forms and participles: the present of their stem or root. Entries
// are named by their index in the vector, which must outlive this and keep its size.
class HeadVerbs {
public:
    HeadVerbs(const QVector<Entry>& entries, const QHash<QString, QStringList>& rootPresents);

    // Sets BaseWord and BaseDefn: a present heads itself, another form names its present, and a
    // form whose present is not found heads its own (small) paradigm, so the verb screen still
    // opens; those are counted.
    void setHead(Entry& entry);
    int headless() const { return m_headless; }

private:
    std::optional<qsizetype> findHead(const Entry& entry) const;
    std::optional<qsizetype> presentOf(QStringList stemParts, bool augmented) const;

    const QVector<Entry>& m_entries;
    const QHash<QString, QStringList>& m_rootPresents;
    QHash<QString, qsizetype> m_presentByStem; // "adhi+gaccha" → that present
    int m_headless = 0;
};

} // namespace kelvara::dpd
