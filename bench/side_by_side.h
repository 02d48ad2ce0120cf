#pragma once
// Times a measured task and its floor in the same benchmark loop, one after
// the other in each iteration, so that both see the same machine load; the
// ratio of their total times is reported as a counter.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

class SideBySide {
public:
    // Runs and times one task; returns its seconds.
    template <typename Task>
    static double Time(Task&& task) {
        const auto start = std::chrono::steady_clock::now();
        task();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    template <typename Measured, typename Floor>
    void Run(Measured&& measured, Floor&& floor) {
        floor_ += Time(floor);
        measured_ += Time(measured);
    }

    // The measured task's seconds per iteration.
    double MeasuredSeconds(const benchmark::State& state) const { return measured_ / double(state.iterations()); }

    // Sets "<name>" to measured / floor, and the two times per iteration in ms.
    void Report(benchmark::State& state, const std::string& name) const {
        const double n = double(state.iterations());
        state.counters[name] = measured_ / floor_;
        state.counters["measured_ms"] = 1e3 * measured_ / n;
        state.counters["floor_ms"] = 1e3 * floor_ / n;
    }

private:
    double measured_ = 0, floor_ = 0;
};

}  // namespace bench
