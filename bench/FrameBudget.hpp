#pragma once
// Times each iteration of a benchmark by hand and reports it as shares of the 60 Hz frame budget.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;

class FrameBudget {
public:
    explicit FrameBudget(benchmark::State& state) : state_(state) {}
    // Reports the median and the 99th percentile as counters "median" and "p99" (1 = a whole frame).
    ~FrameBudget() {
        if (samples_.empty()) return;
        std::sort(samples_.begin(), samples_.end());
        auto at = [&](double q) {
            size_t i = static_cast<size_t>(q * static_cast<double>(samples_.size() - 1) + 0.5);
            return samples_[std::min(i, samples_.size() - 1)] / FRAME_BUDGET_SECONDS;
        };
        state_.counters["median"] = at(0.5);
        state_.counters["p99"] = at(0.99);
        state_.counters["max"] = samples_.back() / FRAME_BUDGET_SECONDS;
    }
    // Runs the measured part of one iteration; whatever the iteration does outside it is not counted.
    template <class F>
    void time(F&& f) {
        auto start = std::chrono::steady_clock::now();
        f();
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        samples_.push_back(s);
        state_.SetIterationTime(s);
    }

private:
    benchmark::State& state_;
    std::vector<double> samples_;
};

}  // namespace bench
