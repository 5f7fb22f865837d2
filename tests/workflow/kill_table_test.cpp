// Every writing operation ended by a kill at each of its file-system calls in turn: a child process runs the
// operation and ends at once at call k (the file layer's kill mode), another runs the next start-up, and the folder
// must then be as if the operation never started or as if it completed, whole and consistent.
#include "records/file_system.h"
#include "tests/support/child_process.h"
#include "tests/workflow/crash_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <iostream>

using namespace crash_testing;

namespace {} // namespace

class KillTable : public ::testing::TestWithParam<Operation> {};

TEST_P(KillTable, AKillAtAnyCallLeavesTheFolderAsBeforeOrAsAfter) {
    const Operation& operation = GetParam();
    int calls = 0;
    Snapshot before, done;
    {
        TempFolder t;
        workflow::Session s;
        operation.prepare(t, s);
        before = files_of(t);
        const records::fault::Armed counting(0, 0);
        operation.run(t, s);
        calls = records::fault::calls();
        done = files_of(t);
    }
    ASSERT_GT(calls, 0);
    ASSERT_NE(before, done);
    int inconsistent = 0, as_before = 0, as_after = 0, as_prefix = 0;
    for (int k = 1; k <= calls; ++k) {
        TempFolder t;
        workflow::Session s;
        operation.prepare(t, s);
        ASSERT_EQ(files_of(t), before);
        const int ended = testing_support::status_in_child([&] {
            const records::fault::Killing killing(k);
            operation.run(t, s);
        });
        ASSERT_EQ(ended, records::fault::kKilledStatus) << "call " << k << " was not reached";
        ASSERT_EQ(testing_support::status_in_child([&] { start_up(t.folder()); }), 0);
        const auto wrong = inconsistencies(t, before, done, operation);
        for (const auto& problem : wrong) {
            ADD_FAILURE() << operation.name << ", killed at call " << k << ": " << problem;
        }
        inconsistent += wrong.empty() ? 0 : 1;
        const auto now = files_of(t);
        as_before += now == before ? 1 : 0;
        as_after += now == done ? 1 : 0;
        as_prefix += now != before && now != done && prefix_of(operation, before, now) ? 1 : 0;
    }
    std::cout << "[ kills    ] " << operation.name << ": " << calls << " kill points covered, " << as_before
              << " as before, " << as_after << " as after, " << as_prefix
              << " as after a whole prefix, inconsistent folders: " << inconsistent << "\n";
    EXPECT_EQ(inconsistent, 0);
}

INSTANTIATE_TEST_SUITE_P(WritingOperations, KillTable, ::testing::ValuesIn(writing_operations()),
                         [](const ::testing::TestParamInfo<Operation>& info) { return test_name(info.param.name); });
