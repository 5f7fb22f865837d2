// The client search window at a full client base (32767 cards with every field in use), offscreen: reading the base
// and filling the table (F5), filling it with every row when a search is cleared, a keystroke, a keystroke while the
// table is sorted by name, and sorting by name from a header click; each time until the table's first screen of rows
// is drawn. Beside each, in turns within one benchmark, a floor doing the least the operation cannot avoid without
// running any of its code: reading the file's bytes, copying the row list, one memchr pass over the searched bytes,
// sorting the names kept as plain byte strings, and drawing the first screen's texts onto an image of the table's
// size with a bare QPainter. The median of those pairs' ratios is the reported ratio.
#include "windows/appearance.h"
#include "windows/client_search.h"

#include "bench/repeated_runs.h"
#include "records/client_base.h"
#include "records/file_replacement.h"
#include "records/file_system.h"
#include "samples/sample_files.h"
#include "samples/scratch_folder.h"
#include "tools/client_search.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::repeated::median;

constexpr std::int64_t kClients = records::kMaxClients;
constexpr int kName = 1; // the table's name column

std::string base_bytes() {
    return samples::members_client_base_bytes(kClients, 11);
}

// The events a change leaves: the window's repaint into its (offscreen) backing store.
void settle() {
    QCoreApplication::processEvents();
}

struct Fixture {
    samples::ScratchFolder scratch{"search-model-bench"};
    tools::ClientIndex index; // the floors' own copy of the cards
    std::unique_ptr<windows::ClientSearch> window;
    QTableView* table = nullptr;
    QLineEdit* query = nullptr;
    char absent = 0; // a byte the searched bytes do not hold, so that memchr reads them all

    Fixture() {
        records::replace_file(scratch.folder(), records::kClientBasePath, base_bytes());
        index = tools::ClientIndex::build(records::ClientBase::open(scratch.folder()));
        std::array<bool, 256> seen{};
        for (const char c : index.search_bytes()) {
            seen[static_cast<unsigned char>(c)] = true;
        }
        absent = static_cast<char>(std::find(seen.begin() + 1, seen.end(), false) - seen.begin());
        window = std::make_unique<windows::ClientSearch>(scratch.folder(), "bench", QDate(2026, 12, 22));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        settle();
        table = window->findChild<QTableView*>("SearchTable");
        query = window->findChild<QLineEdit*>("SearchText");
    }

    // The window's own repaint, as the event loop makes it after a change: the table's first screen, the count.
    void show_first_screen() { settle(); }

