// Entering the folder given on the command line: made when missing, entered, or a message naming it and the reason.
#include "app/working_folder.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;
using catalogue::Language;
using testing_support::TempFolder;

namespace {

// The folder current before a test, put back after it whatever the test did.
class WorkingFolder : public testing::Test {
protected:
    // Runs after a failed assertion too, and before temp_ is destroyed, so the process no longer
    // stands inside that folder by then.
    void TearDown() override { fs::current_path(before_); }
    // Read when the fixture is built, before the test body can change the folder; every test gets
    // a fixture of its own.
    const fs::path before_ = fs::current_path();
    TempFolder temp_;
};

// Takes the system's own wording of an error, so the expected messages do not depend on how a
// platform phrases it.
std::string reason(std::errc code) {
    return std::make_error_code(code).message();
}

// Root may enter any folder, so the refusal is checked in a child process that has become the user nobody.
bool as_ordinary_user(const std::function<bool()>& check) {
    if (::geteuid() != 0) {
        return check();
    }
    // The change of user cannot be taken back, so it happens in a child. A failed EXPECT there
    // would not reach the parent's results, which is why check returns a bool and the answer
    // travels as the exit status.
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, because after setuid the process may no longer change it. Status 2
        // means the change of user failed, 1 that the check did; _exit ends the child without
        // running the fixture's destructors.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and counts as a failure as well.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST_F(WorkingFolder, AMissingFolderIsMadeWithItsParentsAndEntered) {
    const fs::path folder = temp_.native("a/b/Ladderwise");
    EXPECT_EQ(app::enter_working_folder(folder, Language::Russian), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder));
    // Compares the folders themselves, not their spelling, which may differ when the temporary
    // path runs through a link.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
}

TEST_F(WorkingFolder, AnExistingFolderIsEnteredAsItIs) {
    temp_.write("levels/keys/key1.lvk", "bytes");
    const auto before = temp_.snapshot();
    // The relative name below is resolved against the current folder, so this has to be set first.
    fs::current_path(temp_.folder().root());
    EXPECT_EQ(app::enter_working_folder("levels", Language::Russian), std::nullopt);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), temp_.native("levels")));
    EXPECT_EQ(temp_.snapshot(), before);
}

TEST_F(WorkingFolder, AFileInTheWayIsNamedWithTheReason) {
    temp_.write("taken", "a file");
    // The file stands once at the folder's own place and once at its parent's; both must give the
    // same reason and leave the current folder unchanged.
    for (const char* name : {"taken", "taken/Ladderwise"}) {
        const fs::path folder = temp_.native(name);
        EXPECT_EQ(app::enter_working_folder(folder, Language::Russian),
                  "Не удалось создать папку " + folder.string() + ": " + reason(std::errc::not_a_directory));
        EXPECT_EQ(fs::current_path(), before_);
    }
    EXPECT_EQ(temp_.read("taken"), "a file");
}

TEST_F(WorkingFolder, ARelativeFolderIsNamedInFull) {
    temp_.write("taken", "a file");
    fs::current_path(temp_.folder().root());
    const auto message = app::enter_working_folder("taken/x", Language::Russian);
    // Built from current_path() and not from temp_, since the system may spell the same folder
    // differently.
    EXPECT_EQ(message, "Не удалось создать папку " + (fs::current_path() / "taken/x").string() + ": " +
                           reason(std::errc::not_a_directory));
}

TEST_F(WorkingFolder, AFolderThatMayNotBeEnteredIsNamedWithTheReason) {
    const fs::path parent = temp_.native("locked");
    fs::create_directories(parent / "Ladderwise");
    // Lets the other user pass through the temporary folder; otherwise the refusal could come from
    // there and not from the folders under test.
    fs::permissions(temp_.folder().root(), fs::perms::all);
    // Read without execute: the folder can be listed but not entered.
    fs::permissions(parent / "Ladderwise", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Execute without write: Ladderwise can be reached through the parent, but "new" cannot be
    // made in it. This gives the two different messages checked below.
    fs::permissions(parent, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
                                fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    EXPECT_TRUE(as_ordinary_user([&] {
        return app::enter_working_folder(parent / "Ladderwise", Language::Russian) ==
                   "Не удалось перейти в папку " + (parent / "Ladderwise").string() + ": " +
                       reason(std::errc::permission_denied) &&
               app::enter_working_folder(parent / "new", Language::Russian) ==
                   "Не удалось создать папку " + (parent / "new").string() + ": " +
                       reason(std::errc::permission_denied) &&
               fs::current_path() == before_;
    }));
    // Gives the rights back so that the folders can be removed afterwards.
    fs::permissions(parent, fs::perms::all);
    fs::permissions(parent / "Ladderwise", fs::perms::all);
}

TEST_F(WorkingFolder, TheFolderIsNamedInTheProgramsLanguage) {
    temp_.write("taken", "a file");
    const fs::path folder = temp_.native("taken");
    // Only the program's own words change with the language; the reason stays in the system's
    // wording.
    EXPECT_EQ(app::enter_working_folder(folder, Language::English),
              "Cannot create the folder " + folder.string() + ": " + reason(std::errc::not_a_directory));
}
