// The one main of the benchmark programs: the application object (the SQLite driver is a plug-in,
// and loading it needs one), Google Benchmark's arguments, the steps the program asked to run
// first, then every benchmark.
#include "BenchMain.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <vector>

namespace kelvara::bench {

namespace {

std::vector<std::function<void()>>& stepsBefore() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

} // namespace

BeforeBenchmarks::BeforeBenchmarks(std::function<void()> step) {
    stepsBefore().push_back(std::move(step));
}

} // namespace kelvara::bench

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    for (const auto& step : kelvara::bench::stepsBefore()) {
        step();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