    // The floor of drawing: the first screen's cells of the given rows as plain texts with a bare painter.
    void draw_floor(const std::vector<std::int32_t>& rows) const {
        QImage image(table->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(table->font());
        const int height = table->verticalHeader()->defaultSectionSize();
        const int shown = std::min<int>(static_cast<int>(rows.size()), table->viewport()->height() / height + 1);
        const QHeaderView* header = table->horizontalHeader();
        for (int r = 0; r < shown; ++r) {
            const std::int32_t row = rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < header->count(); ++c) {
                const auto bytes = c == 0   ? std::string_view()
                                   : c == 7 ? index.package(row)
                                            : index.text(row, records::kCardFields[static_cast<std::size_t>(c - 1)]);
                painter.drawText(QRect(header->sectionPosition(c), r * height, header->sectionSize(c), height),
                                 Qt::AlignLeft | Qt::AlignVCenter,
                                 c == 0 ? QString::number(index.level(row))
                                        : QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
            }
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }

    void scan_floor() const {
        const auto bytes = index.search_bytes();
        benchmark::DoNotOptimize(std::memchr(bytes.data(), absent, bytes.size()));
    }

    void sort_floor(std::vector<std::string_view> names) const {
        std::stable_sort(names.begin(), names.end());
        benchmark::DoNotOptimize(names.data());
    }

    std::vector<std::string_view> names_of(const std::vector<std::int32_t>& rows) const {
        std::vector<std::string_view> names;
        names.reserve(rows.size());
        for (const std::int32_t row : rows) {
            names.push_back(index.text(row, records::Field::Name));
        }
        return names;
    }

    void sort_by_name(bool on) { table->horizontalHeader()->setSortIndicator(on ? kName : -1, Qt::AscendingOrder); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// prepare (not timed), then the operation, then its floor, in turns; the medians and the median ratio.
void paired(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& operation,
            const std::function<void()>& floor) {
    std::vector<double> runs;
    std::vector<double> floors;
    std::vector<double> ratios;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        operation();
        const auto t1 = std::chrono::steady_clock::now();
        floor();
        const auto t2 = std::chrono::steady_clock::now();
        runs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        floors.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        ratios.push_back(runs.back() / floors.back());
    }
    state.counters["run_ms"] = median(runs);
    state.counters["floor_ms"] = median(floors);
    state.counters["ratio"] = median(ratios);
    state.counters["rows"] = fixture().table->model()->rowCount();
}

void read_and_fill(benchmark::State& state) {
    auto& f = fixture();
    f.sort_by_name(false);
    f.query->clear();
    std::vector<std::int32_t> all(static_cast<std::size_t>(f.index.size()));
    std::iota(all.begin(), all.end(), 0);
    paired(
        state, [] {},
        [&] {
            f.window->refresh();
            f.show_first_screen();
        },
        [&] {
            const auto file =
                records::File::open(f.scratch.folder(), records::kClientBasePath, records::OpenMode::ReadOnly);
            std::string bytes(file.size(), '\0');
            benchmark::DoNotOptimize(file.read_at(0, bytes.data(), bytes.size()));
            f.draw_floor(all);
        });
}

void fill_every_row(benchmark::State& state) {
    auto& f = fixture();
    f.sort_by_name(false);
    std::vector<std::int32_t> all(static_cast<std::size_t>(f.index.size()));
    std::iota(all.begin(), all.end(), 0);
    paired(
        state,
        [&] {
            f.query->setText("qzxjw");
            settle();
        },
        [&] {
            f.query->clear();
            f.show_first_screen();
        },
        [&] {
            std::vector<std::int32_t> copy(all);
            benchmark::DoNotOptimize(copy.data());
            f.draw_floor(copy);
        });
}

void keystroke(benchmark::State& state, const char* before, const char* after, bool sorted) {
    auto& f = fixture();
    f.sort_by_name(sorted);
    auto kept = f.index.filter(after);
    if (sorted) {
        f.index.sort(kept, tools::Column::Name);
    }
    const auto kept_names = f.names_of(kept);
    paired(
        state,
        [&] {
            f.query->setText(before);
            settle();
        },
        [&] {
            f.query->setText(after);
            f.show_first_screen();
        },
        [&] {
            f.scan_floor();
            if (sorted) {
                f.sort_floor(kept_names);
            }
            f.draw_floor(kept);
        });
    f.sort_by_name(false);
}

void sort_by_name(benchmark::State& state) {
    auto& f = fixture();
    f.query->clear();
    f.sort_by_name(false);
    settle();
    std::vector<std::int32_t> sorted(static_cast<std::size_t>(f.index.size()));
    std::iota(sorted.begin(), sorted.end(), 0);
    f.index.sort(sorted, tools::Column::Name);
    const auto names = f.names_of(sorted);
    paired(
        state,
        [&] {
            // A base read afresh, whose index has made no order yet: the click is its first sort by name.
            f.sort_by_name(false);
            f.window->refresh();
            settle();
        },
        [&] {
            f.sort_by_name(true);
            f.show_first_screen();
        },
        [&] {
            f.sort_floor(names);
            f.draw_floor(sorted);
        });
    f.sort_by_name(false);
}

struct Row {
    const char* label;
    const char* run;
};

const Row kRows[] = {
    {"F5: read the base, fill, first screen", "read and fill"},
    {"search cleared: every row, first screen", "fill every row"},
    {"keystroke \"a\" (from nothing)", "keystroke a"},
    {"keystroke \"ivano\" (from \"ivan\")", "keystroke ivano"},
    {"keystroke \"a\", sorted by name", "keystroke a sorted"},
    {"keystroke \"ivano\", sorted by name", "keystroke ivano sorted"},
    {"first sort by name (header click)", "sort by name"},
};

class Medians : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::map<std::string, double>> counters;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.aggregate_name != "median") {
                continue;
            }
            for (const auto& [name, counter] : run.counters) {
                counters[run.run_name.function_name][name] = counter.value;
            }
        }
    }
};

void report(const Medians& m) {
    std::printf("\nClient search window at %lld clients, offscreen (median of 7 repetitions):\n",
                static_cast<long long>(kClients));
    std::printf("%-44s %10s %10s %8s %7s  %s\n", "operation", "median ms", "floor ms", "ratio", "rows", "target");
    for (const auto& row : kRows) {
        const auto found = m.counters.find(row.run);
        if (found == m.counters.end()) {
            continue;
        }
        const auto& c = found->second;
        const double ms = c.at("run_ms");
        std::printf("%-44s %10.3f %10.3f %8.2f %7.0f  %s\n", row.label, ms, c.at("floor_ms"), c.at("ratio"),
                    c.at("rows"), ms < 16.0 ? "< 16 ms: met" : "< 16 ms: MISSED");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    windows::apply_program_look();
    const auto add = [](const std::string& name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    add("read and fill", read_and_fill);
    add("fill every row", fill_every_row);
    add("keystroke a", [](benchmark::State& s) { keystroke(s, "", "a", false); });
    add("keystroke ivano", [](benchmark::State& s) { keystroke(s, "ivan", "ivano", false); });
    add("keystroke a sorted", [](benchmark::State& s) { keystroke(s, "", "a", true); });
    add("keystroke ivano sorted", [](benchmark::State& s) { keystroke(s, "ivan", "ivano", true); });
    add("sort by name", sort_by_name);

    Medians medians;
    bench::repeated::run_seven_times(argc, argv, medians);
    report(medians);
    benchmark::Shutdown();
    fixture().window.reset();
    return 0;
}
