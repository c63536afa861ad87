#pragma once

#include <functional>

namespace kelvara::bench {

// A step a benchmark program runs once, after the application object is made and before the first
// benchmark, so that its cost (building a fixture folder, say) stays out of every timing. Declared
// as a static object in the benchmark's file.
class BeforeBenchmarks {
public:
    explicit BeforeBenchmarks(std::function<void()> step);
};

} // namespace kelvara::bench
