/*
 * Gives an N entry its inflection role and functional stem. It tries a matching DPD template
 * first, then the -vant, -mant and -ant special cases, then the regular noun rules, then irregular
 * noun templates, then cardinal numerals. The first that fits sets inflectInfo and returns.
 * Otherwise uncovered records why the entry stays Indeterm.
 */
#include "dpd/DpdMapping.h"

namespace kelvara::dpd {

void mapNoun(Entry& entry, const Mappings& mappings, IrregularForms& irregular, TemplateTables& templates) {
    entry.group = QStringLiteral("N");
    // An empty code prefix means the template's pattern itself is the role code. On success
    // decline has already set the role, stem and regularity.
    if (templates.decline(entry, {})) {
        return;
    }
    QString pattern = entry.pattern;
    // Qualifiers are tried in this order, each at most once. So "a masc pl" becomes "a masc", and
    // "x pl east" loses both.
    for (const QString& qualifier : {QStringLiteral(" east"), QStringLiteral(" pl")}) {
        if (pattern.endsWith(qualifier)) {
            pattern.chop(qualifier.size());
        }
    }
    // -vant / -mant words decline as the possessive adjectives, nouns included (bhagavant).
    if ((pattern == QLatin1StringView("ant adj") || pattern == QLatin1StringView("ant masc")) &&
        (entry.pali.endsWith(QStringLiteral("vant")) || entry.pali.endsWith(QStringLiteral("mant")))) {
        entry.inflectInfo = QStringLiteral("adj.vant");
        // Only "nt" and the vowel before it are dropped: "bhagavant" keeps the stem "bhagav".
        entry.funcStem = entry.pali.chopped(3);
        return;
    }
    if (pattern == QLatin1StringView("ant masc") && entry.pali.endsWith(QStringLiteral("ant"))) {
        entry.inflectInfo = QStringLiteral("masc.ant");
        entry.funcStem = entry.pali.chopped(3);
        return;
    }
    if (const auto rule = mappings.nouns.constFind(pattern); rule != mappings.nouns.cend()) {
        if (const auto stem = stemBefore(entry.pali, rule->endings)) {
            entry.inflectInfo = rule->roles;
            entry.funcStem = *stem;
            return;
        }
        // A known pattern whose endings don't fit the word falls through to Indeterm.
        entry.uncovered = entry.pattern + QStringLiteral(" (unexpected ending)");
    } else if (const auto irregularRule = mappings.irregularNouns.constFind(pattern);
               irregularRule != mappings.irregularNouns.cend()) {
        if (irregular.hasNounTemplate(irregularRule->templateWord)) {
            entry.inflectInfo = irregularRule->role;
            entry.regular = QStringLiteral("N");
            // The pattern's first word is the pattern word: "rāja masc" gives "rāja", so
            // "mahārāja" takes the forms after "mahā".
            irregular.addNoun(entry, irregularRule->templateWord, pattern.section(QLatin1Char(' '), 0, 0));
            return;
        }
        entry.uncovered = entry.pattern;
    } else if (entry.pos == QLatin1StringView("card") && mappings.numerals.contains(entry.pali) &&
               irregular.hasNounTemplate(entry.pali)) {
        entry.inflectInfo = QStringLiteral("num");
        entry.regular = QStringLiteral("N");
        irregular.addNoun(entry, entry.pali, entry.pali);
        return;
    } else {
        entry.uncovered =
            entry.pattern.isEmpty() ? QStringLiteral("(no pattern) ") + entry.pos : entry.pattern;
    }
    // Only the branches that did not return reach this point.
    entry.inflectInfo = QStringLiteral("Indeterm");
}

} // namespace kelvara::dpd
