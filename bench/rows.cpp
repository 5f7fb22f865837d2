/*
 * Keeps the list of rows in a function's static, built on first use, and registers a benchmark
 * under each row's label.
 */
#include "bench/rows.h"

namespace bench {

namespace {
std::vector<Row>& registered() {
    static std::vector<Row> all;
    return all;
}
} // namespace

void add_row(Row row, std::function<void(benchmark::State&)> run, int pairs) {
    benchmark::RegisterBenchmark(row.label.c_str(), [run = std::move(run)](benchmark::State& s) { run(s); })
        ->Iterations(pairs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // Moved last, because the registration above still reads row.label.
    registered().push_back(std::move(row));
}

const std::vector<Row>& rows() {
    return registered();
}

} // namespace bench
