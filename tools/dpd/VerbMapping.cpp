#include "dpd/DpdMapping.h"
#include "dpd/Voice.h"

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

void mapParticiple(Entry& entry, HeadVerbs& heads, TemplateTables& templates) {
    entry.group = QStringLiteral("P");
    heads.setHead(entry);
    const QString& pos = entry.pos;
    if (pos == QLatin1StringView("abs") || pos == QLatin1StringView("ger")) {
        entry.inflectInfo = QStringLiteral("ac.ger");
        return;
    }
    if (pos == QLatin1StringView("inf")) {
        entry.inflectInfo = QStringLiteral("ac.inf");
        return;
    }
    // Voice and participle type; the class is the DPD pattern that declines it. A past participle
    // is active or passive as its meaning says; the present participles in -māna and -āna are
    // middle.
    QString voiceType;
    if (pos == QLatin1StringView("pp")) {
        voiceType = pastParticipleVoice(entry) == 0 ? QStringLiteral("ac.pp") : QStringLiteral("pa.pp");
    } else if (pos == QLatin1StringView("ptp")) {
        voiceType = QStringLiteral("pa.fpp");
    } else if (pos == QLatin1StringView("prp")) {
        voiceType = entry.pattern == QStringLiteral("māna prp") || entry.pattern == QStringLiteral("āna prp")
                        ? QStringLiteral("md.prp")
                        : QStringLiteral("ac.prp");
    }
    if (!voiceType.isEmpty() && templates.decline(entry, voiceType + QLatin1Char('.'))) {
        return;
    }
    leaveUncovered(entry);
}

void mapVerb(Entry& entry, const Mappings& mappings, HeadVerbs& heads, IrregularForms& irregular,
             TemplateTables& templates) {
    entry.group = QStringLiteral("V");
    heads.setHead(entry);
    if (templates.conjugate(entry, finiteVoice(entry))) {
        return;
    }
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
