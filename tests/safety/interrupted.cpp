/*
 * Supplies the tables with operations and with runs of them, whole or cut short. measure() makes
 * one whole run and keeps the files before and after and the number of file layer calls, which
 * bounds the k that kill_at() takes for its run in a forked child. A call number means the same in
 * both only while every run makes the same calls, so the archive to restore is made once per
 * process, ahead of the first count.
 */
#include "tests/safety/interrupted.h"

#include "backups/backup.h"
#include "backups/restore.h"
#include "records/file_system.h"
#include "records/intent.h"
#include "tests/support/child_process.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

namespace interrupted {

using workflow::Session;

namespace {

constexpr double kNow = 46378.5;

void member(TempFolder& t, Session& s, int clients) {
    for (int n : {1, 2}) {
        t.write("keys/key" + std::to_string(n) + ".lvk",
                testing_support::level_file_bytes(testing_support::sample_chain("m"), 9));
    }
    t.make_dirs("clients");
    workflow::startup_scan(t.folder(), s);
    s.working_level = 1;
    for (int i = 1; i <= clients; ++i) {
        const std::string name = "c" + std::to_string(i);
        workflow::register_client(t.folder(), s, testing_support::texts({name, name + "@example.org"}));
    }
}

// A backup of the folder as another state of it: one client more at level 2, and level 1's order made.
const std::filesystem::path& other_state_archive() {
    static const TempFolder place;
    static const std::filesystem::path archive = [] {
        TempFolder other;
        Session s;
        member(other, s, 2);
        s.working_level = 2;
        workflow::register_client(other.folder(), s, testing_support::texts({"other", "other@example.org"}));
        const auto made = backups::make_backup_file(other.folder(), place.native("other.zip"));
        return made.archive;
    }();
    return archive;
}

} // namespace

const std::vector<Operation>& tool_operations() {
    static const std::vector<Operation> operations = [] {
        std::vector<Operation> all;
        // The folder has c1 to c3 at level 1, the archive c1 and c2 there and one client at level
        // 2, so before and after differ. The settling tests take back() of this list as the
        // restore, so it must stay last.
        all.push_back({"restore from a backup", [](TempFolder& t, Session& s) { member(t, s, 3); },
                       [](TempFolder& t, Session&) {
                           // Outside every folder a table looks at (a killed child removes nothing), and a folder
                           // of its own for each working folder, so that every run makes the same calls.
                           static const TempFolder safety;
                           const auto own = safety.native(t.folder().root().filename().string());
                           backups::restore_backup(t.folder(), other_state_archive(), own, kNow);
                       }});
        return all;
    }();
    return operations;
}

const std::vector<Operation>& every_operation() {
    static const std::vector<Operation> operations = [] {
        std::vector<Operation> all = crash_testing::writing_operations();
        all.insert(all.end(), tool_operations().begin(), tool_operations().end());
        return all;
    }();
    return operations;
}

Trial measure(const Operation& operation) {
    other_state_archive(); // made before any count starts
    Trial trial;
    trial.operation = &operation;
    TempFolder t;
    Session s;
    operation.prepare(t, s);
    trial.before = crash_testing::files_of(t);
    {
        // Calls are numbered from 1, so arming call 0 only counts them; the count is read before
        // this scope ends.
        const records::fault::Armed counting(0, 0);
        operation.run(t, s);
        trial.calls = records::fault::calls();
    }
    trial.done = crash_testing::files_of(t);
    return trial;
}

bool kill_at(const Operation& operation, int k, TempFolder& t) {
    Session s;
    // Prepared in the parent, so only the run's own calls count towards k and the folder outlives
    // the killed child. If a run makes 12 calls, k = 13 lets the child exit with 0 and the result
    // is false.
    operation.prepare(t, s);
    return testing_support::status_in_child([&] {
               const records::fault::Killing killing(k);
               operation.run(t, s);
           }) == records::fault::kKilledStatus;
}

bool holds_intent(const TempFolder& t) {
    for (const auto& [path, bytes] : t.snapshot()) {
        // The name alone is not enough: a file whose bytes do not decode is passed over.
        if (path.ends_with(records::kIntentSuffix) && records::decode_intent(bytes)) {
            return true;
        }
    }
    return false;
}

int kill_leaving_intent(const Operation& operation, const Trial& trial, Which which) {
    for (int i = 1; i <= trial.calls; ++i) {
        // With 12 calls, First tries 1, 2, 3 and so on, Last 12, 11, 10; each try gets a fresh
        // folder.
        const int k = which == Which::First ? i : trial.calls + 1 - i;
        TempFolder t;
        if (kill_at(operation, k, t) && holds_intent(t)) {
            return k;
        }
    }
    return 0;
}

std::vector<std::string> inconsistencies(const TempFolder& t, const Trial& trial) {
    return crash_testing::inconsistencies(t, trial.before, trial.done, *trial.operation);
}

} // namespace interrupted
