// The frequency map of entries over a folder built with --dpd (run it in that folder): the time of
// one map (every form of the screen and its counts, read with one statement) for 300 nouns and
// adjectives and 300 verbs spread over the dictionary: median, 99th percentile and the slowest.
//   frequency_bench
#include "Percentile.h"
#include "core/DictionaryEntry.h"
#include "inflection/FrequencyMap.h"
#include "pali/PaliText.h"
#include "storage/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace kelvara;

namespace {

void timeGroup(const DataFiles& files, const char* group, const char* what) {
    const Rows rows = files.dictionary().query(
        kEntrySelect + QStringLiteral("where InflectGroup = ? order by rowid"), {QString::fromLatin1(group)});
    QVector<qint64> times;
    QString slowest;
    qint64 slowestTime = 0;
    QElapsedTimer timer;
    const int step = std::max(1, rows.count() / 300);
    for (int row = 0; row < rows.count(); row += step) {
        const DictionaryEntry entry = DictionaryEntry::fromRow(rows, row);
        timer.start();
        const FrequencyMap map = frequencyMap(files, entry);
        const qint64 elapsed = timer.nsecsElapsed();
        times.append(elapsed);
        if (elapsed > slowestTime) {
            slowestTime = elapsed;
            slowest = toDisplay(entry[DictionaryEntry::Pali].toString());
        }
    }
    std::printf("%lld %s: median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms (%s)\n",
                static_cast<long long>(times.size()), what, percentile(times, 0.5), percentile(times, 0.99),
                percentile(times, 1.0), qPrintable(slowest));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const DataFiles files(QDir::current());
    timeGroup(files, "N", "nouns and adjectives");
    timeGroup(files, "V", "verbs");
    return 0;
}
