// The one opening of a working folder: what each kind of opener is told, and where it stops, when the folder is
// held, cannot be locked at all, or holds what an ended run left.
#include "records/file_system.h"
#include "records/folder_lock.h"
#include "tests/support/temp_folder.h"
#include "workflow/opening.h"

#include <gtest/gtest.h>

using namespace workflow;
using messages::MessageId;
using testing_support::TempFolder;

namespace {

OpeningPlan command(const char* name, bool check) {
    OpeningPlan plan;
    plan.holder = name;
    plan.recover = !check;
    plan.unguarded = check;
    return plan;
}

} // namespace

TEST(Opening, AFolderHeldElsewhereStopsEveryOpenerAndSaysByWhom) {
    TempFolder t;
    const auto held = records::FolderLock::try_acquire(t.folder(), "import");
    ASSERT_TRUE(held.held());
    for (const OpeningPlan& plan : {window_plan(), command("register", false), command("check", true)}) {
        SCOPED_TRACE(plan.holder);
        const OpenedFolder opened = open_working_folder(t.folder(), plan);
        ASSERT_FALSE(opened.go());
        EXPECT_EQ(opened.stop->message->id, MessageId::FolderBusyWithCommand);
        EXPECT_EQ(opened.stop->message->entry, "import");
    }
    EXPECT_FALSE(t.exists("keys")) << "nothing made past a held lock";
}

TEST(Opening, AFolderThatCannotBeLockedAtAllStopsOnlyTheWriters) {
    struct Case {
        OpeningPlan plan;
        bool goes;
        MessageId told;
    };
    for (const Case& c :
         {Case{window_plan(), true, MessageId::NoGuard}, Case{command("check", true), true, MessageId::CheckUnguarded},
          Case{command("register", false), false, MessageId::CannotLockFolder}}) {
        SCOPED_TRACE(c.plan.holder);
        TempFolder t;
        t.make_dirs(records::kLockFileName); // no lock file can be made
        OpenedFolder opened = [&] {
            const records::fault::Armed no_folder_lock(1, ENOLCK); // nor can the folder be locked
            return open_working_folder(t.folder(), c.plan);
        }();
        EXPECT_EQ(opened.go(), c.goes);
        const messages::Message& told = c.goes ? *opened.notes.front().message : *opened.stop->message;
        EXPECT_EQ(told.id, c.told);
        EXPECT_FALSE(told.reason.empty()) << "the system's reason";
    }
}
