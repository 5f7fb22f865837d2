// The folder lock: one holder at a time, never a wait, and no lock outlives the process that took it.
#include "records/folder_lock.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace records;
using testing_support::TempFolder;

TEST(FolderLock, OneHolderAtATime) {
    TempFolder t;
    auto first = FolderLock::try_acquire(t.folder(), records::kWindowHolder);
    ASSERT_EQ(first.state(), FolderLock::State::Held);
    EXPECT_TRUE(t.exists(kLockFileName));
    // Both attempts come from one process, so the lock has to exclude per acquisition; a lock
    // owned by the process as a whole, like a POSIX record lock, would let this second one
    // through.
    EXPECT_EQ(FolderLock::try_acquire(t.folder(), records::kWindowHolder).state(), FolderLock::State::HeldElsewhere);

    FolderLock moved = std::move(first);
    EXPECT_TRUE(moved.held());
    EXPECT_FALSE(first.held());
    EXPECT_EQ(FolderLock::try_acquire(t.folder(), records::kWindowHolder).state(), FolderLock::State::HeldElsewhere)
        << "moving the lock must not drop it";

    moved = FolderLock::try_acquire(
        t.folder(), records::kWindowHolder); // a failed attempt replaces the held lock, which is released
    // The right side ran while moved still held the folder, so even the old holder is turned away;
    // the assignment then let go of the old lock, which leaves the folder free for the next line.
    EXPECT_EQ(moved.state(), FolderLock::State::HeldElsewhere);
    EXPECT_EQ(FolderLock::try_acquire(t.folder(), records::kWindowHolder).state(), FolderLock::State::Held);
}

TEST(FolderLock, ALockFileLeftBehindBlocksNothing) {
    TempFolder t;
    t.write(kLockFileName, "left by a process that was killed");
    {
        const auto lock = FolderLock::try_acquire(t.folder(), records::kWindowHolder);
        EXPECT_EQ(lock.state(), FolderLock::State::Held);
    }
    // Read once released: Windows keeps others from reading the locked byte while it is held.
    EXPECT_EQ(holder_of_lock_text(t.read(kLockFileName)), kWindowHolder) << "the new holder says who it is";
}

TEST(FolderLock, SaysWhoHoldsTheFolder) {
    TempFolder t;
    {
        const auto command = FolderLock::try_acquire(t.folder(), "register");
        ASSERT_TRUE(command.held());
        // second learns the name from the text that command left in the lock file. Both end with
        // this block, which frees the folder for window.
        const auto second = FolderLock::try_acquire(t.folder(), kWindowHolder);
        EXPECT_EQ(second.state(), FolderLock::State::HeldElsewhere);
        EXPECT_EQ(second.holder(), "register");
    }
    const auto window = FolderLock::try_acquire(t.folder(), kWindowHolder);
    ASSERT_TRUE(window.held());
    // This must be the present holder, not the earlier register, so a new holder has to replace
    // the text of the one before.
    EXPECT_EQ(FolderLock::try_acquire(t.folder(), "check").holder(), kWindowHolder);
}

TEST(FolderLock, ReadsOnlyItsOwnLineForTheHolder) {
    // A name counts only after the program's word and a space and before a newline: a line without
    // its newline may be half written, so it yields no name, and neither does one with dots and
    // slashes. Leading zero bytes are skipped.
    for (const auto& [text, holder] : std::initializer_list<std::pair<std::string, std::string>>{
             {"ladderwise window\n", "window"},
             {"ladderwise register\n", "register"},
             {std::string(16, '\0') + "ladderwise import\n", "import"}, // where a Windows holder writes it
             {"ladderwise window", ""},                                 // cut short
             {"ladderwise ../../etc\n", ""},
             {"left by a process that was killed", ""},
             {"", ""}}) {
        EXPECT_EQ(holder_of_lock_text(text), holder) << text;
    }
}

#ifndef _WIN32

TEST(FolderLock, HoldsWhenItsFileIsDeletedUnderIt) {
    TempFolder t;
    const auto window = FolderLock::try_acquire(t.folder(), kWindowHolder);
    ASSERT_TRUE(window.held());
    // A lock on the file alone would not be enough here: the next attempt would create a new file
    // under the same name, and nobody holds a lock on that one.
    std::filesystem::remove(t.native(kLockFileName));
    const auto command = FolderLock::try_acquire(t.folder(), "register");
    EXPECT_EQ(command.state(), FolderLock::State::HeldElsewhere) << "the folder itself stays locked";
    EXPECT_EQ(command.holder(), "") << "the file the holder wrote is gone: who holds it cannot be told";
}

#endif

#ifndef _WIN32

TEST(FolderLock, AKilledHolderReleasesTheFolder) {
    TempFolder t;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        auto lock = FolderLock::try_acquire(t.folder(), records::kWindowHolder);
        const char state = lock.held() ? 'H' : 'x';
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char state = 0;
    // The parent has closed its own write end, so if the child ends without writing, read returns
    // 0 and the test fails instead of waiting for ever.
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(state, 'H');
    EXPECT_EQ(FolderLock::try_acquire(t.folder(), records::kWindowHolder).state(), FolderLock::State::HeldElsewhere)
        << "another process holds the folder";

    ::kill(child, SIGKILL);
    // kill only sends the signal. Waiting for the child makes sure that it has ended and its
    // descriptors are closed before the folder is tried again.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(FolderLock::try_acquire(t.folder(), records::kWindowHolder).state(), FolderLock::State::Held);
}

TEST(FolderLock, ALinkUnderTheLockFileNameIsNotFollowed) {
    TempFolder t;
    TempFolder outside;
    // The link points to a name that does not exist, so an open that creates and follows it would
    // make a file in outside, which the last check would see.
    std::filesystem::create_symlink(outside.native("target"), t.native(kLockFileName));
    {
        // The folder itself is locked all the same.
        const auto lock = FolderLock::try_acquire(t.folder(), records::kWindowHolder);
        EXPECT_EQ(lock.state(), FolderLock::State::Held);
        EXPECT_EQ(FolderLock::try_acquire(t.folder(), "register").state(), FolderLock::State::HeldElsewhere);
    }
    {
        // Where the folder cannot be locked either, nothing is guarded, and that is said.
        const fault::Armed no_folder_lock(1, ENOLCK);
        const auto lock = FolderLock::try_acquire(t.folder(), records::kWindowHolder);
        EXPECT_EQ(lock.state(), FolderLock::State::Unavailable);
        EXPECT_FALSE(lock.reason().empty());
    }
    EXPECT_TRUE(outside.snapshot().empty()) << "nothing may be created through the link";
}

#endif
