// The program's file operations at the formats' limits, each against a floor of bare system calls on the same files.
#include "bench/fixtures.h"
#include "bench/paired.h"
#include "bench/raw_floors.h"
#include "bench/rows.h"

#include "catalogue/catalogue.h"
#include "records/client_base.h"
#include "records/level_file.h"
#include "samples/sample_files.h"
#include "tools/balance.h"
#include "tools/client_queries.h"
#include "workflow/ordering.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

namespace {

constexpr long long kFullBase = records::kMaxClients;
// The scans' block, so that the floor reads in the same pieces.
constexpr std::size_t kBlock = records::kScanBlockBytes;

std::filesystem::path base_path(const samples::ScratchFolder& w) {
    return w.native(records::kClientBasePath);
}

std::function<void()> evicting(const std::filesystem::path& path, bool cold) {
    if (!cold) {
        return {};
    }
    return [path] { evict(path); };
}

// The check a registration makes first: open the base and look for the typed name in every record. Warm, it also
// times a bare check of the same rule (the stored name, trimmed of spaces, equals the typed one), written with a
// look at the first character before the rest: what the comparison costs when it is cheap.
void duplicate_scan(benchmark::State& state, long long clients, bool cold) {
    const auto& w = workspace(0, clients, 0);
    const auto path = base_path(w);
    const AlignedBlock block(kBlock);
    const std::string typed = "nobody of that name";
    Parts parts;
    const auto bare_check = [&] {
        const RawFile raw(path);
        bool taken = false;
        std::uint64_t offset = 0;
        for (ssize_t n = 0; !taken; offset += static_cast<std::uint64_t>(n)) {
            n = ::pread(raw.descriptor(), block.data(), block.size(), static_cast<off_t>(offset));
            for (ssize_t at = 0; n > 0 && at + 176 <= n && !taken; at += 176) {
                const char* name = block.data() + at + 24;
                std::size_t first = 0;
                while (first < 20 && name[first] == ' ') {
                    ++first;
                }
                if (first + typed.size() > 20 || name[first] != typed[0] ||
                    std::memcmp(name + first, typed.data(), typed.size()) != 0) {
                    continue;
                }
                taken = std::all_of(name + first + typed.size(), name + 20, [](char c) { return c == ' '; });
            }
            if (n < static_cast<ssize_t>(block.size())) {
                break;
            }
        }
        benchmark::DoNotOptimize(taken);
    };
    const auto read = timed([&] { benchmark::DoNotOptimize(read_file(path, block)); }, evicting(path, cold));
    run_paired(state,
               timed(
                   [&] {
                       const auto base = records::ClientBase::open(w.folder());
                       benchmark::DoNotOptimize(workflow::name_taken(base, records::StoredText(typed)));
                   },
                   evicting(path, cold)),
               [&] {
                   const double floor = read();
                   if (!cold) {
                       parts.add("bare open, read and check of every name, first character first", timed(bare_check)());
                   }
                   return floor;
               });
    parts.report(state);
}

// The browser's list of every level, through the handle it keeps open. Warm, it also times the bare read with
// each record's 20 name bytes copied into a fresh list, as the list must hand them out: the share of the list's
// ratio that is its output.
void list_all(benchmark::State& state, long long clients, bool cold) {
    const auto& w = workspace(0, clients, 0);
    const auto path = base_path(w);
    const auto base = records::ClientBase::open(w.folder());
    const RawFile raw(path);
    const AlignedBlock block(kBlock);
    Parts parts;
    const auto bare_list = [&] {
        std::vector<std::array<char, 20>> names(static_cast<std::size_t>(clients));
        std::uint64_t offset = 0;
        std::size_t next = 0;
        for (;;) {
            const ssize_t n = ::pread(raw.descriptor(), block.data(), block.size(), static_cast<off_t>(offset));
            for (ssize_t at = 0; n > 0 && at + 176 <= n && next < names.size(); at += 176) {
                std::memcpy(names[next++].data(), block.data() + at + 24, 20);
            }
            if (n < static_cast<ssize_t>(block.size())) {
                break;
            }
            offset += static_cast<std::uint64_t>(n);
        }
        benchmark::DoNotOptimize(names.data());
    };
    const auto read = timed([&] { benchmark::DoNotOptimize(read_all(raw.descriptor(), block)); }, evicting(path, cold));
    run_paired(state,
               timed([&] { benchmark::DoNotOptimize(tools::list_names(base, tools::kAllLevels).value); },
                     evicting(path, cold)),
               [&] {
                   const double floor = read();
                   if (!cold) {
                       parts.add("bare read with the names copied into a fresh list", timed(bare_list)());
                   }
                   return floor;
               });
    parts.report(state);
}

// The browser's details of a name held by the first record only: the lookup from the end reads the whole base.
// The line under the row gives the bare read in the same order, which cold gets no read-ahead from the system.
void detail(benchmark::State& state, bool cold) {
    const auto& w = workspace(0, kFullBase, 0);
    const auto path = base_path(w);
    const auto base = records::ClientBase::open(w.folder());
    const records::StoredText name(std::string_view(samples::sample_client(0).card.bytes.data(), 20));
    if (!tools::find_details(base, name).value) {
        state.SkipWithError("the first client's name is not found");
        return;
    }
    const RawFile raw(path);
    const AlignedBlock block(kBlock);
    // For the line under the row: the bare read in the lookup's order, the last block first.
    const auto size = std::filesystem::file_size(path);
    const auto read_backward = [&] {
        std::uint64_t total = 0;
        for (std::uint64_t at = (size - 1) / block.size() * block.size();; at -= block.size()) {
            total += static_cast<std::uint64_t>(
                std::max<ssize_t>(0, ::pread(raw.descriptor(), block.data(), block.size(), static_cast<off_t>(at))));
            if (at == 0) {
                break;
            }
        }
        benchmark::DoNotOptimize(total);
    };
    Parts parts;
    const auto read = timed([&] { benchmark::DoNotOptimize(read_all(raw.descriptor(), block)); }, evicting(path, cold));
    run_paired(
        state, timed([&] { benchmark::DoNotOptimize(tools::find_details(base, name).value); }, evicting(path, cold)),
        [&] {
            const double floor = read();
            parts.add("bare read of the same blocks, the last first", timed(read_backward, evicting(path, cold))());
            return floor;
        });
    parts.report(state);
}

void registration(benchmark::State& state) {
    const auto& w = workspace(1, kFullBase - 1, 999);
    const auto path = base_path(w);
    const auto length = std::filesystem::file_size(path);
    const auto package_native = w.native(records::package_path(1, 1000));
    const RegistrationFiles files{path, w.native(records::level_file_path(1)), package_native,
                                  w.native(records::kClientsFolder)};
    workflow::Session session;
    session.working_level = 1;
    const AlignedBlock block(kBlock);
    // Both passes leave a package and a record behind; each starts from the same files, synced.
    const auto undo = [&] {
        std::filesystem::remove(package_native);
        std::filesystem::resize_file(path, length);
        sync_path(path);
        sync_path(w.native(records::kClientsFolder));
    };
    // Two ways of finding the free package number, for the line under the row: a stat per name until one is
    // missing, or one listing of clients.
    Parts parts;
    std::vector<std::filesystem::path> packages;
    for (int m = 1; m <= 1000; ++m) {
        packages.push_back(w.native(records::package_path(1, m)));
    }
    const auto stat_packages = [&] {
        std::size_t found = 0;
        for (const auto& package : packages) {
            found += stat_file(package) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    };
    bool failed = false;
    run_paired(state,
               timed(
                   [&] {
                       const auto outcome =
                           workflow::register_client(w.folder(), session, {records::StoredText("fresh client")});
                       failed = failed || !outcome.succeeded() || !std::filesystem::exists(package_native);
                   },
                   undo),
               [&] {
                   const double floor = timed([&] { registration_floor(files, block); }, undo)();
                   parts.add("bare stats of the 999 packages and the free name", timed(stat_packages)());
                   parts.add("bare listing of clients", timed([&] { count_entries(files.clients); })());
                   // A registration's intent record holds the package and the record: about 2.6 KB.
                   parts.add("bare intent record",
                             timed([&] { intent_floor(files.clients / "~floor.intent", files.clients, 2634); })());
                   return floor;
               });
    undo();
    parts.report(state);
    if (failed) {
        state.SkipWithError("a registration did not succeed");
    }
}

// An order that replaces the order file of the order before it; the level file's stamp is put back between passes.
void order(benchmark::State& state) {
    const auto& w = workspace(1, 0, 0);
    const std::string fresh = w.read("keys/key1.lvk");
    const OrderFiles files{w.native(records::level_file_path(1)), w.native("level2.txt"), w.native("~floor-order.tmp"),
                           w.native("")};
    const auto undo = [&] {
        w.write("keys/key1.lvk", fresh);
        sync_path(files.level_file);
    };
    // Every pass but the first replaces an order file: one order, untimed, lays down the first and its text.
    (void)workflow::order_next_level(w.folder(), 1, 46378);
    undo();
    const std::string order_text = w.read("level2.txt");
    Parts parts; // the order's own intent record, which the floor does not write, for the line under the row
    bool failed = false;
    std::string failure;
    run_paired(state,
               timed(
                   [&] {
                       const auto outcome = workflow::order_next_level(w.folder(), 1, 46378);
                       if (!outcome.succeeded() && !failed) {
                           failed = true;
                           failure = outcome.message ? catalogue::text(*outcome.message, catalogue::Language::Russian)
                                                     : "an order did not succeed";
                       }
                   },
                   undo),
               [&] {
                   const double floor = timed([&] { order_floor(files, order_text); }, undo)();
                   parts.add("bare intent record: create+write+fsync, fsync of the folder, removal", timed([&] {
                                 intent_floor(w.native("~floor.intent"), files.folder, order_text.size() + 256);
                             })());
                   return floor;
               });
    undo();
    parts.report(state);
    if (failed) {
        state.SkipWithError(failure.c_str());
    }
}

void balance(benchmark::State& state) {
    const auto& w = workspace(7, 0, 999);
    const auto clients = w.native(records::kClientsFolder);
    std::vector<std::filesystem::path> level_files;
    for (int n = 1; n <= 7; ++n) {
        level_files.push_back(w.native(records::level_file_path(n)));
    }
    run_paired(state, timed([&] { benchmark::DoNotOptimize(tools::compute_balance(w.folder())); }), timed([&] {
                   std::size_t found = count_entries(clients);
                   for (const auto& file : level_files) {
                       found += stat_file(file) ? 1 : 0;
                   }
                   benchmark::DoNotOptimize(found);
               }));
}

void startup(benchmark::State& state) {
    const auto& w = workspace(7, 0, 0);
    std::vector<std::filesystem::path> level_files;
    for (int n = 1; n <= 7; ++n) {
        level_files.push_back(w.native(records::level_file_path(n)));
    }
    const auto keys = w.native(records::kKeysFolder);
    const auto clients = w.native(records::kClientsFolder);
    const AlignedBlock block(4096);
    run_paired(state, timed([&] {
                   workflow::Session session;
                   benchmark::DoNotOptimize(workflow::create_folders(w.folder()));
                   benchmark::DoNotOptimize(workflow::startup_scan(w.folder(), session));
                   benchmark::DoNotOptimize(workflow::refresh(w.folder(), session));
               }),
               timed([&] {
                   std::size_t found = (stat_file(keys) ? 1 : 0) + (stat_file(clients) ? 1 : 0);
                   for (const auto& file : level_files) {
                       found += read_file(file, block);
                   }
                   benchmark::DoNotOptimize(found);
               }));
}

} // namespace

void register_operations() {
    const std::string full = std::to_string(kFullBase);
    const std::string read_kept = "read of the base in 88-page blocks into one reused page-aligned block";
    const std::string open_read = "open, " + read_kept + ", close";
    for (const bool cold : {false, true}) {
        const std::string cache = cold ? "cold" : "warm";
        const std::string evicted = cold ? "; the file evicted before each pass" : "";
        add_row(
            {.label = "duplicate scan, " + full + " records, " + cache,
             .floor_does = open_read + evicted,
             .ratio_target = 1.2,
             .cache = cache},
            [cold](benchmark::State& s) { duplicate_scan(s, kFullBase, cold); }, cold ? 25 : 300);
        add_row(
            {.label = "all-levels list, " + full + " records, " + cache,
             .floor_does = read_kept + " through a kept handle" + evicted,
             .ratio_target = 1.15,
             .cache = cache},
            [cold](benchmark::State& s) { list_all(s, kFullBase, cold); }, cold ? 25 : 300);
        add_row(
            {.label = "detail lookup, " + full + " records, " + cache,
             .floor_does = read_kept + " through a kept handle (the name is in record 1 only)" + evicted,
             .ratio_target = 1.15,
             .cache = cache},
            [cold](benchmark::State& s) { detail(s, cold); }, cold ? 25 : 300);
    }
    add_row({.label = "balance, 999 packages at 7 levels",
             .floor_does = "one bare listing of clients (6993 names), one stat per level file",
             .ratio_target = 1.3},
            balance, 150);
    add_row({.label = "registration, 32766 records, 999 packages",
             .floor_does = "read of the base, 4 level records, create+write+fsync of the package, append+fsync, "
                           "fsync of clients",
             .ratio_target = 1.3,
             .value_target = 16},
            registration, 60);
    add_row({.label = "order, replacing the order file before it",
             .floor_does = "read of level records 3-7, create+write+fsync of the new order file, rename over the "
                           "old one, fsync of the folder, write+fsync of the stamp",
             .ratio_target = 1.5,
             .value_target = 16},
            order, 60);
    add_row({.label = "start-up scan + refresh, 7 levels",
             .floor_does = "stat of keys and clients, open+read+close of each level file",
             .value_target = 16},
            startup, 300);

    for (const long long clients : {1024LL, 8192LL, kFullBase}) {
        const auto size = std::to_string(clients);
        add_row(
            {.label = "duplicate scan, " + size, .floor_does = open_read, .growth = true},
            [clients](benchmark::State& s) { duplicate_scan(s, clients, false); }, 300);
        add_row(
            {.label = "all-levels list, " + size, .floor_does = read_kept + " through a kept handle", .growth = true},
            [clients](benchmark::State& s) { list_all(s, clients, false); }, 300);
    }
}

} // namespace bench
