/*
 * Supplies operations that write to a working folder, runs them from prepared folders, and judges
 * the folder that an interrupted run leaves once the next start has dealt with it. record_run
 * takes an operation through prepare and run and keeps the snapshots on both sides together with
 * the journal's steps. inconsistencies then compares a folder with those snapshots or, for an
 * import, with one that prefix_folder builds by importing fewer contacts. This rests on
 * repeatability: the same operation in a fresh folder must give the same bytes, so days are fixed
 * and contacts are derived from their index. In every run prepare must come before run or
 * run_prefix, on the same folder and session.
 */
#include "tests/workflow/crash_support.h"

#include "records/client_base.h"
#include "records/folder_lock.h"
#include "records/intent.h"
#include "records/level_file.h"
#include "workflow/import.h"
#include "workflow/ordering.h"
#include "workflow/own_contacts.h"
#include "workflow/recovery.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace crash_testing {

using namespace records;
using namespace testing_support;
using workflow::Session;

namespace {

// A fixed day instead of the clock's, so that an operation repeated in another folder is given the
// same input.
constexpr double kToday = 46378;

// Writes one level file for each number and scans them into the session. With same_card every file
// comes from the chain "m", so record 3 agrees from the start; without it each number has its own
// chain, which leaves a refresh something to bring into line.
void member_with_levels(TempFolder& t, Session& s, std::initializer_list<int> levels, bool same_card) {
    for (int n : levels) {
        t.write("keys/key" + std::to_string(n) + ".lvk",
                level_file_bytes(sample_chain(same_card ? "m" : std::to_string(n)), 9));
    }
    t.make_dirs("clients");
    // The scan has to follow the writes, since it can only find level files that are already
    // there.
    workflow::startup_scan(t.folder(), s);
}

void registered_clients(TempFolder& t, Session& s) {
    member_with_levels(t, s, {1, 2}, true);
    // Set after the scan, so that level 1 stands whatever the scan put there.
    s.working_level = 1;
    for (const char* name : {"c1", "c2"}) {
        workflow::register_client(t.folder(), s, texts({name, std::string(name) + "@example.org"}));
    }
}

// The contacts of an import, one in ten with a third e-mail that is left out.
std::vector<workflow::ImportContact> import_contacts(std::size_t count) {
    std::vector<workflow::ImportContact> contacts;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        workflow::ImportContact& c = contacts.emplace_back();
        c.texts = {"imported" + n, "i" + n + "@example.org", "", "", "", i % 3 == 0 ? "note " + n : ""};
        c.line = static_cast<std::int64_t>(i) + 2;
        if (i % 10 == 0) {
            c.left_out.push_back({Field::Email1, "third" + n + "@example.org"});
        }
    }
    return contacts;
}

// Imports the first count of total contacts. The count must not exceed the total, because resize
// would then add empty contacts instead of cutting the list.
void import_first(TempFolder& t, Session& s, std::size_t total, std::size_t count) {
    auto contacts = import_contacts(total);
    contacts.resize(count);
    const auto plan = workflow::plan_import(t.folder(), 1, contacts);
    workflow::run_import(t.folder(), s, plan);
}

// Counts whole records only: the division drops a part at the end, so two and a half records count
// as 2. A folder without a base counts as 0. The result is signed so that the difference of two
// counts may be negative.
std::int64_t base_records(const Snapshot& folder) {
    const auto base = folder.find("base.lvk");
    return base == folder.end() ? 0 : static_cast<std::int64_t>(base->second.size() / kClientRecord);
}

} // namespace

