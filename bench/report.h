// One table of the benchmark run: each operation's median, its floor and their ratio against the target.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Row {
    std::string label;
    std::string benchmark;
    std::string floor; // empty: no floor, only the 16 ms frame
    double target_ratio;
    std::string paired = {}; // a benchmark that measured the ratio itself, run and floor in turns
};

void register_operations();
const std::vector<Row>& table_rows();
const std::vector<Row>& growth_rows();

} // namespace bench
