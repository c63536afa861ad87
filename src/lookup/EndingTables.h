#pragma once

#include "storage/DataFiles.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace kelvara {

// The endings of the inflection tables of Ancillary.mdb, read once, so that the inflected-form
// lookup can tell which stems a form may have and which entries could give it, before it asks the
// declension and conjugation engines for the places. Endings are kept as a reader writes them,
// without the parentheses of a rare form.
class EndingTables {
public:
    // Reads InflectInfo, NounInflection and verbInflection of the Ancillary.mdb of `files`, or of
    // `ancillary`, already open.
    static EndingTables read(const DataFiles& files);
    static EndingTables read(const Database& ancillary);

    // Every noun and every verb ending.
    const QSet<QString>& nounEndings() const { return m_nounEndings; }
    const QSet<QString>& verbEndings() const { return m_verbEndings; }

    // Whether one of the roles of an entry (its InflectGroup and InflectInfo, the role codes as
    // the declension screen reads them) has `ending` in one of its ending sets.
    bool roleGives(const QString& group, const QString& inflectInfo, const QString& ending) const;
    // Whether the verb endings of grammar code `code` include `ending`.
    bool codeGives(const QString& code, const QString& ending) const;

private:
    QHash<QString, QStringList> m_roleSubgroups; // "group\tcode" -> its two-letter subgroups
    QHash<QString, QSet<QString>> m_subgroupEndings;
    QHash<QString, QSet<QString>> m_codeEndings;
    QSet<QString> m_nounEndings;
    QSet<QString> m_verbEndings;
};

} // namespace kelvara
