// The one door of whole files for a file the member named anywhere: what stands at the target and is not an
// ordinary file is refused and kept; the old file's permission bits stay; nothing beside the target is touched but
// what a killed write to that same target left; a failure names the member's file.
#include "records/file_replacement.h"
#include "records/hash.h"
#include "records/intent.h"
#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace records;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

// The name a killed write to target would leave, as the door names its temporary files.
std::string leftover_for(const std::string& target, const std::string& digits = "0123456789abcdef") {
    // The tag is made from the target's name, so a save can tell what a killed write to its own
    // target left from the files of others. Callers pass the bare file name, not the path.
    return std::string(kOwnPrefix) + digits + "." + hex_digits(fnv1a_64(target), 8) + ".tmp";
}

// Puts the outcome into a short text that the tests can compare. Each failure must name the
// target; this is an EXPECT because a fatal ASSERT needs a function that returns void.
std::string refusal_of(const fs::path& target) {
    const messages::Outcome saved = save_file(target, "new");
    if (saved.succeeded()) {
        return "written";
    }
    EXPECT_EQ(saved.message->path, target.string());
    return saved.message->id == messages::MessageId::LinkNotWritten  ? "link"
           : saved.message->id == messages::MessageId::NotAPlainFile ? "not a file"
                                                                     : "failed: " + saved.message->reason;
}

} // namespace

TEST(SavedFiles, WhatIsNotAnOrdinaryFileIsRefusedAndKept) {
    TempFolder t, outside;
    outside.write("theirs", "the target of the link");
    fs::create_symlink(outside.native("theirs"), t.native("link.csv"));
    // A check that follows links would report this name as absent and the save would go ahead, so
    // the link itself has to be looked at.
    fs::create_symlink(outside.native("none"), t.native("dangling.csv"));
    // Opening a pipe for writing blocks until a reader comes, so the kind of file must be found
    // out without such an open.
    ASSERT_EQ(::mkfifo(t.native("pipe.csv").c_str(), 0600), 0);
    t.make_dirs("folder.csv");
    EXPECT_EQ(refusal_of(t.native("link.csv")), "link");
    EXPECT_EQ(refusal_of(t.native("dangling.csv")), "link");
    EXPECT_EQ(refusal_of(t.native("pipe.csv")), "not a file") << "and the pipe was never opened (no hang)";
    EXPECT_EQ(refusal_of(t.native("folder.csv")), "not a file");
    EXPECT_TRUE(fs::is_symlink(t.native("link.csv")));
    EXPECT_EQ(outside.read("theirs"), "the target of the link");
    EXPECT_FALSE(fs::exists(outside.native("none")));
    EXPECT_EQ(fs::status(t.native("pipe.csv")).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(t.native("folder.csv")));
    // Counted, not read: reading the pipe would wait for a writer.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.folder().root()), fs::directory_iterator{}), 4)
        << "nothing beside them";
}