// The table is built at the first call and lives until the program ends, so references to its rows
// stay valid. Only the imports fill in run_prefix; for the others it is an empty function, and
// that is how the checks tell them apart.
const std::vector<Operation>& writing_operations() {
    static const std::vector<Operation> operations = {
        {"registration", registered_clients,
         [](TempFolder& t, Session& s) {
             workflow::register_client(t.folder(), s, texts({"c3", "c3@example.org", "", "", "", "x"}));
         }},
        {"registration into a new base",
         [](TempFolder& t, Session& s) {
             member_with_levels(t, s, {1}, true);
             s.working_level = 1;
         },
         [](TempFolder& t, Session& s) { workflow::register_client(t.folder(), s, texts({"first"})); }},
        {"order, first", [](TempFolder& t, Session& s) { member_with_levels(t, s, {1}, true); },
         [](TempFolder& t, Session&) { workflow::order_next_level(t.folder(), 1, kToday); }},
        {"order, replacing an old order file",
         [](TempFolder& t, Session& s) {
             member_with_levels(t, s, {1}, true);
             // The earlier order goes through the real function, so level2.txt and the count in
             // key1.lvk already agree. A file written by hand would leave the count at 0, which
             // inconsistencies reports as a disagreement.
             workflow::order_next_level(t.folder(), 1, kToday - workflow::kDaysBetweenOrders);
         },
         [](TempFolder& t, Session&) { workflow::order_next_level(t.folder(), 1, kToday); }},
        {"own contacts",
         [](TempFolder& t, Session& s) {
             // Level 3 is missing on purpose: the new contacts must reach level 4 as well, past
             // the gap, or record 3 would differ between the held files.
             member_with_levels(t, s, {1, 2, 4}, true);
         },
         [](TempFolder& t, Session& s) {
             workflow::save_own_contacts(t.folder(), s, texts({"new", "new@example.org", "", "", "", "x"}));
         }},
        {"start-up refresh",
         [](TempFolder& t, Session& s) {
             member_with_levels(t, s, {1, 2, 3}, false);
         },
         [](TempFolder& t, Session& s) { workflow::refresh(t.folder(), s); }},
        {"import of 100 contacts", registered_clients, [](TempFolder& t, Session& s) { import_first(t, s, 100, 100); },
         [](TempFolder& t, Session& s, std::size_t count) { import_first(t, s, 100, count); }},
        {"import into a new base",
         [](TempFolder& t, Session& s) {
             member_with_levels(t, s, {1}, true);
             s.working_level = 1;
         },
         [](TempFolder& t, Session& s) { import_first(t, s, 5, 5); },
         [](TempFolder& t, Session& s, std::size_t count) { import_first(t, s, 5, count); }},
    };
    return operations;
}

// The recovery runs before the scan, so that the session is filled from finished files, and the
// refresh comes last because it works from the scanned session. The session is dropped at the end;
// what remains is the state of the folder and the recovery's messages.
std::vector<messages::Message> start_up(const Folder& folder) {
    Session session;
    workflow::create_folders(folder);
    auto recovered = workflow::recover_folder(folder);
    workflow::startup_scan(folder, session);
    workflow::refresh(folder, session);
    return recovered.told;
}

Snapshot files_of(const TempFolder& t) {
    Snapshot files = t.snapshot();
    // Snapshots are compared whole, so a lock file present in just one of them would make equal
    // folders differ. Erasing a name that is absent does nothing.
    files.erase(kLockFileName);
    return files;
}

RecordedRun record_run(const Operation& operation) {
    RecordedRun run;
    TempFolder t;
    workflow::Session s;
    operation.prepare(t, s);
    run.before = files_of(t);
    {
        // The recording starts after the preparation and its snapshot, so the steps are the
        // operation's own. They are copied out before the block ends the recording.
        const records::journal::Recording recording;
        operation.run(t, s);
        run.steps = recording.steps();
    }
    run.done = files_of(t);
    run.root = t.folder().root();
    return run;
}

std::optional<Snapshot> prefix_folder(const Operation& operation, std::size_t count) {
    if (!operation.run_prefix) {
        return std::nullopt;
    }
    // Made once for each count: a table's points meet the same prefixes again and again.
    static std::map<std::pair<std::string, std::size_t>, Snapshot> made;
    // The name is part of the key, so two operations with a run_prefix must not share a name, or
    // one would be handed the other's folder.
    const auto key = std::make_pair(std::string(operation.name), count);
    if (const auto found = made.find(key); found != made.end()) {
        return found->second;
    }
    TempFolder t;
    Session s;
    operation.prepare(t, s);
    operation.run_prefix(t, s, count);
    return made.emplace(key, files_of(t)).first->second;
}

std::optional<std::size_t> prefix_of(const Operation& operation, const Snapshot& before, const Snapshot& now) {
    // Each imported contact adds one base record, so the growth of the base says which prefix to
    // compare with: 2 records before and 7 now mean a prefix of 5 contacts.
    const std::int64_t added = base_records(now) - base_records(before);
    if (!operation.run_prefix || added < 1) {
        return std::nullopt;
    }
    // The base only suggests the count; the whole folder has to match, packages included. An
    // import stopped between a package and its record therefore is no prefix.
    if (prefix_folder(operation, static_cast<std::size_t>(added)) != now) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(added);
}

