// Measuring an operation against its floor in turns: one pair per benchmark iteration, the order swapped from pair
// to pair, so that both see the same state of a shared machine; the row's figures are the medians of the pairs.
#pragma once

#include <benchmark/benchmark.h>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// One pass: its figure (milliseconds for a timed pass, or what else the row measures).
using Measure = std::function<double()>;

// A pass that runs prepare untimed (evicting a file, undoing the previous pass) and then times work, in ms.
Measure timed(std::function<void()> work, std::function<void()> prepare = {});

// Runs operation and floor once each per iteration and reports the counters "value" and "floor" (the medians of
// their figures) and "ratio" (the median of the per-pair ratios). The iteration's manual time is the operation's.
void run_paired(benchmark::State& state, const Measure& operation, const Measure& floor);

// A row whose one pass gives both figures, the operation's and the floor's, as a pair.
void run_pairs_of(benchmark::State& state, const std::function<std::pair<double, double>()>& pass);

// A row without a floor of its own: the median of the operation's figures as "value".
void run_alone(benchmark::State& state, const Measure& operation);

double median(std::vector<double> values);

// Where a row's figure goes, part by part, or a figure that explains the row: the median of each, as a counter
// the table prints under the row.
class Parts {
public:
    void add(const std::string& name, double value);
    void report(benchmark::State& state) const;

private:
    std::vector<std::pair<std::string, std::vector<double>>> parts_;
};

} // namespace bench
