// The sandhi check of the usage screen over the 1,000 most frequent forms of the Canon, each checked
// once as Check Sandhi Variations checks it (CanonWordFound emptied and refilled): the median, 90th
// and 99th percentile and the slowest. Run it in a copy of a data folder (it rewrites
// CanonWordFound in Ancillary.mdb):
//   sandhi_bench
#include "Percentile.h"
#include "storage/DataFiles.h"
#include "storage/Database.h"
#include "usage/UsageCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace kelvara;

namespace {} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const DataFiles files(QDir::current());
    const Rows forms =
        files.canonWord().query(QStringLiteral("select PaliWord from CanonWord order by Digha + Majjhima + "
                                               "Samyutta + Anguttara + Khuddaka + Vinaya + "
                                               "Abhidhamma desc limit 1000"));
    QVector<qint64> times;
    QVector<std::pair<qint64, QString>> slowest;
    QElapsedTimer timer;
    int refused = 0;
    for (const QVector<QVariant>& row : forms.values) {
        UsageCheck check(files, row[0].toString());
        timer.start();
        const Messages messages = check.checkSandhiVariations();
        const qint64 elapsed = timer.nsecsElapsed();
        if (!messages.isEmpty()) {
            ++refused; // two letters or fewer: refused before any statement
            continue;
        }
        times.append(elapsed);
        slowest.append({elapsed, row[0].toString()});
    }
    std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf(
        "%lld checks (%d short forms refused): median %.2f ms, 90th percentile %.2f ms, 99th percentile "
        "%.2f ms, slowest %.2f ms\n",
        static_cast<long long>(times.size()), refused, percentile(times, 0.5), percentile(times, 0.9),
        percentile(times, 0.99), percentile(times, 1.0));
    std::printf("slowest forms:");
    for (qsizetype i = 0; i < std::min<qsizetype>(10, slowest.size()); ++i) {
        std::printf(" %s (%.1f ms)", qPrintable(slowest[i].second),
                    static_cast<double>(slowest[i].first) / 1e6);
    }
    std::printf("\n");
    return 0;
}
