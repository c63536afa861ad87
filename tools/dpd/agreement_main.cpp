// kelvara-dpd-agreement: how far the declension screen agrees with DPD's templates over every
// imported noun, adjective and participle (and the paradigm screen over the imported verbs), run
// in a folder that holds the built databases:
//   kelvara-dpd-agreement --dpd DIR [--templates FILE] [--verbs N] [--worst N] [--differences]
#include "core/DictionaryEntry.h"
#include "dpd/DpdImport.h"
#include "dpd/DpdPackage.h"
#include "dpd/InflectionTemplates.h"
#include "dpd/TemplateAgreement.h"
#include "dpd/TemplateTables.h"
#include "dpd/VerbAgreement.h"
#include "inflection/NounDeclension.h"
#include "pali/PaliText.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTextStream>
#include <algorithm>

using namespace kelvara;

namespace {

// Parts of speech that measureNominals counts as "nouns & adjectives" or as "participles"; an
// entry whose part of speech is in neither set is skipped.
const QSet<QString> kNounPos{QStringLiteral("masc"), QStringLiteral("nt"),   QStringLiteral("fem"),
                             QStringLiteral("adj"),  QStringLiteral("pron"), QStringLiteral("card"),
                             QStringLiteral("ordin")};
const QSet<QString> kParticiplePos{QStringLiteral("pp"), QStringLiteral("prp"), QStringLiteral("ptp")};

// main builds this key from the database's Pali and Defn columns and measureNominals builds it
// from csx(entry.pali), so both must spell the word the same way for a row to be found.
QString keyOf(const QString& paliCsx, qlonglong defn) {
    return paliCsx + QLatin1Char('/') + QString::number(defn);
}

// The 48 lists of the declension screen, as Unicode Pali.
QMap<int, QStringList> shownDeclension(const DictionaryEntry& entry) {
    // The tool runs in the folder that holds the databases.
    NounDeclension screen{DataFiles(QDir::current())};
    // load fills declinedLists; the index of each list is the place that is compared with the
    // template's places of the same number.
    screen.load(entry);
    QMap<int, QStringList> shown;
    for (int list = 0; list < static_cast<int>(screen.declinedLists().size()); ++list) {
        QStringList forms;
        for (const QString& form : screen.declinedLists()[static_cast<size_t>(list)]) {
            // Each form goes through toDisplay and then unicodePali, so that it is spelled like
            // the template forms it is compared with.
            forms.append(dpd::unicodePali(toDisplay(form)));
        }
        // Empty lists are left out, so a place the screen lacks is absent from the map rather than
        // present with no forms.
        if (!forms.isEmpty()) {
            shown.insert(list, forms);
        }
    }
    return shown;
}

// `entriesByPattern` is keyed by `prefix` and the pattern.
void printTable(QTextStream& out, const QString& title, const QMap<QString, dpd::Agreement>& byPattern,
                const QMap<QString, int>& entriesByPattern, const QString& prefix, int worst) {
    // Sorted ascending by placesEqual, so the patterns with the fewest equal places come first,
    // and only the first `worst` are printed. A pattern missing from entriesByPattern prints 0
    // entries.
    QVector<QString> patterns(byPattern.keyBegin(), byPattern.keyEnd());
    std::sort(patterns.begin(), patterns.end(), [&](const QString& a, const QString& b) {
        return byPattern[a].placesEqual() < byPattern[b].placesEqual();
    });
    out << title << ":\n";
    for (qsizetype i = 0; i < patterns.size() && i < worst; ++i) {
        out << QStringLiteral("  %1 (%2 entries): ")
                   .arg(patterns[i])
                   .arg(entriesByPattern.value(prefix + patterns[i]))
            << byPattern[patterns[i]].summary() << '\n';
    }
}

// The tool's options, read from its arguments.
struct Options {
    QString dpdDir;
    // KELVARA_DATA_DIR is a string macro joined to the path at compile time.
    QString templatesFile = QStringLiteral(KELVARA_DATA_DIR "/dpd/inflection-templates.json");
    int verbSample = 300;
    int worst = 10;
    bool differences = false;
};

Options readOptions(const QStringList& args) {
    Options options;
    // Index 0 is the program's name.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1StringView("--differences")) {
            options.differences = true;
            continue;
        }
        // An option with no value after it ends the parsing.
        if (i + 1 >= args.size()) {
            break;
        }
        if (args[i] == QLatin1StringView("--dpd")) {
            options.dpdDir = args[i + 1];
        } else if (args[i] == QLatin1StringView("--templates")) {
            options.templatesFile = args[i + 1];
        } else if (args[i] == QLatin1StringView("--verbs")) {
            // toInt gives 0 for text that is not a number, so "--worst x" prints no pattern rows.
            options.verbSample = args[i + 1].toInt();
        } else if (args[i] == QLatin1StringView("--worst")) {
            options.worst = args[i + 1].toInt();
        }
        // Skips the value just read; an unknown option skips its next argument too.
        ++i;
    }
    return options;
}

