// The restore cut off by a kill or a power cut after each of its steps, as the core's own operations (the imports
// among them) are in the workflow tables: the next start finds the folder as before or as after, whole. A power cut
// is the folder rebuilt from only what had reached the disk (the file layer's journal).
#include "records/file_system.h"
#include "tests/safety/interrupted.h"
#include "tests/support/child_process.h"
#include "tests/workflow/durable_state.h"

#include <gtest/gtest.h>
#include <iostream>

using namespace interrupted;

class ToolTables : public ::testing::TestWithParam<Operation> {};

TEST_P(ToolTables, APowerCutAfterAnyChangeLeavesTheFolderAsBeforeOrAsAfter) {
    const Operation& operation = GetParam();
    const auto [before, done, steps, root] = crash_testing::record_run(operation);
    ASSERT_FALSE(steps.empty());
    const Trial trial = measure(operation);
    ASSERT_EQ(trial.before, before);
    ASSERT_EQ(trial.done, done);
    int inconsistent = 0, as_before = 0, as_after = 0;
    for (std::size_t point = 0; point <= steps.size(); ++point) {
        TempFolder t;
        crash_testing::rebuild(before, steps, point, root, t);
        crash_testing::start_up(t.folder());
        const auto wrong = inconsistencies(t, trial);
        for (const auto& problem : wrong) {
            ADD_FAILURE() << operation.name << ", power cut after change " << point << " of " << steps.size() << ": "
                          << problem;
        }
        inconsistent += wrong.empty() ? 0 : 1;
        const auto now = crash_testing::files_of(t);
        as_before += now == before ? 1 : 0;
        as_after += now == done ? 1 : 0;
    }
    std::cout << "[ power    ] " << operation.name << ": " << steps.size() + 1 << " cut points covered, " << as_before
              << " as before, " << as_after << " as after, inconsistent folders: " << inconsistent << "\n";
    EXPECT_EQ(inconsistent, 0);
    EXPECT_GT(as_after, 0);
}

TEST_P(ToolTables, AKillAtAnyCallLeavesTheFolderAsBeforeOrAsAfter) {
    const Operation& operation = GetParam();
    const Trial trial = measure(operation);
    int inconsistent = 0, as_before = 0, as_after = 0;
    for (int k = 1; k <= trial.calls; ++k) {
        TempFolder t;
        ASSERT_TRUE(kill_at(operation, k, t)) << "call " << k;
        ASSERT_EQ(testing_support::status_in_child([&] { crash_testing::start_up(t.folder()); }), 0);
        const auto wrong = inconsistencies(t, trial);
        for (const auto& problem : wrong) {
            ADD_FAILURE() << operation.name << ", killed at call " << k << ": " << problem;
        }
        inconsistent += wrong.empty() ? 0 : 1;
        const auto now = crash_testing::files_of(t);
        as_before += now == trial.before ? 1 : 0;
        as_after += now == trial.done ? 1 : 0;
    }
    std::cout << "[ kills    ] " << operation.name << ": " << trial.calls << " kill points covered, " << as_before
              << " as before, " << as_after << " as after, inconsistent folders: " << inconsistent << "\n";
    EXPECT_EQ(inconsistent, 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolTables, ::testing::ValuesIn(tool_operations()),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                             return crash_testing::test_name(info.param.name);
                         });

// A disk that fails for good from a call on, the undoing of what went before failing too: the operation tells a
// failure (or was done before), and once the disk is back the next start leaves the folder as before or as after
// (a whole prefix, for an import), whole. An undo that could not be made keeps the record that lets the start
// finish instead.
class FailingDisk : public ::testing::TestWithParam<Operation> {};

TEST_P(FailingDisk, FromAnyCallOnLeavesWhatTheNextStartSettles) {
    const Operation& operation = GetParam();
    const Trial trial = measure(operation);
    int inconsistent = 0, as_before = 0, as_after = 0;
    for (int k = 1; k <= trial.calls; ++k) {
        TempFolder t;
        workflow::Session s;
        operation.prepare(t, s);
        {
            const records::fault::Failing failing(k, EIO);
            operation.run(t, s);
        }
        crash_testing::start_up(t.folder());
        const auto wrong = inconsistencies(t, trial);
        for (const auto& problem : wrong) {
            ADD_FAILURE() << operation.name << ", the disk failing from call " << k << " on: " << problem;
        }
        inconsistent += wrong.empty() ? 0 : 1;
        const auto now = crash_testing::files_of(t);
        as_before += now == trial.before ? 1 : 0;
        as_after += now == trial.done ? 1 : 0;
    }
    std::cout << "[ failing  ] " << operation.name << ": " << trial.calls << " points covered, " << as_before
              << " as before, " << as_after << " as after, inconsistent folders: " << inconsistent << "\n";
    EXPECT_EQ(inconsistent, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, FailingDisk, ::testing::ValuesIn(every_operation()),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                             return crash_testing::test_name(info.param.name);
                         });
