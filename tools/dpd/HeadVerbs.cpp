#include "dpd/HeadVerbs.h"

namespace kelvara::dpd {

// A present is found by the construction of its stem: "gaccha+ti" files gacchati under "gaccha",
// "adhi+gaccha+ti" under "adhi+gaccha"; the first (lowest Defn) present of a stem is the head.
HeadVerbs::HeadVerbs(const QVector<Entry>& entries, const QHash<QString, QStringList>& rootPresents,
                     const QHash<QString, QString>& suppletiveHeads)
    : m_entries(entries), m_rootPresents(rootPresents) {
    QHash<QString, qsizetype> presentByPali; // the first (lowest Defn) present of each spelling
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (entry.pos != QLatin1StringView("pr")) {
            continue;
        }
        if (const auto known = presentByPali.constFind(entry.pali);
            known == presentByPali.cend() || entry.defn < entries[*known].defn) {
            presentByPali.insert(entry.pali, i);
        }
        QStringList parts = constructionParts(entry.construction);
        if (parts.size() < 2 || (parts.last() != QLatin1StringView("ti") && !parts.last().isEmpty())) {
            continue;
        }
        parts.removeLast();
        const QString key = parts.join(QLatin1Char('+'));
        const auto known = m_presentByStem.constFind(key);
        if (known == m_presentByStem.cend() || entry.defn < entries[*known].defn) {
            m_presentByStem.insert(key, i);
        }
    }
    for (auto it = suppletiveHeads.cbegin(); it != suppletiveHeads.cend(); ++it) {
        if (const auto head = presentByPali.constFind(it.value()); head != presentByPali.cend()) {
            m_suppletiveHeads.insert(it.key(), *head);
        }
    }
}

// A future built on the present stem with -issa- or -essa- (bhavissa+ti, karissa+ti, desessa+ti)
// finds the present with the stem's vowel: bhava+ti, karo+ti, dese+ti.
std::optional<qsizetype> HeadVerbs::presentOfFuture(const QStringList& parts) const {
    if (parts.size() < 2) {
        return std::nullopt;
    }
    const QString& stem = parts[parts.size() - 2];
    if (!stem.endsWith(QStringLiteral("issa")) && !stem.endsWith(QStringLiteral("essa"))) {
        return std::nullopt;
    }
    const QString base = stem.chopped(4);
    for (const QChar vowel : {QChar(u'a'), QChar(u'o'), QChar(u'e')}) {
        QStringList present = parts.mid(0, parts.size() - 2);
        present.append(base + vowel);
        if (const auto head = presentOf(present, false)) {
            return head;
        }
    }
    return std::nullopt;
}

// The present filed under the stem; an augmented form (aorist, conditional, imperfect) is also
// tried without its augment a-.
std::optional<qsizetype> HeadVerbs::presentOf(QStringList stemParts, bool augmented) const {
    if (const auto head = m_presentByStem.constFind(stemParts.join(QLatin1Char('+')));
        head != m_presentByStem.cend()) {
        return *head;
    }
    if (augmented && stemParts.size() > 1 && stemParts.first() == QLatin1StringView("a")) {
        stemParts.removeFirst();
        if (const auto head = m_presentByStem.constFind(stemParts.join(QLatin1Char('+')));
            head != m_presentByStem.cend()) {
            return *head;
        }
    }
    return std::nullopt;
}

std::optional<qsizetype> HeadVerbs::findHead(const Entry& entry) const {
    const QStringList parts = constructionParts(entry.construction);
    const bool augmented = entry.pos == QLatin1StringView("aor") || entry.pos == QLatin1StringView("cond") ||
                           entry.pos == QLatin1StringView("imperf");
    // The construction names the present stem: gaccha+nta, adhi+gaccha+eyya.
    std::optional<qsizetype> onTheRoot; // an irregular present on the bare root, kept for last
    // "vasa > vasī+katvā" is a compound with the absolutive of karoti, not a form of vasati.
    if (parts.size() >= 2 && parts.last() == QStringLiteral("katvā")) {
        return std::nullopt;
    }
    if (const auto suppletive = m_suppletiveHeads.constFind(entry.pali);
        suppletive != m_suppletiveHeads.cend()) {
        return *suppletive;
    }
    if (parts.size() >= 2) {
        if (const auto head = presentOf(parts.mid(0, parts.size() - 1), augmented)) {
            const Entry& present = m_entries[*head];
            const bool bareRoot = parts[parts.size() - 2].startsWith(QChar(0x221A));
            if (!bareRoot || !m_irregularPatterns.contains(present.pattern) ||
                m_irregularPatterns.contains(entry.pattern)) {
                return head;
            }
            onTheRoot = head;
        }
    }
    if (entry.pos == QLatin1StringView("fut")) {
        if (const auto head = presentOfFuture(parts)) {
            return head;
        }
    }
    // The construction names the root: √gam+ta, ā+√gam+tvā.
    for (int i = 0; i < parts.size(); ++i) {
        if (!parts[i].startsWith(QChar(0x221A))) {
            continue;
        }
        const QString root = parts[i].mid(1).section(QLatin1Char(' '), 0, 0);
        QStringList stems = m_rootPresents.value(root);
        stems.append(root + QLatin1Char('a'));
        for (const QString& stem : stems) {
            if (const auto head = presentOf(parts.mid(0, i) << stem, augmented)) {
                return head;
            }
        }
        break;
    }
    return onTheRoot;
}

void HeadVerbs::setHead(Entry& entry) {
    if (entry.pos == QLatin1StringView("pr")) {
        entry.baseWord = entry.pali;
        entry.baseDefn = entry.defn;
        return;
    }
    if (const auto head = findHead(entry)) {
        entry.baseWord = m_entries[*head].pali;
        entry.baseDefn = m_entries[*head].defn;
        return;
    }
    ++m_headless;
    entry.baseWord = entry.pali;
    entry.baseDefn = entry.defn;
}

} // namespace kelvara::dpd
