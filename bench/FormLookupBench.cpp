// The inflected-form lookup over the full data: the time of each lookup of 1,000 forms of the Canon
// word list (median and 99th percentile), and with --quality the share of the 5,000 most frequent
// Canon forms for which it finds an entry, and what it finds for a list of hand-checked forms.
// Run it in nothing: it is given a folder built with --dpd.
//   form_lookup_bench DIR [--quality]

#include "Percentile.h"
#include "lookup/FormLookup.h"
#include "pali/PaliText.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace kelvara;
using namespace Qt::Literals::StringLiterals;

namespace {

struct CanonForm {
    QString form; // CSX+
    qint64 total = 0;
};

// Reads the Canon counts file: the header line is skipped, every row with fewer than 8
// tab-separated cells is dropped, and a form's total is the sum of cells 1 to 7. The list keeps
// the file's order. If the file cannot be opened, the whole process exits with status 2.
QVector<CanonForm> readCanonForms(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    QTextStream in(&file);
    in.readLine(); // the header
    QVector<CanonForm> forms;
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QChar(u'\t'));
        if (cells.size() < 8) {
            continue;
        }
        // The first cell is stored as fromDisplay gives it, so it can go straight to lookup;
        // reportQuality turns it back with toDisplay for printing.
        CanonForm form{fromDisplay(cells[0]), 0};
        for (int c = 1; c < 8; ++c) {
            form.total += cells[c].toLongLong();
        }
        forms.append(form);
    }
    return forms;
}

