// Every writing operation cut off by a power cut after each of the changes it makes: the folder is rebuilt from
// only what had reached the disk (the file layer's journal), the next start-up runs on it, and the folder must
// then be as if the operation never started or as if it completed, whole and consistent.
#include "records/file_system.h"
#include "tests/workflow/crash_support.h"
#include "tests/workflow/durable_state.h"

#include <gtest/gtest.h>
#include <iostream>

using namespace crash_testing;

class PowerCutTable : public ::testing::TestWithParam<Operation> {};

TEST_P(PowerCutTable, APowerCutAfterAnyChangeLeavesTheFolderAsBeforeOrAsAfter) {
    const Operation& operation = GetParam();
    const auto [before, done, steps, root] = record_run(operation);
    ASSERT_FALSE(steps.empty());
    int inconsistent = 0, as_before = 0, as_after = 0, as_prefix = 0;
    for (std::size_t point = 0; point <= steps.size(); ++point) {
        TempFolder t;
        rebuild(before, steps, point, root, t);
        start_up(t.folder());
        const auto wrong = inconsistencies(t, before, done, operation);
        for (const auto& problem : wrong) {
            ADD_FAILURE() << operation.name << ", power cut after change " << point << " of " << steps.size() << ": "
                          << problem;
        }
        inconsistent += wrong.empty() ? 0 : 1;
        const auto now = files_of(t);
        as_before += now == before ? 1 : 0;
        as_after += now == done ? 1 : 0;
        as_prefix += now != before && now != done && prefix_of(operation, before, now) ? 1 : 0;
    }
    std::cout << "[ power    ] " << operation.name << ": " << steps.size() + 1 << " cut points covered, " << as_before
              << " as before, " << as_after << " as after, " << as_prefix
              << " as after a whole prefix, inconsistent folders: " << inconsistent << "\n";
    EXPECT_EQ(inconsistent, 0);
    // A cut after the last change, once the operation has told the member it is done, keeps it done.
    EXPECT_GT(as_after, 0);
}

INSTANTIATE_TEST_SUITE_P(WritingOperations, PowerCutTable, ::testing::ValuesIn(writing_operations()),
                         [](const ::testing::TestParamInfo<Operation>& info) { return test_name(info.param.name); });
