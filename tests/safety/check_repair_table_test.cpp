// The safety tools after a kill: every operation that changes the folder, ended by a kill at each of its calls in
// turn, then the command line's check and its repair, as a member following the check's advice would run them.
// The check tells what an ended run left as what the program will finish, never as a file to move; the repair
// finishes or undoes it by the rules that wrote it, first, and the folder is then as before or as after the
// operation, whole, and a second check finds nothing. A repair killed in turn leaves no worse.
#include "health/repair.h"
#include "records/intent.h"
#include "tests/cli/cli_runner.h"
#include "tests/safety/interrupted.h"
#include "tests/support/child_process.h"
#include "workflow/opening.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

using namespace interrupted;
using cli_testing::run_in;
using cli_testing::words;
using messages::MessageId;

namespace {

constexpr double kNow = 46378.5;

// Every line of the check that names a file of the program's own says that the program finishes it.
void expect_own_files_told_as_pending(const std::string& check_output, const std::string& where) {
    std::istringstream lines(check_output);
    const std::string finishes = words({.id = MessageId::FixAtStart});
    for (std::string line; std::getline(lines, line);) {
        if (line.find(records::kOwnPrefix) != std::string::npos) {
            EXPECT_NE(line.find(finishes), std::string::npos) << where << ": " << line;
        }
    }
}

struct Tally {
    int points = 0, as_before = 0, as_after = 0, inconsistent = 0;
    void add(const Snapshot& now, const Trial& trial, bool wrong) {
        ++points;
        as_before += now == trial.before ? 1 : 0;
        as_after += now == trial.done ? 1 : 0;
        inconsistent += wrong ? 1 : 0;
    }
    void print(const std::string& what) const {
        std::cout << "[ repair   ] " << what << ": " << points << " kill points covered, " << as_before
                  << " as before, " << as_after << " as after, inconsistent folders: " << inconsistent << "\n";
    }
};

// Check, repair, check again; what is wrong with the folder then.
std::vector<std::string> checked_and_repaired(const TempFolder& t, const Trial& trial, const std::string& where) {
    const auto check = run_in(t, {"check"});
    expect_own_files_told_as_pending(check.out, where);
    const auto repair = run_in(t, {"repair", "--yes"});
    std::vector<std::string> wrong = inconsistencies(t, trial);
    if (repair.status != 0) {
        wrong.push_back("repair ended with " + std::to_string(repair.status) + ": " + repair.err);
    }
    const auto again = run_in(t, {"check"});
    if (again.status != 0 || !again.out.empty()) {
        wrong.push_back("the check after the repair found: " + again.out + again.err);
    }
    return wrong;
}

} // namespace

class CheckThenRepair : public ::testing::TestWithParam<Operation> {};

TEST_P(CheckThenRepair, AfterAKillAtAnyCallLeaveTheFolderAsBeforeOrAsAfter) {
    const Operation& operation = GetParam();
    const Trial trial = measure(operation);
    ASSERT_GT(trial.calls, 0);
    Tally tally;
    for (int k = 1; k <= trial.calls; ++k) {
        const std::string where = std::string(operation.name) + ", killed at call " + std::to_string(k);
        TempFolder t;
        ASSERT_TRUE(kill_at(operation, k, t)) << where;
        const auto wrong = checked_and_repaired(t, trial, where);
        for (const std::string& problem : wrong) {
            ADD_FAILURE() << where << ": " << problem;
        }
        tally.add(crash_testing::files_of(t), trial, !wrong.empty());
    }
    tally.print(operation.name);
    EXPECT_EQ(tally.inconsistent, 0);
}

// The operations that make or replace files: a registration, an order, an import, a restore. (The refresh and the
// own contacts write record 3 in place, file by file; a repair after them brings record 3 into line and keeps each
// old file in recovered, whole but not as before.)
std::vector<Operation> making_files() {
    std::vector<Operation> chosen;
    for (const Operation& operation : every_operation()) {
        const std::string name = operation.name;
        if (name != "own contacts" && name != "start-up refresh") {
            chosen.push_back(operation);
        }
    }
    return chosen;
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, CheckThenRepair, ::testing::ValuesIn(making_files()),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                             return crash_testing::test_name(info.param.name);
                         });

// The repair itself killed at each of its calls, over a restore killed once its record was written, which the
// repair's opening settles first: what the repair and the kill leave is settled by the next check and repair.
TEST(CheckThenRepair, ARepairKilledInTurnLeavesNoWorse) {
    const Operation& restore = tool_operations().back();
    const Trial trial = measure(restore);
    const int half = kill_leaving_intent(restore, trial, Which::Last);
    ASSERT_GT(half, 0);
    int repair_calls = 0;
    {
        TempFolder t;
        ASSERT_TRUE(kill_at(restore, half, t));
        const records::fault::Armed counting(0, 0);
        workflow::OpeningPlan plan;
        plan.holder = "repair";
        const auto opened = workflow::open_working_folder(t.folder(), plan);
        ASSERT_TRUE(opened.go());
        health::repair_folder(t.folder(), kNow, [](const health::Problem&) { return true; });
        repair_calls = records::fault::calls();
    }
    ASSERT_GT(repair_calls, 0);
    Tally tally;
    for (int j = 1; j <= repair_calls; ++j) {
        const std::string where =
            "restore killed at call " + std::to_string(half) + ", its repair at call " + std::to_string(j);
        TempFolder t;
        ASSERT_TRUE(kill_at(restore, half, t));
        testing_support::status_in_child([&] {
            const records::fault::Killing killing(j);
            workflow::OpeningPlan plan;
            plan.holder = "repair";
            if (workflow::open_working_folder(t.folder(), plan).go()) {
                health::repair_folder(t.folder(), kNow, [](const health::Problem&) { return true; });
            }
        });
        const auto wrong = checked_and_repaired(t, trial, where);
        for (const std::string& problem : wrong) {
            ADD_FAILURE() << where << ": " << problem;
        }
        tally.add(crash_testing::files_of(t), trial, !wrong.empty());
    }
    tally.print("repair of a restore killed half way");
    EXPECT_EQ(tally.inconsistent, 0);
}
