// kelvara-form-of-quality: how the inflected-form lookup (form-of) agrees with the DPD's form index,
// run in a folder holding databases built with --dpd:
//   kelvara-form-of-quality --dpd DIR [--every N]
// It reports, over every Nth form of the index: the share of the headwords form-of lists that the
// index gives for the form (precision) and the share of the index's headwords that form-of lists
// (recall); and over every Nth entry with a DPD template (nouns and verbs): the share of its forms
// absent from the index for which form-of still names the entry.
#include "dpd/DpdPackage.h"
#include "dpd/InflectionTemplates.h"
#include "dpd/TemplateAgreement.h"
#include "dpd/TemplateTables.h"
#include "lookup/FormLookup.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTextStream>

using namespace kelvara;

namespace {

struct Share {
    qint64 hits = 0;
    qint64 total = 0;
    QString percent() const {
        return total == 0
                   ? QStringLiteral("n/a")
                   : QString::number(100.0 * static_cast<double>(hits) / static_cast<double>(total), 'f', 2) +
                         QLatin1Char('%');
    }
};

QSet<QString> headwordsOf(const FormLookupResult& result) {
    QSet<QString> words;
    for (const FormOf& row : result.rows) {
        words.insert(row.entry[DictionaryEntry::Pali].toString());
    }
    return words;
}

// Precision and recall of form-of over every `every`th form of the index.
void measureIndex(QTextStream& out, FormLookup& lookup, const Database& dictionary, int every) {
    const Rows rows = dictionary.query(QStringLiteral("select Form, Pali from AttestedForm order by Form"));
    QHash<QString, QSet<QString>> index;
    QStringList forms;
    for (const QVector<QVariant>& row : rows.values) {
        const QString form = row[0].toString();
        if (!index.contains(form)) {
            forms.append(form);
        }
        index[form].insert(row[1].toString());
    }
    Share precision;
    Share recall;
    for (qsizetype i = 0; i < forms.size(); i += every) {
        const QSet<QString> listed = headwordsOf(lookup.lookup(forms[i]));
        const QSet<QString>& expected = index[forms[i]];
        for (const QString& word : listed) {
            // The form's own headword is listed as itself, whether the index names it or not.
            precision.hits += expected.contains(word) || word == forms[i] ? 1 : 0;
            ++precision.total;
        }
        for (const QString& word : expected) {
            recall.hits += listed.contains(word) ? 1 : 0;
            ++recall.total;
        }
    }
    out << "index forms measured: " << (forms.size() + every - 1) / every << " of " << forms.size() << '\n'
        << "headwords listed that the index gives for the form: " << precision.percent() << " ("
        << precision.hits << " of " << precision.total << ")\n"
        << "index headwords that form-of lists: " << recall.percent() << " (" << recall.hits << " of "
        << recall.total << ")\n";
}

// Template forms of entries (nominal and verbal) that the index lacks: does form-of still name the
// entry?
void measureGenerated(QTextStream& out, FormLookup& lookup, const Database& dictionary, const DpdFiles& files,
                      const QString& templatesFile, int every) {
    const dpd::InflectionTemplates templates = dpd::InflectionTemplates::read(templatesFile);
    const QVector<dpd::Entry> entries = dpd::readEntries(files, {});
    QSet<QString> indexed;
    for (const QVector<QVariant>& row :
         dictionary.query(QStringLiteral("select distinct Form from AttestedForm")).values) {
        indexed.insert(row[0].toString());
    }
    Share found;
    int entryNumber = 0;
    int verbal = 0;
    for (const dpd::Entry& entry : entries) {
        const dpd::InflectionTemplate* tmpl = templates.find(entry.pattern);
        if (tmpl == nullptr || entry.stem.startsWith(QLatin1Char('!')) ||
            entry.stem == QLatin1StringView("-")) {
            continue;
        }
        if (entryNumber++ % every != 0) {
            continue;
        }
        verbal += tmpl->verbal ? 1 : 0;
        // A verb's template: each person of each tense as one place.
        QMap<int, QStringList> places = tmpl->places;
        for (auto tense = tmpl->tenses.cbegin(); tense != tmpl->tenses.cend(); ++tense) {
            for (int person = 0; person < 6; ++person) {
                places.insert(tense.key() * 6 + person, tense.value()[static_cast<size_t>(person)]);
            }
        }
        QSet<QString> generated;
        for (const QStringList& place : dpd::joinStem(dpd::TemplateTables::stemOf(entry), places)) {
            for (const QString& form : place) {
                generated.insert(dpd::csx(form));
            }
        }
        const QString pali = dpd::csx(entry.pali);
        for (const QString& form : generated) {
            if (form.isEmpty() || indexed.contains(form)) {
                continue;
            }
            found.hits += headwordsOf(lookup.lookup(form)).contains(pali) ? 1 : 0;
            ++found.total;
        }
    }
    out << "template forms absent from the index for which form-of names the entry: " << found.percent()
        << " (" << found.hits << " of " << found.total << ", every " << every
        << "th entry with a template: " << (entryNumber + every - 1) / every << " entries, " << verbal
        << " of them verbs)\n";
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const qsizetype dpdAt = args.indexOf(QStringLiteral("--dpd"));
    const qsizetype everyAt = args.indexOf(QStringLiteral("--every"));
    const int every = everyAt > 0 && everyAt + 1 < args.size() ? std::max(1, args[everyAt + 1].toInt()) : 10;
    const DpdFiles files = dpdAt > 0 && dpdAt + 1 < args.size() ? findDpdFiles(args[dpdAt + 1]) : DpdFiles{};
    if (!files.found()) {
        out << "usage: kelvara-form-of-quality --dpd DIR [--every N] (run in a folder with databases built "
               "from that DPD)\n";
        return 2;
    }
    try {
        const DataFiles data(QDir::current());
        FormLookup lookup(data);
        const Database dictionary = data.dictionary();
        measureIndex(out, lookup, dictionary, every);
        measureGenerated(out, lookup, dictionary, files,
                         QStringLiteral(KELVARA_DATA_DIR "/dpd/inflection-templates.json"), every);
    } catch (const DatabaseError& error) {
        out << error.what() << '\n';
        return 1;
    }
    return 0;
}
