// The rows measured in fresh processes: the first scan of a process against its later ones, the program's start-up
// against a minimal Qt Widgets program that shows one window of the main window's size, and their peak memory.
#include "bench/child_process.h"
#include "bench/fixtures.h"
#include "bench/paired.h"
#include "bench/raw_floors.h"
#include "bench/rows.h"

#include "records/client_base.h"
#include "workflow/registration.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

std::string self_program;

constexpr int kLaterPasses = 7;

// The start-up rows run in a folder at the formats' limits: seven levels held, a full base, 999 packages a level.
const samples::ScratchFolder& limits() {
    return workspace(7, records::kMaxClients, 999);
}

// A row whose passes start programs: a failure to start or a bad ending skips the row with the reason.
template <class Body> void guarded(benchmark::State& state, Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

ChildRun fresh_process(const char* mode) {
    return run_child(self_program, {mode}, workspace(0, records::kMaxClients, 0).folder().native(""));
}

// The first scan of a fresh process against the first bare read of a fresh process: both pay for a block of
// fresh pages and for caches that other processes have filled since.
void first_scan(benchmark::State& state) {
    guarded(state, [&] {
        run_paired(
            state, [&] { return figure(fresh_process("--first-scan"), "first_ms"); },
            [&] { return figure(fresh_process("--first-read"), "first_ms"); });
    });
}

// The first pass of a fresh process against the next ones in it, for the scan or for the bare read.
void first_against_later(benchmark::State& state, const char* mode) {
    guarded(state, [&] {
        run_pairs_of(state, [&] {
            const auto run = fresh_process(mode);
            return std::pair{figure(run, "first_ms"), figure(run, "later_ms")};
        });
    });
}

double shown_ms(const ChildRun& run) {
    return (figure(run, "shown_ns") - static_cast<double>(run.started_ns)) / 1e6;
}

void startup(benchmark::State& state) {
    const auto folder = limits().folder().native("");
    Parts parts;
    // Each step's figure and what the table calls it.
    using Steps = std::initializer_list<std::pair<const char*, const char*>>;
    const auto steps = [&](const ChildRun& run, const std::string& who, Steps names) {
        parts.add(who + " to main()", (figure(run, "main_ns") - static_cast<double>(run.started_ns)) / 1e6);
        for (const auto& [name, label] : names) {
            parts.add(who + " " + label, figure(run, name));
        }
    };
    guarded(state, [&] {
        run_paired(
            state,
            [&] {
                const auto run = run_child(LADDERWISE_STARTUP_PROBE, {}, folder);
                steps(run, "program",
                      {{"qapp_ms", "QApplication"},
                       {"look_ms", "style, look, icon"},
                       {"build_ms", "main window built"},
                       {"load_ms", "load (splash, folders, scan, refresh)"},
                       {"paint_ms", "first paint"}});
                return shown_ms(run);
            },
            [&] {
                const auto run = run_child(LADDERWISE_MINIMAL_WINDOW, {}, folder);
                steps(run, "minimal", {{"qapp_ms", "QApplication"}, {"paint_ms", "first paint"}});
                return shown_ms(run);
            });
    });
    parts.report(state);
}

void memory(benchmark::State& state) {
    const auto folder = limits().folder().native("");
    Parts parts;
    guarded(state, [&] {
        run_paired(
            state,
            [&] {
                const auto run = run_child(LADDERWISE_STARTUP_PROBE, {"--all-windows"}, folder);
                double before = 0;
                for (const auto& [name, label] : {std::pair{"main", "main window"},
                                                  {"browser", "+ browser, all listed, list open"},
                                                  {"tools", "+ balance, calculator, own contacts"},
                                                  {"statistics", "+ statistics"},
                                                  {"chart", "+ balance chart"},
                                                  {"network", "+ network"}}) {
                    const double now = figure(run, std::string("peak_") + name + "_kb") / 1024;
                    parts.add(label, now - before);
                    before = now;
                }
                parts.add("main window's mapped files", figure(run, "file_main_kb") / 1024);
                parts.add("main window's own memory", figure(run, "anon_main_kb") / 1024);
                return figure(run, "peak_kb") / 1024;
            },
            [&] {
                const auto run = run_child(LADDERWISE_MINIMAL_WINDOW, {}, folder);
                parts.add("minimal's mapped files", figure(run, "file_kb") / 1024);
                parts.add("minimal's own memory", figure(run, "anon_kb") / 1024);
                return figure(run, "peak_kb") / 1024;
            });
    });
    parts.report(state);
}

} // namespace

// This program started with --first-scan or --first-read in a base's folder: the duplicate-name scan as a
// registration makes it, or the bare read of the same bytes, first in this fresh process, then again.
int first_pass_child(bool scan) {
    const records::Folder folder(std::filesystem::current_path());
    const auto path = folder.native(records::kClientBasePath);
    std::unique_ptr<AlignedBlock> block;
    const auto pass_ms = [&] {
        const auto start = std::chrono::steady_clock::now();
        if (scan) {
            const auto base = records::ClientBase::open(folder);
            benchmark::DoNotOptimize(workflow::name_taken(base, records::StoredText("nobody of that name")));
        } else {
            if (!block) {
                block = std::make_unique<AlignedBlock>(records::kScanBlockBytes);
            }
            benchmark::DoNotOptimize(read_file(path, *block));
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const double first = pass_ms();
    std::vector<double> later;
    for (int i = 0; i < kLaterPasses; ++i) {
        later.push_back(pass_ms());
    }
    std::printf("first_ms %.6f\nlater_ms %.6f\n", first, median(later));
    return 0;
}

void register_processes(const char* self) {
    self_program = self;
    add_row({.label = "first scan in a fresh process, 32767 records",
             .floor_does = "first bare read in a fresh process, into a fresh page-aligned block",
             .ratio_target = 1.2},
            first_scan, 21);
    add_row(
        {.label = "first scan against the next 7 in its process",
         .floor_does = "median of the next 7 scans in the same process",
         .ratio_target = 1.2},
        [](benchmark::State& s) { first_against_later(s, "--first-scan"); }, 21);
    add_row(
        {.label = "first bare read against the next 7 in its process",
         .floor_does = "median of the next 7 bare reads in the same process (the machine's own share)"},
        [](benchmark::State& s) { first_against_later(s, "--first-read"); }, 21);
    add_row({.label = "start-up to the main window drawn",
             .floor_does = "minimal Qt Widgets program drawing one 660x600 window, started the same way",
             .ratio_target = 1.3,
             .cache = "-"},
            startup, 21);
    add_row({.label = "peak memory, all windows open, all 32767 listed",
             .floor_does = "peak memory of that minimal program",
             .ratio_target = 1.5,
             .cache = "-",
             .unit = "MiB"},
            memory, 5);
}

} // namespace bench
