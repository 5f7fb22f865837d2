// The rows of the one table scripts/bench prints: each a benchmark that measures an operation against its floor
// (bench/paired.h) and says what the floor does, which page-cache state it ran in, and the targets it is held to.
#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Row {
    std::string label;          // also the benchmark's name
    std::string floor_does;     // in a few words; empty for a row without a floor
    double ratio_target = 0;    // the ratio to the floor must not exceed it; 0: none
    double value_target = 0;    // the value must not exceed it, in the row's unit; 0: none
    std::string cache = "warm"; // the page cache's state for the files read: warm, cold, or "-"
    std::string unit = "ms";    // of the value and the floor
    bool growth = false;        // a row of the growth table instead of the main one
};

// Registers a row; its benchmark runs `pairs` iterations.
void add_row(Row row, std::function<void(benchmark::State&)> run, int pairs);
const std::vector<Row>& rows();

// Each file of rows registers its own.
void register_operations();
void register_imports();
void register_draws();
void register_windows();
void register_processes(const char* self);

} // namespace bench
