/*
 * Runs the whole import. It reads the mapping tables and the entries, and checks the entry count
 * against the pinned version. It then maps each entry as a reference, noun, participle, verb or
 * indeclinable. HeadVerbs, IrregularForms and TemplateTables are built once and shared by every
 * mapping call, and they gather state across entries. After mapping, person forms are referred to
 * head verbs, homonyms are separated, entries become rows, and the generated tables are collected.
 * The quality report comes next, and attested forms are added last.
 */
#include "dpd/DpdImport.h"

#include "dpd/AttestedForms.h"
#include "dpd/DpdEntry.h"
#include "dpd/DpdMapping.h"
#include "dpd/DpdMappings.h"
#include "dpd/DpdPackage.h"
#include "dpd/HeadVerbs.h"
#include "dpd/Homonyms.h"
#include "dpd/IrregularForms.h"
#include "dpd/PackageChecks.h"
#include "dpd/QualityReport.h"
#include "dpd/TemplateTables.h"

#include <QSet>

namespace kelvara {

namespace {

using dpd::Entry;

// An entry whose pos is in none of these sets declines as a noun only when its pattern does;
// otherwise it is mapped as indeclinable.
const QSet<QString> kNounPos{QStringLiteral("masc"), QStringLiteral("nt"),   QStringLiteral("fem"),
                             QStringLiteral("adj"),  QStringLiteral("pron"), QStringLiteral("card"),
                             QStringLiteral("ordin")};
const QSet<QString> kParticiplePos{QStringLiteral("pp"),  QStringLiteral("prp"), QStringLiteral("ptp"),
                                   QStringLiteral("abs"), QStringLiteral("ger"), QStringLiteral("inf")};
const QSet<QString> kVerbPos{QStringLiteral("pr"),   QStringLiteral("aor"), QStringLiteral("fut"),
                             QStringLiteral("opt"),  QStringLiteral("imp"), QStringLiteral("imperf"),
                             QStringLiteral("perf"), QStringLiteral("cond")};

// An inflected form that DPD lists as its own entry (bhikkhave, rañño): marked "!" in its stem and
// built from another entry's word plus an ending. It points to the first entry of that word.
bool mapReference(Entry& entry, const QSet<QString>& words) {
    if (!entry.stem.startsWith(QLatin1Char('!')) ||
        !(kNounPos.contains(entry.pos) || kParticiplePos.contains(entry.pos))) {
        return false;
    }
    // Takes the last line of the construction, cut before any ">", and needs exactly two "+"
    // parts: "bhikkhu + ave" gives base bhikkhu and ending ave.
    const QString lastLine = entry.construction.section(QLatin1Char('\n'), -1);
    const QStringList parts = lastLine.section(QLatin1Char('>'), 0, 0).split(QLatin1Char('+'));
    if (parts.size() != 2) {
        return false;
    }
    const QString base = parts[0].trimmed();
    const QString ending = parts[1].trimmed();
    // Refused when the base is the word itself, when the ending is empty or longer than five
    // letters, or when the base is no headword of the package.
    if (base == entry.pali || ending.isEmpty() || ending.size() > 5 || !words.contains(base)) {
        return false;
    }
    entry.group = QStringLiteral("I");
    entry.inflectInfo = QStringLiteral("ref");
    entry.baseWord = base;
    // 1 names the first entry of the base word.
    entry.baseDefn = 1;
    return true;
}

// Indeclinables keep their group I; prefixes and phrases get their function code.
void mapIndeclinable(Entry& entry) {
    entry.group = QStringLiteral("I");
    if (entry.pos == QLatin1StringView("prefix")) {
        entry.inflectInfo = QStringLiteral("prefix");
    } else if (entry.pos == QLatin1StringView("sandhi") || entry.pos == QLatin1StringView("idiom")) {
        entry.inflectInfo = QStringLiteral("phrase");
    }
}

// The forms of the package's form index, when it has one.
void addAttestedForms(const DpdFiles& files, const QVector<Entry>& entries, DpdImportResult& result) {
    // An empty index path means the package had none; attestedForms then stays empty.
    if (files.index.isEmpty()) {
        result.summary.append(QStringLiteral("DPD: the package has no form index; no attested forms"));
        return;
    }
    dpd::AttestedForms attested = dpd::readAttestedForms(files.index, entries);
    // Rows are moved out only after this check, which per the header throws when many ids are
    // unknown; unknownIds is still read after the move, since only rows are moved.
    dpd::checkIndexIds(files.index, files.pali, attested.unknownIds);
    result.attestedForms = std::move(attested.rows);
    result.summary.append(QStringLiteral("DPD: %1 attested forms of entries, %2 entry ids of the form "
                                         "index not found")
                              .arg(result.attestedForms.size())
                              .arg(attested.unknownIds));
}

} // namespace

DpdImportResult importDpd(const DpdFiles& files, const DpdTables& tables,
                          const std::function<void(const QString&)>& progress) {
    const dpd::Mappings mappings = dpd::readMappings(tables);
    QVector<Entry> entries = dpd::readEntries(files, progress);
    // Run before any mapping, so a damaged package stops the import early.
    dpd::checkEntryCount(files.pali, entries.size(), tables.pinned);
    // Every headword, so that mapReference can tell whether a reference's base exists.
    QSet<QString> words;
    for (const Entry& entry : entries) {
        words.insert(entry.pali);
    }
    dpd::HeadVerbs heads(entries, mappings.rootPresents, mappings.suppletiveHeads);
    dpd::IrregularForms irregular(tables);
    // Without a templates file, default-constructed templates are used, so no pattern is marked
    // irregular.
    const dpd::InflectionTemplates templates = tables.templatesFile.isEmpty()
                                                   ? dpd::InflectionTemplates()
                                                   : dpd::InflectionTemplates::read(tables.templatesFile);
    dpd::TemplateTables generated(templates, tables);
    QSet<QString> irregularPatterns;
    for (const dpd::InflectionTemplate& tmpl : templates.all()) {
        if (tmpl.irregular) {
            irregularPatterns.insert(tmpl.pattern);
        }
    }
    // Set before the loop, where heads is passed to mapParticiple and mapVerb.
    heads.setIrregularPatterns(irregularPatterns);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        // An accepted reference skips the part-of-speech mapping. Noun pos is tested first, then a
        // nominal pattern for pos that is neither participle nor verb.
        if (!mapReference(entry, words)) {
            // Roots, letters and suffixes that DPD declines by a nominal pattern decline like nouns.
            if (kNounPos.contains(entry.pos) ||
                (!kParticiplePos.contains(entry.pos) && !kVerbPos.contains(entry.pos) &&
                 generated.declinesAsNoun(entry.pattern))) {
                dpd::mapNoun(entry, mappings, irregular, generated);
            } else if (kParticiplePos.contains(entry.pos)) {
                dpd::mapParticiple(entry, heads, generated);
            } else if (kVerbPos.contains(entry.pos)) {
                dpd::mapVerb(entry, mappings, heads, irregular, generated);
            } else {
                mapIndeclinable(entry);
            }
        }
        // Reports every 20000 entries; an empty callback is skipped.
        if (progress && (i + 1) % 20000 == 0) {
            progress(QStringLiteral("DPD: %1 entries mapped").arg(i + 1));
        }
    }
    // Runs only after the loop, since it works across all mapped entries.
    const int personForms = generated.referPersonForms(entries);
    const int homonymsMoved = dpd::separateHomonyms(entries);
    DpdImportResult result;
    // Entries whose list shows several stems' persons conjugate through these rows, so they are made
    // before the entries become rows.
    result.irregularVerbs = irregular.verbs() + generated.irregularVerbs(entries);
    result.entries.reserve(entries.size());
    for (const Entry& entry : entries) {
        result.entries.append(dpd::entryRow(entry));
        // Every "!" entry becomes an InflectedEntry row, whether or not mapReference accepted it.
        if (entry.stem.startsWith(QLatin1Char('!'))) {
            result.inflectedEntries.append({dpd::csx(entry.pali), entry.defn});
        }
    }
    result.irregularNouns = irregular.nouns() + generated.irregularNouns();
    result.inflectInfo = generated.inflectInfo();
    result.nounInflection = generated.nounInflection();
    result.verbInflection = generated.verbInflection();
    // A copy, so the report sees the generated InflectInfo and NounInflection rows next to the
    // sources' without changing the caller's tables.
    DpdTables allTables = tables;
    allTables.inflectInfo += result.inflectInfo;
    allTables.nounInflection += result.nounInflection;
    int fromTemplates = 0;
    for (const Entry& entry : entries) {
        fromTemplates += entry.fromTemplate ? 1 : 0;
    }
    // Assignment replaces the summary, so the lines appended below follow the report.
    result.summary = dpd::qualityReport(entries, allTables, result.irregularNouns, result.irregularVerbs,
                                        heads.headless(), fromTemplates);
    result.summary.append(
        QStringLiteral("DPD: %1 homonyms of a form already under their head verb head their own "
                       "paradigm, so that no list shows a form twice")
            .arg(homonymsMoved));
    result.summary.append(
        QStringLiteral("DPD: %1 verb entries that are a person other than the third singular of their "
                       "tense are forms of their head verb (ref), which shows them among its persons")
            .arg(personForms));
    addAttestedForms(files, entries, result);
    return result;
}

} // namespace kelvara
