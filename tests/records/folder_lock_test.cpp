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
    auto first = FolderLock::try_acquire(t.folder());
    ASSERT_EQ(first.state(), FolderLock::State::Held);
    EXPECT_TRUE(t.exists(kLockFileName));
    // The same process is turned away as well, so the lock belongs to the object that took it and
    // not to the process.
    EXPECT_EQ(FolderLock::try_acquire(t.folder()).state(), FolderLock::State::HeldElsewhere);

    FolderLock moved = std::move(first);
    EXPECT_TRUE(moved.held());
    EXPECT_FALSE(first.held());
    EXPECT_EQ(FolderLock::try_acquire(t.folder()).state(), FolderLock::State::HeldElsewhere)
        << "moving the lock must not drop it";

    // The attempt runs while the old lock is still held, so it fails. Only the assignment then
    // releases the folder, which the last attempt proves.
    moved = FolderLock::try_acquire(t.folder()); // a failed attempt replaces the held lock, which is released
    EXPECT_EQ(moved.state(), FolderLock::State::HeldElsewhere);
    EXPECT_EQ(FolderLock::try_acquire(t.folder()).state(), FolderLock::State::Held);
}

TEST(FolderLock, ALockFileLeftBehindBlocksNothing) {
    TempFolder t;
    t.write(kLockFileName, "left by a process that was killed");
    // What counts is the lock on the file, not the file's existence.
    auto lock = FolderLock::try_acquire(t.folder());
    EXPECT_EQ(lock.state(), FolderLock::State::Held);
    EXPECT_EQ(t.read(kLockFileName), "left by a process that was killed") << "the lock never writes its file";
}

#ifndef _WIN32

TEST(FolderLock, AKilledHolderReleasesTheFolder) {
    TempFolder t;
    // The child reports through this pipe once it has tried the lock, so the parent never tests
    // too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        auto lock = FolderLock::try_acquire(t.folder());
        const char state = lock.held() ? 'H' : 'x';
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char state = 0;
    // Waits for the child's byte. The parent has closed its own writing end, so if the child dies
    // first, the read returns 0 and doesn't hang.
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(state, 'H');
    EXPECT_EQ(FolderLock::try_acquire(t.folder()).state(), FolderLock::State::HeldElsewhere)
        << "another process holds the folder";

    ::kill(child, SIGKILL);
    // SIGKILL lets no destructor run, so the release is left to the system. Waiting for the
    // child's end ensures that it has happened before the next attempt.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(FolderLock::try_acquire(t.folder()).state(), FolderLock::State::Held);
}

TEST(FolderLock, ALinkUnderTheLockFileNameIsNotFollowed) {
    TempFolder t;
    TempFolder outside;
    // The target doesn't exist, so opening through the link with creation would make a file in the
    // other folder.
    std::filesystem::create_symlink(outside.native("target"), t.native(kLockFileName));
    const auto lock = FolderLock::try_acquire(t.folder());
    EXPECT_EQ(lock.state(), FolderLock::State::Unavailable);
    EXPECT_FALSE(lock.reason().empty());
    EXPECT_TRUE(outside.snapshot().empty()) << "nothing may be created through the link";
}

#endif
