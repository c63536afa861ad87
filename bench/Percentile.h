#pragma once

#include <QVector>
#include <algorithm>
#include <cmath>

// The value at `share` (0..1) of the sorted durations, in milliseconds: the benchmarks' percentiles.
inline double percentile(QVector<qint64> nanoseconds, double share) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const auto index =
        static_cast<qsizetype>(std::lround(share * static_cast<double>(nanoseconds.size() - 1)));
    return static_cast<double>(nanoseconds[index]) / 1e6;
}
