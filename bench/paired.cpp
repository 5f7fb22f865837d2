/*
 * Times operations against floors and hands the medians to the benchmark library as counters.
 * timed turns work into a callable that returns milliseconds; the run functions call such measures
 * in each iteration, collect the results and set their counters after the loop. Parts gathers
 * extra timings across passes and reports a median for each.
 */
#include "bench/paired.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Takes a copy because nth_element reorders it. For 4, 1, 3, 2 the element at index 2 becomes 3,
// the largest before it is 2, and the result is 2.5; an empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    if (values.size() % 2 == 1) {
        return *mid;
    }
    return (*mid + *std::max_element(values.begin(), mid)) / 2.0;
}

void Parts::add(const std::string& name, double value) {
    auto it = std::find_if(parts_.begin(), parts_.end(), [&](const auto& p) { return p.first == name; });
    if (it == parts_.end()) {
        parts_.emplace_back(name, std::vector<double>{});
        it = parts_.end() - 1;
    }
    it->second.push_back(value);
}

void Parts::report(benchmark::State& state) const {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        // Counters come back sorted by name: two digits keep the parts in their order.
        const std::string index = std::to_string(i);
        state.counters["part " + std::string(index.size() < 2 ? "0" : "") + index + " " + parts_[i].first] =
            median(parts_[i].second);
    }
}

Measure timed(std::function<void()> work, std::function<void()> prepare) {
    return [work = std::move(work), prepare = std::move(prepare)] {
        // Runs before the clock starts, so evicting or restoring files is not counted; an empty
        // function means nothing to prepare.
        if (prepare) {
            prepare();
        }
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
}

void run_paired(benchmark::State& state, const Measure& operation, const Measure& floor) {
    std::vector<double> values;
    std::vector<double> floors;
    std::vector<double> ratios;
    bool floor_first = false;
    for (auto _ : state) {
        double value = 0;
        double base = 0;
        if (floor_first) {
            base = floor();
            value = operation();
        } else {
            value = operation();
            base = floor();
        }
        floor_first = !floor_first;
        values.push_back(value);
        floors.push_back(base);
        // Each pair gives its own ratio: for the pairs 2/1, 9/3 and 4/4 the median ratio is 2,
        // while dividing the medians would give 4/3.
        ratios.push_back(base > 0 ? value / base : 0.0);
        state.SetIterationTime(value / 1000.0);
    }
    state.counters["value"] = median(values);
    state.counters["floor"] = median(floors);
    state.counters["ratio"] = median(ratios);
}

// One call of pass returns both times, operation first, so the order in which the two sides run is
// up to pass.
void run_pairs_of(benchmark::State& state, const std::function<std::pair<double, double>()>& pass) {
    std::vector<double> values;
    std::vector<double> floors;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto [value, base] = pass();
        values.push_back(value);
        floors.push_back(base);
        ratios.push_back(base > 0 ? value / base : 0.0);
        state.SetIterationTime(value / 1000.0);
    }
    state.counters["value"] = median(values);
    state.counters["floor"] = median(floors);
    state.counters["ratio"] = median(ratios);
}

// Sets no floor counter, so the table shows "-" for floor and ratio.
void run_alone(benchmark::State& state, const Measure& operation) {
    std::vector<double> values;
    for (auto _ : state) {
        const double value = operation();
        values.push_back(value);
        state.SetIterationTime(value / 1000.0);
    }
    state.counters["value"] = median(values);
}

} // namespace bench
