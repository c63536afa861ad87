// The search by meaning over the full data, run in a folder built with --dpd: each of the 1,000
// words that occur in most meanings (the commonest, such as "of" and "the", give the most rows)
// searched once, for the median, 90th and 99th percentile and slowest time, and the 99th
// percentile as a share of 10 ms. Timed three ways: the search alone (searchMeanings: the ranked
// entries, on a new connection), the results screen's load with the rows it first shows (the
// first 30 rows' shown columns, read as the grid reads them), and the load with every row read
// (as the command-line tool prints them all).
//   meaning_bench --benchmark_filter=.

#include "BenchMain.h"
#include "Percentile.h"
#include "lookup/MeaningSearch.h"
#include "lookup/SearchResults.h"
#include "pali/PaliText.h"
#include "storage/Database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using namespace kelvara;

namespace {

constexpr int kWordCount = 1000;
constexpr double kLimitMs = 10.0;

// The words of the Meaning column by the number of meanings holding them, the most first.
QStringList commonMeaningWords() {
    const Database dictionary = DataFiles(QDir::current()).dictionary();
    const Rows meanings = dictionary.query(QStringLiteral("select Meaning from PaliDictionary"));
    QHash<QString, int> counts;
    for (const QVector<QVariant>& row : meanings.values) {
        QStringList words = meaningWords(toDisplay(row[0].toString()));
        words.removeDuplicates();
        for (const QString& word : words) {
            ++counts[word];
        }
    }
    QVector<std::pair<int, QString>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        byCount.append({it.value(), it.key()});
    }
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QStringList words;
    for (int i = 0; i < kWordCount && i < byCount.size(); ++i) {
        words.append(byCount[i].second);
    }
    return words;
}

const QStringList& sampleWords() {
    static const QStringList words = commonMeaningWords();
    return words;
}

void report(benchmark::State& state, const char* what, const QVector<qint64>& times, qint64 rows,
            const QString& slowestWord) {
    const double p99 = percentile(times, 0.99);
    state.counters["median_ms"] = percentile(times, 0.5);
    state.counters["p90_ms"] = percentile(times, 0.9);
    state.counters["p99_ms"] = p99;
    state.counters["slowest_ms"] = percentile(times, 1.0);
    state.counters["p99_share_of_10ms"] = p99 / kLimitMs;
    state.counters["rows"] = static_cast<double>(rows);
    std::printf("%s, %lld words: median %.2f ms, 90th percentile %.2f ms, 99th percentile %.2f ms "
                "(%.2f of 10 ms), slowest %.2f ms (\"%s\"); %lld rows in all\n",
                what, static_cast<long long>(times.size()), percentile(times, 0.5), percentile(times, 0.9),
                p99, p99 / kLimitMs, percentile(times, 1.0), qPrintable(slowestWord),
                static_cast<long long>(rows));
}

// One pass over the words per iteration; the times are those of the last pass.
template <typename Search> void timeWords(benchmark::State& state, const char* what, Search search) {
    QVector<qint64> times;
    qint64 rows = 0;
    QString slowestWord;
    for (auto _ : state) {
        times.clear();
        rows = 0;
        qint64 slowest = -1;
        QElapsedTimer timer;
        for (const QString& word : sampleWords()) {
            timer.start();
            const qint64 found = search(word);
            const qint64 elapsed = timer.nsecsElapsed();
            times.append(elapsed);
            rows += found;
            if (elapsed > slowest) {
                slowest = elapsed;
                slowestWord = word;
            }
        }
    }
    if (times.isEmpty() || rows == 0) {
        state.SkipWithError("no word of the sample found an entry: is this a data folder built with --dpd?");
        return;
    }
    report(state, what, times, rows, slowestWord);
}

void BM_MeaningSearch(benchmark::State& state) {
    const DataFiles files(QDir::current());
    timeWords(state, "searchMeanings", [&files](const QString& word) {
        return static_cast<qint64>(searchMeanings(files.dictionary(), word, QString()).entries.size());
    });
}

constexpr int kFirstRowsShown = 30;
// The columns the results screen shows.
constexpr int kShownColumns[] = {DictionaryEntry::Pali, DictionaryEntry::Defn, DictionaryEntry::Grammar,
                                 DictionaryEntry::Meaning};

void BM_MeaningLoad(benchmark::State& state) {
    SearchResults results{DataFiles(QDir::current())};
    timeWords(state, "results screen load and first rows", [&results](const QString& word) {
        results.load({word, SearchType::Meaning, false, QStringLiteral("All words")});
        const QAbstractItemModel& shown = results.shownRows();
        qint64 characters = 0;
        for (int row = 0; row < std::min(kFirstRowsShown, shown.rowCount()); ++row) {
            for (const int column : kShownColumns) {
                characters += shown.index(row, column).data().toString().size();
            }
        }
        benchmark::DoNotOptimize(characters);
        return static_cast<qint64>(results.recordCount());
    });
}

void BM_MeaningEveryRow(benchmark::State& state) {
    SearchResults results{DataFiles(QDir::current())};
    timeWords(state, "results screen load and every row", [&results](const QString& word) {
        results.load({word, SearchType::Meaning, false, QStringLiteral("All words")});
        qint64 characters = 0;
        for (int row = 0; row < results.recordCount(); ++row) {
            characters += results.entry(row)[DictionaryEntry::Meaning].toString().size();
        }
        benchmark::DoNotOptimize(characters);
        return static_cast<qint64>(results.recordCount());
    });
}

} // namespace

// The sample is read once, before the first timing.
const kelvara::bench::BeforeBenchmarks kReadWords([] { sampleWords(); });

BENCHMARK(BM_MeaningSearch)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MeaningLoad)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MeaningEveryRow)->Unit(benchmark::kMillisecond)->Iterations(2);
