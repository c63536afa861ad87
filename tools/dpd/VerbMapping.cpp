#include "DpdMapping.h"

namespace kelvara::dpd {

namespace {

// Sets InflectInfo to the first class (in table order) whose ending the word has, and gives the
// stem left; nullopt when none fits.
std::optional<QString> classify(Entry& entry, const QVector<EndingClass>& classes) {
    for (const EndingClass& ending : classes) {
        if (auto stem = stemBefore(entry.pali, {ending.ending})) {
            entry.inflectInfo = ending.code;
            return stem;
        }
    }
    return std::nullopt;
}

// What our tables do not cover: Indeterm, with the pattern and part of speech for the report.
void leaveUncovered(Entry& entry) {
    entry.uncovered = (entry.pattern.isEmpty() ? QStringLiteral("(no pattern)") : entry.pattern) +
                      QLatin1Char(' ') + entry.pos;
    entry.inflectInfo = QStringLiteral("Indeterm");
}

// A present: irregular (atthi) from its template; regular by the ending of its class, where DPD's
// pattern is one of the plain ones or one that our classes fit well enough. Returns false when no
// class fits.
bool mapPresent(Entry& entry, const Mappings& mappings, IrregularForms& irregular) {
    const QString& pali = entry.pali;
    const QString patternWord = entry.pattern.section(QLatin1Char(' '), 0, 0);
    if (entry.pattern == QLatin1StringView("atthi pr") && pali.endsWith(QStringLiteral("atthi")) &&
        irregular.hasVerbTemplate(QStringLiteral("atthi"))) {
        entry.inflectInfo = QStringLiteral("ac.pres");
        entry.regular = QStringLiteral("N");
        irregular.addVerb(entry, QStringLiteral("atthi"));
        return true;
    }
    const bool regularPattern =
        entry.pattern.endsWith(QStringLiteral("ti pr")) || entry.pattern == QLatin1StringView("eti pr 2");
    const bool approximate =
        patternWord == QLatin1StringView("hanati") || patternWord == QLatin1StringView("kubbati") ||
        patternWord == QLatin1StringView("dakkhati") || patternWord == QLatin1StringView("hoti") ||
        patternWord == QLatin1StringView("karoti");
    if (!regularPattern || (patternWord.size() > 3 && !approximate)) {
        return false;
    }
    const auto stem = classify(entry, mappings.presents);
    if (!stem) {
        return false;
    }
    entry.funcStem = *stem;
    // hoti and karoti take their missing tenses whole from our templates.
    if ((patternWord == QLatin1StringView("hoti") || patternWord == QLatin1StringView("karoti")) &&
        pali.endsWith(patternWord)) {
        irregular.addVerb(entry, patternWord);
    } else if (pali == QLatin1StringView("deti") && irregular.hasVerbTemplate(pali)) {
        irregular.addVerb(entry, pali);
    }
    return true;
}

} // namespace

void mapParticiple(Entry& entry, HeadVerbs& heads) {
    entry.group = QStringLiteral("P");
    heads.setHead(entry);
    const QString& pos = entry.pos;
    const QString& pattern = entry.pattern;
    std::optional<QString> stem;
    if (pos == QLatin1StringView("abs") || pos == QLatin1StringView("ger")) {
        entry.inflectInfo = QStringLiteral("ac.ger");
        return;
    }
    if (pos == QLatin1StringView("inf")) {
        entry.inflectInfo = QStringLiteral("ac.inf");
        return;
    }
    if (pos == QLatin1StringView("pp") && pattern.startsWith(QStringLiteral("a pp"))) {
        // DPD does not tell active from passive past participles; most are passive.
        entry.inflectInfo = QStringLiteral("pa.pp");
        stem = stemBefore(entry.pali, {QStringLiteral("a")});
    } else if (pos == QLatin1StringView("ptp") && pattern == QLatin1StringView("a ptp")) {
        entry.inflectInfo = QStringLiteral("pa.fpp");
        stem = stemBefore(entry.pali, {QStringLiteral("a")});
    } else if (pattern == QLatin1StringView("anta prp") || pattern == QLatin1StringView("santa prp")) {
        entry.inflectInfo = QStringLiteral("ac.prp");
        stem = stemBefore(entry.pali, {QStringLiteral("anta")});
    } else if (pattern == QLatin1StringView("enta prp") || pattern == QLatin1StringView("onta prp")) {
        // Declined as an a-stem on the stem with its suffix (corent-, karont-).
        entry.inflectInfo = QStringLiteral("ac.prp.e");
        stem = stemBefore(entry.pali, {QStringLiteral("a")});
    } else if (pattern == QStringLiteral("māna prp") || pattern == QStringLiteral("āna prp")) {
        entry.inflectInfo = QStringLiteral("md.prp");
        stem = stemBefore(entry.pali, {QStringLiteral("a")});
    }
    if (stem) {
        entry.funcStem = *stem;
        return;
    }
    leaveUncovered(entry);
}

void mapVerb(Entry& entry, const Mappings& mappings, HeadVerbs& heads, IrregularForms& irregular) {
    entry.group = QStringLiteral("V");
    heads.setHead(entry);
    const QString& pos = entry.pos;
    const QString& pali = entry.pali;
    std::optional<QString> stem;
    if (pos == QLatin1StringView("pr")) {
        if (mapPresent(entry, mappings, irregular)) {
            return;
        }
    } else if (pos == QLatin1StringView("aor")) {
        if (entry.pattern.startsWith(QStringLiteral("i aor"))) {
            entry.inflectInfo = QStringLiteral("ac.past.a");
            stem = stemBefore(pali, {QStringLiteral("i")});
        } else if (entry.pattern == QLatin1StringView("esi aor")) {
            entry.inflectInfo = QStringLiteral("ac.past.e");
            stem = stemBefore(pali, {QStringLiteral("esi")});
        }
    } else if (pos == QLatin1StringView("fut")) {
        entry.inflectInfo =
            pali.endsWith(QStringLiteral("essati")) ? QStringLiteral("ac.fut.e") : QStringLiteral("ac.fut.a");
        stem = stemBefore(pali, {QStringLiteral("ati")});
    } else if (pos == QLatin1StringView("opt")) {
        entry.inflectInfo = QStringLiteral("ac.opt.a");
        stem = pali.endsWith(QStringLiteral("eyya")) ? stemBefore(pali, {QStringLiteral("a")}) : std::nullopt;
    } else if (pos == QLatin1StringView("imp")) {
        stem = classify(entry, mappings.imperatives);
    } else if (pos == QLatin1StringView("cond")) {
        entry.inflectInfo = QStringLiteral("ac.cond.a");
        stem = pali.endsWith(QStringLiteral("issa")) ? stemBefore(pali, {QStringLiteral("a")}) : std::nullopt;
    }
    if (stem) {
        entry.funcStem = *stem;
        return;
    }
    leaveUncovered(entry);
}

} // namespace kelvara::dpd