void timeLookups(const QVector<CanonForm>& forms) {
    // Forms spread evenly over the word list, in its order.
    QVector<QString> sample;
    for (int i = 0; i < 1000; ++i) {
        // The product is taken in qsizetype before dividing, so it cannot overflow int. With
        // 150,738 forms, i = 999 gives 999 × 150,738 / 1000 = 150,587. With fewer than 1,000
        // forms, some forms are taken more than once.
        sample.append(forms[static_cast<qsizetype>(i) * forms.size() / 1000].form);
    }
    QElapsedTimer timer;
    {
        // A throwaway object, destroyed at the end of the block, times the first lookup alone. Its
        // cost includes reading the ending tables.
        FormLookup cold{DataFiles(QDir::current())};
        timer.start();
        cold.lookup(sample.first());
        std::printf("first lookup of a new lookup object (reads the ending tables): %.2f ms\n",
                    static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    FormLookup lookup{DataFiles(QDir::current())};
    // A warm-up lookup on the object timed below, so the ending-table read stays out of the 1,000
    // timings.
    lookup.lookup(sample.first());
    QVector<qint64> times;
    int found = 0;
    for (const QString& form : sample) {
        timer.start();
        const FormLookupResult result = lookup.lookup(form);
        times.append(timer.nsecsElapsed());
        // found counts the forms with at least one row, not the rows themselves.
        found += result.rows.isEmpty() ? 0 : 1;
    }
    std::printf(
        "1000 forms of the Canon word list, one lookup each: median %.2f ms, 90th percentile %.2f ms, "
        "99th percentile %.2f ms, slowest %.2f ms; %d forms found an entry\n",
        percentile(times, 0.5), percentile(times, 0.9), percentile(times, 0.99), percentile(times, 1.0),
        found);
}

// forms is taken by value because this function sorts its own copy. The stable sort keeps
// word-list order among equal totals, so every run picks the same 5,000 forms.
void reportQuality(QVector<CanonForm> forms) {
    std::stable_sort(forms.begin(), forms.end(),
                     [](const CanonForm& a, const CanonForm& b) { return a.total > b.total; });
    FormLookup lookup{DataFiles(QDir::current())};
    int any = 0;
    int byTables = 0;
    int byTexts = 0;
    const int count = std::min<int>(5000, static_cast<int>(forms.size()));
    QStringList missing;
    for (int i = 0; i < count; ++i) {
        const FormLookupResult result = lookup.lookup(forms[i].form);
        bool tables = false;
        bool texts = false;
        for (const FormOf& row : result.rows) {
            // A form counts for the tables if any of its rows has a place, and for the texts if
            // any row is attested. One form can count for both, so the three percentages do not
            // add up.
            tables = tables || !row.places.isEmpty();
            texts = texts || row.attested;
        }
        any += result.rows.isEmpty() ? 0 : 1;
        byTables += tables ? 1 : 0;
        byTexts += texts ? 1 : 0;
        // At most the first 40 forms that find nothing are kept. They come in falling frequency
        // and are turned back into display text.
        if (result.rows.isEmpty() && missing.size() < 40) {
            missing.append(toDisplay(forms[i].form));
        }
    }
    std::printf("%d most frequent Canon forms: %d (%.1f%%) find at least one entry; %d (%.1f%%) a place "
                "through the inflection tables; %d (%.1f%%) an attested entry\n",
                count, any, 100.0 * any / count, byTables, 100.0 * byTables / count, byTexts,
                100.0 * byTexts / count);
    std::printf("most frequent forms that find nothing: %s\n\n",
                qPrintable(missing.join(QStringLiteral(", "))));

    const QStringList checked{u"bhikkhave"_s, u"buddhassa"_s, u"gacchanti"_s, u"mātā"_s,     u"rañño"_s,
                              u"tena"_s,      u"yassa"_s,     u"ahosi"_s,     u"akāsi"_s,    u"vuccati"_s,
                              u"dhammañca"_s, u"dhammassa"_s, u"nibbānaṃ"_s,  u"bhagavā"_s,  u"bhagavatā"_s,
                              u"cittaṃ"_s,    u"karoti"_s,    u"hoti"_s,      u"bhavanti"_s, u"gacchissati"_s,
                              u"gacchāmi"_s,  u"vadeyya"_s,   u"kāyena"_s,    u"satiyā"_s,   u"bhikkhūnaṃ"_s,
                              u"puriso"_s,    u"itthiyā"_s,   u"rājā"_s,      u"āha"_s,      u"evaṃ"_s};
    // The hand-checked forms are written in Unicode and converted with fromDisplay before lookup.
    // Each one prints as a table row: the form, its row count, and what it found.
    for (const QString& unicode : checked) {
        const FormLookupResult result = lookup.lookup(fromDisplay(unicode));
        QStringList found;
        for (const FormOf& row : result.rows) {
            // Each entry prints as its Pali, its Defn number, its place names joined by "; ", and
            // "; attested" when the row is attested.
            found.append(QStringLiteral("%1 %2 (%3%4)")
                             .arg(toDisplay(row.entry[DictionaryEntry::Pali].toString()))
                             .arg(row.entry[DictionaryEntry::Defn].toInt())
                             .arg(row.placeNames().join(QStringLiteral("; ")))
                             .arg(row.attested ? QStringLiteral("; attested") : QString()));
        }
        std::printf("| %s | %lld | %s |\n", qPrintable(unicode), static_cast<long long>(result.rows.size()),
                    qPrintable(found.join(QStringLiteral(" · "))));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // DIR must contain Dictionary.mdb, otherwise the usage line is printed and the program exits
    // with status 2.
    if (args.isEmpty() || !QDir(args[0]).exists(QStringLiteral("Dictionary.mdb"))) {
        std::fprintf(stderr,
                     "usage: form_lookup_bench DIR [--quality]   (DIR built with kelvara-build --dpd)\n");
        return 2;
    }
    // The counts are read before the working directory becomes DIR. Every
    // DataFiles(QDir::current()) after that opens DIR.
    const QVector<CanonForm> forms = readCanonForms(QStringLiteral(KELVARA_CANON_COUNTS));
    QDir::setCurrent(args[0]);
    timeLookups(forms);
    if (args.contains(QStringLiteral("--quality"))) {
        reportQuality(forms);
    }
    return 0;
}