// The agreement of the declension screens with the DPD templates, by word class and by pattern.
struct NominalAgreement {
    QMap<QString, dpd::Agreement> classes;
    QMap<QString, QMap<QString, dpd::Agreement>> patterns;
    QMap<QString, int> entriesByPattern;
    QMap<QString, int> entriesByClass;
    int withoutTemplate = 0;
    int references = 0;
};

NominalAgreement measureNominals(const QVector<dpd::Entry>& entries,
                                 const dpd::InflectionTemplates& templates, const Rows& rows,
                                 const QHash<QString, int>& rowOf) {
    NominalAgreement result;
    for (const dpd::Entry& entry : entries) {
        const QString wordClass = kNounPos.contains(entry.pos)         ? QStringLiteral("nouns & adjectives")
                                  : kParticiplePos.contains(entry.pos) ? QStringLiteral("participles")
                                                                       : QString();
        if (wordClass.isEmpty()) {
            continue;
        }
        const dpd::InflectionTemplate* tmpl = templates.find(entry.pattern);
        // Verbal templates count here as missing, because this measure compares declensions only.
        if (tmpl == nullptr || tmpl->verbal) {
            ++result.withoutTemplate;
            continue;
        }
        const QMap<int, QStringList> expected =
            dpd::joinStem(dpd::TemplateTables::stemOf(entry), tmpl->places);
        QMap<int, QStringList> shown;
        // With no dictionary row (-1), shown stays empty and every expected place counts as
        // differing.
        const int r = rowOf.value(keyOf(dpd::csx(entry.pali), entry.defn), -1);
        if (r >= 0) {
            const DictionaryEntry row = DictionaryEntry::fromRow(rows, r);
            const QString group = row[DictionaryEntry::InflectGroup].toString();
            // A form of another word (bhikkhave) is an indeclinable that names that word.
            if (row[DictionaryEntry::InflectInfo].toString() == QLatin1StringView("ref")) {
                ++result.references;
                continue;
            }
            // Only rows of group N or P with a resolved InflectInfo are declined; any other row is
            // compared as showing nothing.
            if ((group == QLatin1StringView("N") || group == QLatin1StringView("P")) &&
                row[DictionaryEntry::InflectInfo].toString() != QLatin1StringView("Indeterm")) {
                shown = shownDeclension(row);
            }
        }
        const dpd::Agreement agreement = dpd::compareForms(expected, shown);
        result.classes[wordClass] += agreement;
        result.patterns[wordClass][entry.pattern] += agreement;
        // Keyed "class/pattern", which main matches by passing the class followed by '/' to
        // printTable as the prefix.
        result.entriesByPattern[wordClass + QLatin1Char('/') + entry.pattern] += 1;
        result.entriesByClass[wordClass] += 1;
    }
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const Options options = readOptions(app.arguments());
    // When --dpd is not given, dpdDir is empty; if found() then fails, the usage line is printed
    // and the tool exits with 2.
    const DpdFiles files = findDpdFiles(options.dpdDir);
    if (!files.found()) {
        out << "usage: kelvara-dpd-agreement --dpd DIR [--templates FILE] [--verbs N] [--worst N] "
               "[--differences]"
               " (run in a folder with the databases built from that DPD)\n";
        return 2;
    }
    try {
        QElapsedTimer timer;
        timer.start();
        const dpd::InflectionTemplates templates = dpd::InflectionTemplates::read(options.templatesFile);
        const QVector<dpd::Entry> entries = dpd::readEntries(files, {});
        // Only rows imported from DPD are read, from the dictionary in the current folder.
        const Rows rows = DataFiles(QDir::current())
                              .dictionary()
                              .query(kEntrySelect + QStringLiteral("where Source = 'DPD'"));
        QHash<QString, int> rowOf;
        int indeterm = 0;
        // The InflectInfo column is looked up once; the loop finds Pali and Defn again on each
        // row.
        const int infoColumn = rows.columnIndex(QStringLiteral("InflectInfo"));
        for (int r = 0; r < rows.count(); ++r) {
            rowOf.insert(keyOf(rows[r][rows.columnIndex(QStringLiteral("Pali"))].toString(),
                               rows[r][rows.columnIndex(QStringLiteral("Defn"))].toLongLong()),
                         r);
            // Counts the rows that the import left as Indeterm.
            indeterm += rows[r][infoColumn].toString() == QLatin1StringView("Indeterm") ? 1 : 0;
        }
        const NominalAgreement nominals = measureNominals(entries, templates, rows, rowOf);
        for (auto it = nominals.classes.cbegin(); it != nominals.classes.cend(); ++it) {
            out << it.key() << " (" << nominals.entriesByClass[it.key()]
                << " entries): " << it.value().summary() << '\n';
        }
        out << "entries of these classes without a nominal template: " << nominals.withoutTemplate
            << "; shown as a form of another word (ref), not measured: " << nominals.references << '\n';
        // With --differences, each differing place is printed indented; otherwise the callback is
        // empty.
        dpd::VerbAgreement verbs = dpd::measureVerbs(
            entries, templates, rows, rowOf, options.verbSample,
            options.differences ? std::function<void(const QString&)>(
                                      [&](const QString& line) { out << "  " << line << '\n'; })
                                : std::function<void(const QString&)>());
        out << "verbs (" << verbs.paradigms << " paradigms of " << verbs.entries
            << " sampled entries): " << verbs.total.summary() << '\n';
        out << "paradigms with a form twice in one list: " << verbs.paradigmsWithRepeats << '\n';
        const dpd::ParadigmAgreement paradigms = dpd::measureParadigms(
            entries, templates, rows, rowOf,
            options.differences ? std::function<void(const QString&)>(
                                      [&](const QString& line) { out << "  " << line << '\n'; })
                                : std::function<void(const QString&)>());
        // The last figure is matched forms over the forms shown outside derived lists, e.g. 900
        // matched of 1000 shown with 100 derived gives 100.00 %; std::max(1LL, …) keeps the
        // divisor at least 1.
        out << "every head verb (" << paradigms.heads << " paradigms, " << paradigms.conjugations
            << " finite forms conjugated) against the union of its entries' templates: "
            << paradigms.total.summary() << "; of the forms shown, " << paradigms.derived.shownForms
            << " are in lists that no template gives, which the screen derives from the present by its own "
               "rules; without those, precision "
            << QString::number(100.0 * static_cast<double>(paradigms.total.matchedForms) /
                                   static_cast<double>(std::max(1LL, paradigms.total.shownForms -
                                                                         paradigms.derived.shownForms)),
                               'f', 2)
            << " %\n";
        out << "Indeterm entries: " << indeterm << '\n';
        // One table for each word class, its patterns looked up under "class/pattern".
        for (auto it = nominals.patterns.cbegin(); it != nominals.patterns.cend(); ++it) {
            printTable(out, QStringLiteral("worst patterns, ") + it.key(), it.value(),
                       nominals.entriesByPattern, it.key() + QLatin1Char('/'), options.worst);
        }
        // Verb patterns are keyed by the pattern alone, so the prefix is empty.
        printTable(out, QStringLiteral("worst patterns, verbs"), verbs.byPattern, verbs.entriesByPattern,
                   QString(), options.worst);
        out << "time: " << static_cast<double>(timer.elapsed()) / 1000.0 << " s\n";
    } catch (const DatabaseError& error) {
        out << error.message() << '\n';
        return 1;
    }
    return 0;
}