TEST(SavedFiles, ADeviceIsNeverReplaced) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making a device node takes root";
    }
    TempFolder t;
    ASSERT_EQ(::mknod(t.native("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    EXPECT_EQ(refusal_of(t.native("null")), "not a file");
    // Renaming a new file over the node would turn the device into an ordinary file, so its type
    // is read back.
    EXPECT_EQ(fs::status(t.native("null")).type(), fs::file_type::character);
}

TEST(SavedFiles, KeepThePermissionBitsOfTheFileTheyReplace) {
    TempFolder t;
    t.write("private.csv", "old");
    // Narrower than a new file gets under a usual umask, so a replacement that did not take over
    // the old bits would show here.
    fs::permissions(t.native("private.csv"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(save_file(t.native("private.csv"), "the client list").succeeded());
    EXPECT_EQ(t.read("private.csv"), "the client list");
    EXPECT_EQ(fs::status(t.native("private.csv")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SavedFiles, NeverCarryASetIdBitOver) {
    TempFolder t;
    t.write("tool", "old");
    ASSERT_EQ(::chmod(t.native("tool").c_str(), 04700), 0);
    ASSERT_TRUE(save_file(t.native("tool"), "new").succeeded());
    struct stat info {};
    ASSERT_EQ(::stat(t.native("tool").c_str(), &info), 0);
    // The mask 07777 takes in the set-id bits as well: 04700 must come back as 0700, the owner's
    // bits kept and the set-user-id bit gone.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST(SavedFiles, TouchNothingBesideTheTargetButWhatKilledWritesToItLeft) {
    TempFolder t;
    // Has the same form as the leftover of out.csv and differs only in its tag, so the tag alone
    // can decide which of the two is removed.
    const std::string other_tag = leftover_for("other.csv");
    t.write("out.csv.tmp~", "the member's");
    t.write("notes.txt", "the member's");
    t.write(other_tag, "another target's, perhaps being written");
    t.write(leftover_for("out.csv"), "a killed write to this target");
    ASSERT_TRUE(save_file(t.native("out.csv"), "new").succeeded());
    EXPECT_EQ(t.snapshot(),
              (std::map<std::string, std::string>{{"out.csv", "new"},
                                                  {"out.csv.tmp~", "the member's"},
                                                  {"notes.txt", "the member's"},
                                                  {other_tag, "another target's, perhaps being written"}}));
}

TEST(SavedFiles, ATemporaryFileAWriterStillHoldsStays) {
    TempFolder t;
    const std::string held = leftover_for("out.csv", "00000000000000aa");
    t.write(held, "being written by another process");
    const int fd = ::open(t.native(held).c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const pid_t child = ::fork(); // another process: a flock of this one would not stand in the way of its own
    if (child == 0) {
        ::_exit(save_file(t.native("out.csv"), "new").succeeded() ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The save succeeds although the held file has to stay: a temporary file that cannot be
    // cleared must not stop the write.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(t.exists(held));
    ::close(fd);
    // The child had inherited fd, and a flock lasts until every copy of its descriptor is closed;
    // the child has ended and this process has closed its own, so the lock is gone.
    ASSERT_TRUE(save_file(t.native("out.csv"), "newer").succeeded());
    EXPECT_FALSE(t.exists(held)) << "once nobody holds it, it is a leftover";
}

TEST(SavedFiles, AKillAnywhereLeavesTheOldFileOrTheNewAndTheNextWriteLeavesOnlyItsFile) {
    int calls = 0;
    {
        TempFolder t;
        t.write("out.csv", "old");
        // Armed with 0, no call fails and the calls are only counted, which gives the loop below
        // its range. The count is read while counting is still in force.
        const fault::Armed counting(0, 0);
        save_file(t.native("out.csv"), "new");
        calls = fault::calls();
    }
    ASSERT_GT(calls, 0);
    for (int k = 1; k <= calls; ++k) {
        TempFolder t;
        t.write("out.csv", "old");
        const pid_t child = ::fork();
        if (child == 0) {
            // Made in the child, since it ends the process at call k; the parent's own save
            // further down runs undisturbed.
            const fault::Killing killing(k);
            save_file(t.native("out.csv"), "new");
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that got through the save would exit with 0, so this status shows that the kill
        // struck at call k.
        ASSERT_EQ(WEXITSTATUS(status), fault::kKilledStatus) << "call " << k;
        const std::string now = t.read("out.csv");
        EXPECT_TRUE(now == "old" || now == "new") << "call " << k << ": " << now;
        ASSERT_TRUE(save_file(t.native("out.csv"), "next").succeeded());
        EXPECT_EQ(t.snapshot(), (std::map<std::string, std::string>{{"out.csv", "next"}})) << "call " << k;
    }
}

TEST(SavedFiles, AFailureNamesTheFileTheMemberNamed) {
    TempFolder t;
    const fs::path target = t.native("missing/out.csv");
    const messages::Outcome missing = save_file(target, "new");
    ASSERT_EQ(missing.kind, messages::Outcome::Kind::Failed);
    EXPECT_EQ(missing.message->path, target.string());
    for (int k = 1; k <= 6; ++k) {
        TempFolder u;
        u.write("out.csv", "old");
        const messages::Outcome saved = [&] {
            // Lives only inside the lambda, so that reading the folder back below is not hit by
            // the fault.
            const fault::Armed armed(k, EIO);
            return save_file(u.native("out.csv"), "new");
        }();
        // A save may get over a failed call, so success is accepted too; the checks for old or new
        // content and for nothing left beside it apply either way.
        if (!saved.succeeded()) {
            EXPECT_EQ(saved.message->path, u.native("out.csv").string()) << "call " << k;
            EXPECT_EQ(saved.message->reason, std::system_category().message(EIO));
        }
        const std::string now = u.read("out.csv");
        EXPECT_TRUE(now == "old" || now == "new") << "call " << k << ": " << now;
        EXPECT_EQ(u.snapshot().size(), 1u) << "call " << k << ": nothing left beside it";
    }
}
