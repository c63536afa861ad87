// The sandhi check of the usage screen over the 1,000 most frequent forms of the Canon, each checked
// once as Check Sandhi Variations checks it (CanonWordFound emptied and refilled): the median, 90th
// and 99th percentile and the slowest. Run it in a copy of a data folder (it rewrites
// CanonWordFound in Ancillary.mdb, and first adds to CanonWord.mdb the indexes the data builder now
// makes where they are missing, unless --as-is):
//   sandhi_bench [--as-is]
// With --compare, no timing: for those forms and about 2,000 more spread over the table, the rows
// the check leaves in CanonWordFound are compared, in order and column by column, with those of
// the plain statement (sandhiQuery(), read by scanning the table) through fillCanonWordFound:
//   sandhi_bench --compare
#include "Percentile.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "storage/Schema.h"
#include "usage/UsageCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace kelvara;

namespace {

constexpr int kSpreadForms = 2000;

QStringList mostFrequentForms(const DataFiles& files) {
    const Rows rows =
        files.canonWord().query(QStringLiteral("select PaliWord from CanonWord order by Digha + Majjhima + "
                                               "Samyutta + Anguttara + Khuddaka + Vinaya + "
                                               "Abhidhamma desc limit 1000"));
    QStringList forms;
    for (const QVector<QVariant>& row : rows.values) {
        forms.append(row[0].toString());
    }
    return forms;
}

// About kSpreadForms forms, every n-th of the table, so that every run compares the same ones.
QStringList spreadForms(const DataFiles& files) {
    const Database canon = files.canonWord();
    const qint64 count = canon.query(QStringLiteral("select count(*) from CanonWord"))[0][0].toLongLong();
    const qint64 step = std::max<qint64>(1, count / kSpreadForms);
    QStringList forms;
    for (const QVector<QVariant>& row :
         canon.query(QStringLiteral("select PaliWord from CanonWord where rowid % ? = 0"), {step}).values) {
        forms.append(row[0].toString());
    }
    return forms;
}

// CanonWordFound with its rowids, in its stored order.
Rows foundRows(const DataFiles& files) {
    return files.ancillary().query(QStringLiteral("select rowid, * from CanonWordFound"));
}

bool sameRows(const Rows& a, const Rows& b) {
    if (a.columns != b.columns || a.count() != b.count()) {
        return false;
    }
    for (int i = 0; i < a.count(); ++i) {
        for (qsizetype column = 0; column < a[i].size(); ++column) {
            const QVariant& x = a[i][column];
            const QVariant& y = b[i][column];
            if (x.isNull() != y.isNull() || x.typeId() != y.typeId() || x != y) {
                return false;
            }
        }
    }
    return true;
}

int compare(const DataFiles& files) {
    const QStringList frequent = mostFrequentForms(files);
    const QStringList spread = spreadForms(files);
    int checked = 0;
    int differing = 0;
    qint64 rows = 0;
    int copied = 0; // checks whose rows SQLite copied through the ending index
    QString previous = spread.last();
    for (const QString& form : frequent + spread) {
        UsageCheck reference(files, form);
        if (reference.state().word.size() <= 2) {
            continue; // refused before any statement
        }
        reference.fillCanonWordFound(reference.sandhiQuery(), true);
        const Rows expected = foundRows(files);
        const Rows expectedChart = reference.chart();

        // Another chart in between, so that rows the check failed to write cannot pass for its own.
        UsageCheck(files, previous).countExactForm();
        previous = form;
        UsageCheck check(files, form);
        check.checkSandhiVariations();
        const Rows found = foundRows(files);
        ++checked;
        rows += found.count();
        copied += check.sandhiRowsCopied() ? 1 : 0;
        if (!sameRows(expected, found) || !sameRows(expectedChart, check.chart())) {
            ++differing;
            std::printf("differs: %s (%d rows expected, %d found)\n", qPrintable(form), expected.count(),
                        found.count());
        }
    }
    std::printf(
        "%d forms compared (%lld most frequent, %lld spread over the table), %d of them copied through "
        "the ending index; %lld rows in all; %d differ\n",
        checked, static_cast<long long>(frequent.size()), static_cast<long long>(spread.size()), copied,
        static_cast<long long>(rows), differing);
    return differing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const DataFiles files(QDir::current());
    if (!args.contains(QStringLiteral("--as-is"))) {
        const Database canon = files.canonWord();
        const bool had = canon.hasIndex(kCanonWordEndingIndex);
        QElapsedTimer timer;
        timer.start();
        createIndexes(canon, kCanonWordFile);
        if (!had) {
            std::printf("CanonWord.mdb: added the missing indexes in %.1f s\n",
                        static_cast<double>(timer.elapsed()) / 1e3);
        }
    }
    if (args.contains(QStringLiteral("--compare"))) {
        return compare(files);
    }
    QVector<qint64> times;
    QVector<std::pair<qint64, QString>> slowest;
    QElapsedTimer timer;
    int refused = 0;
    int copied = 0;
    for (const QString& form : mostFrequentForms(files)) {
        UsageCheck check(files, form);
        timer.start();
        const Messages messages = check.checkSandhiVariations();
        const qint64 elapsed = timer.nsecsElapsed();
        if (!messages.isEmpty()) {
            ++refused; // two letters or fewer: refused before any statement
            continue;
        }
        times.append(elapsed);
        slowest.append({elapsed, form});
        copied += check.sandhiRowsCopied() ? 1 : 0;
    }
    std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf(
        "%lld checks (%d short forms refused, %d copied through the ending index): median %.2f ms, 90th "
        "percentile %.2f ms, 99th percentile %.2f ms, slowest %.2f ms\n",
        static_cast<long long>(times.size()), refused, copied, percentile(times, 0.5), percentile(times, 0.9),
        percentile(times, 0.99), percentile(times, 1.0));
    std::printf("slowest forms:");
    for (qsizetype i = 0; i < std::min<qsizetype>(10, slowest.size()); ++i) {
        std::printf(" %s (%.1f ms)", qPrintable(slowest[i].second),
                    static_cast<double>(slowest[i].first) / 1e6);
    }
    std::printf("\n");
    return 0;
}
