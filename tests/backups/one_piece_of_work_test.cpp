// The check, the repair, the intake of a level file, the backup and the restore each wait while other work of the
// same process holds the folder, whoever calls them: a backup never holds a folder half way through a change, and a
// check never reports the middle of one.
#include "backups/backup.h"
#include "backups/restore.h"
#include "health/check.h"
#include "health/received_level.h"
#include "health/repair.h"
#include "tests/backups/sample_folder.h"
#include "workflow/folder_guard.h"

#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <ostream>

using namespace testing_support;

namespace {

struct Call {
    const char* name;
    std::function<void(const TempFolder& work, const TempFolder& place)> run;
};

const Call kCalls[] = {
    {"check", [](const TempFolder& w, const TempFolder&) { (void)health::check_folder(w.folder(), kNow); }},
    {"repair",
     [](const TempFolder& w, const TempFolder&) {
         (void)health::repair_folder(w.folder(), kNow, [](const health::Problem&) { return false; });
     }},
    {"level_place",
     [](const TempFolder& w, const TempFolder&) {
         (void)health::find_level_place(w.folder(), 3, state_a().at("keys/key1.lvk"));
     }},
    {"add_level_file",
     [](const TempFolder& w, const TempFolder&) {
         (void)health::add_level_file(w.folder(), 3, state_a().at("keys/key1.lvk"), kNow);
     }},
    {"backup",
     [](const TempFolder& w, const TempFolder& p) { (void)backups::make_backup(w.folder(), p.native("b"), kNow); }},
    {"backup_to_a_file",
     [](const TempFolder& w, const TempFolder& p) {
         (void)backups::make_backup_file(w.folder(), p.native("named.zip"));
     }},
    {"plan_restore",
     [](const TempFolder& w, const TempFolder& p) {
         (void)backups::plan_restore(w.folder(), p.native("none.zip"), p.native("safety"));
     }},
    {"restore",
     [](const TempFolder& w, const TempFolder& p) {
         (void)backups::restore_backup(w.folder(), p.native("none.zip"), p.native("safety"), kNow);
     }},
};

void PrintTo(const Call& call, std::ostream* out) {
    *out << call.name;
}

class OnePieceOfWork : public ::testing::TestWithParam<Call> {};

} // namespace

TEST_P(OnePieceOfWork, WaitsWhileOtherWorkHoldsTheFolder) {
    TempFolder work, place;
    lay_down(work, state_a());
    std::future<void> running;
    {
        const workflow::FolderWork other; // a registration of a window, say
        running = std::async(std::launch::async, [&] { GetParam().run(work, place); });
        EXPECT_EQ(running.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
            << GetParam().name << " went on while the folder was held";
    }
    running.get(); // and goes on once the folder is free
}

INSTANTIATE_TEST_SUITE_P(HealthAndBackups, OnePieceOfWork, ::testing::ValuesIn(kCalls),
                         [](const auto& info) { return std::string(info.param.name); });