std::vector<std::string> inconsistencies(const TempFolder& t, const Snapshot& before, const Snapshot& done,
                                         const Operation& operation) {
    std::vector<std::string> wrong;
    const Snapshot now = files_of(t);
    // An operation must have happened wholly or not at all. Only an import may also stop between
    // two contacts, and the costlier prefix check runs last, when both plain comparisons have
    // failed.
    if (now != before && now != done && !prefix_of(operation, before, now)) {
        wrong.push_back(operation.run_prefix ? "the folder is neither as before nor as after a whole prefix of it"
                                             : "the folder is neither as before nor as after the operation");
    }
    for (const auto& [path, bytes] : now) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (own_name(name) || name.back() == '~') {
            wrong.push_back("left behind: " + path);
        }
    }
    // Base records and packages one for one, each package holding its record's client.
    std::set<std::string> packages;
    for (const auto& [path, bytes] : now) {
        // The rfind from position 0 tests whether the path starts with "clients/". Folders are in
        // the snapshot too, with "<dir>" as their bytes, and are no packages.
        if (path.rfind("clients/", 0) == 0 && bytes != "<dir>") {
            packages.insert(path);
        }
    }
    const auto base = now.find("base.lvk");
    std::set<std::string> recorded;
    if (base != now.end()) {
        if (base->second.size() % kClientRecord != 0) {
            wrong.push_back("base.lvk ends in part of a record");
        }
        // The condition stops before a partial last record, so from_bytes reads only whole
        // records.
        for (std::size_t at = 0; at + kClientRecord <= base->second.size(); at += kClientRecord) {
            const auto record = ClientRecord::from_bytes(base->second.data() + at);
            std::string path(trim_spaces(record.stored_package_path()));
            // Records store paths with backslashes while snapshot keys use "/", so
            // "clients\key1_1.lvk" has to become "clients/key1_1.lvk" before the lookup.
            std::replace(path.begin(), path.end(), '\\', '/');
            recorded.insert(path);
            const auto package = now.find(path);
            // The client's card is the third record of the package. The size is tested first, so
            // the card is not read from a package that is too short.
            if (package == now.end() || package->second.size() != kPackageSize ||
                ContactCard::from_bytes(package->second.data() + 2 * kLevelRecord) != record.card) {
                wrong.push_back("no whole package of its client for the record of " + path);
            }
        }
    }
    // The loop above finds records without a package; comparing the sets also finds packages that
    // no record names.
    if (recorded != packages) {
        wrong.push_back("packages and base records do not match one for one");
    }
    // Record 3 the same everywhere; each order file the text of the card its level file's count says was handed out.
    std::optional<std::string> card;
    for (int n = kLowestLevel; n <= kHighestLevel; ++n) {
        const auto level = now.find("keys/key" + std::to_string(n) + ".lvk");
        if (level == now.end()) {
            continue;
        }
        const std::string& bytes = level->second;
        // At 152 bytes a record, record 3 starts at 2 * 152 = 304 and ends before 456. A file too
        // short for it yields an empty string, which differs from a whole file's record.
        const std::string own = bytes.size() >= 456 ? bytes.substr(304, 152) : "";
        if (card && own != *card) {
            wrong.push_back("record 3 differs in " + level->first);
        }
        card = own;
        const auto order = now.find("level" + std::to_string(n + 1) + ".txt");
        // The count is the two bytes after record 8, low byte first: 2 and 0 give 2. The casts
        // keep bytes above 127 from turning negative, and a file that ends earlier counts as 0.
        const int count = bytes.size() >= 8 * kLevelRecord + 2
                              ? static_cast<unsigned char>(bytes[8 * kLevelRecord]) |
                                    (static_cast<unsigned char>(bytes[8 * kLevelRecord + 1]) << 8)
                              : 0;
        if (order == now.end()) {
            if (count != 0) {
                wrong.push_back("records 8 and 9 stamped without an order file");
            }
        } else if (count < 1 || count > 3 ||
                   order->second !=
                       workflow::order_text(ContactCard::from_bytes(bytes.data() + (3 + count) * kLevelRecord))
                           .bytes()) {
            wrong.push_back(order->first + " does not agree with records 8 and 9");
        }
    }
    return wrong;
}

// GoogleTest accepts only letters, digits and underscores in parameter names: "order, first"
// becomes "order__first". Names that differ only in punctuation would collide.
std::string test_name(const char* name) {
    std::string out;
    for (const char* c = name; *c; ++c) {
        out += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return out;
}

} // namespace crash_testing
