// The file layer never writes through a link nor into anything but an ordinary file: a link as the file itself,
// as a link to nothing, or as a folder on the way is refused by every call that changes something, naming the
// link; reading follows links as before. And its kill mode ends the process at the call it is set to.
#include "records/file_replacement.h"
#include "records/file_system.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace records;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

// One way of putting a link in the path keys\key1.lvk. The plant function builds it across two
// folders: the working one and one outside that must stay untouched.
struct Place {
    const char* name;
    const char* refused; // the entry the refusal names
    std::function<void(const TempFolder& folder, const TempFolder& outside)> plant;
};

const Place kPlaces[] = {
    {"the file a link to a file outside", "keys\\key1.lvk",
     [](const TempFolder& folder, const TempFolder& outside) {
         folder.make_dirs("keys");
         fs::create_symlink(outside.native("theirs"), folder.native("keys/key1.lvk"));
     }},
    {"the file a link to nothing", "keys\\key1.lvk",
     [](const TempFolder& folder, const TempFolder& outside) {
         folder.make_dirs("keys");
         fs::create_symlink(outside.native("nothing"), folder.native("keys/key1.lvk"));
     }},
    {"the folder on the way a link to a folder outside", "keys",
     [](const TempFolder& folder, const TempFolder& outside) {
         // The outside folder gets a real key1.lvk, so a call that followed the link would find a
         // file to damage and the snapshot would show it.
         outside.make_dirs("keys");
         outside.write("keys/key1.lvk", "theirs");
         fs::create_directory_symlink(outside.native("keys"), folder.native("keys"));
     }},
};

// One operation of the file layer, aimed at the planted path. The flag separates calls that would
// reach the file's content from those that act on a directory entry.
struct Call {
    const char* name;
    bool through_the_file; // false: acts on the name, which is refused only when a folder on the way is a link
    std::function<void(const Folder& folder)> run;
};

const Call kCalls[] = {
    {"open for writing", true, [](const Folder& f) { File::open(f, "keys\\key1.lvk", OpenMode::ReadWrite); }},
    {"open, creating", true, [](const Folder& f) { File::open(f, "keys\\key1.lvk", OpenMode::ReadWriteCreate); }},
    {"create new", true, [](const Folder& f) { File::open(f, "keys\\key1.lvk", OpenMode::CreateNew); }},
    {"write a whole file", true, [](const Folder& f) { write_whole_file(f, "keys\\key1.lvk", "mine"); }},
    {"replace", true, [](const Folder& f) { replace_file(f, "keys\\key1.lvk", "mine"); }},
    {"remove", false, [](const Folder& f) { remove_file(f, "keys\\key1.lvk"); }},
    {"rename onto", false, [](const Folder& f) { rename_file(f, "mine", "keys\\key1.lvk"); }},
    {"make a folder in", false, [](const Folder& f) { make_folder(f, "keys\\sub"); }},
    {"sync the folder", false, [](const Folder& f) { sync_folder(f, "keys"); }},
    {"create a temporary file in", false, [](const Folder& f) { File::create_temporary(f, "keys", ".tmp"); }},
};

} // namespace

// Combines the places with the calls, 3 * 10 = 30 cases, so a new row in either table is tested
// against the whole of the other.
class Links : public ::testing::TestWithParam<std::tuple<Place, Call>> {};

TEST_P(Links, NoCallWritesThroughALink) {
    const auto& [place, call] = GetParam();
    TempFolder folder;
    TempFolder outside("outside");
    // The target of the first place's link, and the source file that the rename call moves.
    outside.write("theirs", "theirs");
    folder.write("mine", "mine");
    place.plant(folder, outside);
    // Taken after planting, because the third place writes into the outside folder itself.
    const auto before = outside.snapshot();
    // Removing keys\key1.lvk when that file is the link gives false here: the link may go and its
    // target stays. When keys is the link the same call gives true, since the removal would happen
    // outside.
    const bool refused_here = call.through_the_file || std::string(place.refused) == "keys";
    try {
        call.run(folder.folder());
        // Reached when the call returned without an error, which is right just for the cases that
        // need no refusal.
        EXPECT_FALSE(refused_here) << "not refused";
    } catch (const FileError& e) {
        if (refused_here) {
            EXPECT_EQ(e.obstacle(), Obstacle::Link) << e.what();
            EXPECT_EQ(e.path(), place.refused);
        } else {
            // A call that is not refused may still fail for another reason, but the failure must
            // not be blamed on a link.
            EXPECT_EQ(e.obstacle(), Obstacle::None) << "the link itself may be removed or replaced";
        }
    }
    // Checked whether or not the call threw, so a refusal that comes after the damage fails as
    // well.
    EXPECT_EQ(outside.snapshot(), before) << "outside the working folder";
}

INSTANTIATE_TEST_SUITE_P(Table, Links, ::testing::Combine(::testing::ValuesIn(kPlaces), ::testing::ValuesIn(kCalls)),
                         [](const auto& info) {
                             std::string name =
                                 std::string(std::get<0>(info.param).name) + " " + std::get<1>(info.param).name;
                             // Test names may hold letters, digits and underscores, so "open,
                             // creating" becomes "open__creating". The cast keeps isalnum within
                             // its valid range for bytes above 127.
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(Links, ReadingFollowsALink) {
    TempFolder folder;
    TempFolder outside("outside");
    outside.write("keys/key1.lvk", "theirs");
    fs::create_directory_symlink(outside.native("keys"), folder.native("keys"));
    EXPECT_TRUE(is_present(folder.folder(), "keys\\key1.lvk"));
    const File file = File::open(folder.folder(), "keys\\key1.lvk", OpenMode::ReadOnly);
    char got[6] = {};
    EXPECT_EQ(file.read_at(0, got, 6), 6u);
    // The buffer has room for the six bytes and no terminator, so the length is passed.
    EXPECT_EQ(std::string(got, 6), "theirs");
}

// A plain open of a pipe for reading waits for a writer, and none comes here, so a call that
// waited would hang the test instead of failing it.
TEST(Links, APipeIsNeitherOpenedForWritingNorWaitedOn) {
    TempFolder folder;
    folder.make_dirs("keys");
    ASSERT_EQ(::mkfifo(folder.native("keys/key1.lvk").c_str(), 0600), 0);
    for (const auto mode : {OpenMode::ReadOnly, OpenMode::ReadWrite, OpenMode::ReadWriteCreate}) {
        try {
            File::open(folder.folder(), "keys\\key1.lvk", mode);
            // Each mode has to throw; returning a file is the failure.
            ADD_FAILURE() << "opened";
        } catch (const FileError& e) {
            EXPECT_EQ(e.obstacle(), Obstacle::NotAFile);
        }
    }
}

TEST(KillMode, TheProcessEndsAtTheArmedCallBeforeItActs) {
    TempFolder folder;
    const pid_t child = ::fork();
    // The child must leave through _exit whatever happens, or it would return into the test runner
    // and run the remaining tests a second time. Its status 0 there means the kill did not fire,
    // which the parent tells apart from kKilledStatus.
    if (child == 0) {
        const fault::Killing killing(2);
        write_whole_file(folder.folder(), "level2.txt", "never written"); // call 1 opens, call 2 would empty it
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The armed call ends the process by an exit and not by a signal, so the exit status can be
    // read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), fault::kKilledStatus);
    EXPECT_EQ(folder.read("level2.txt"), "") << "created by call 1, nothing more";
}

TEST(Permissions, AReplacedFileKeepsItsPermissionBits) {
    TempFolder folder;
    folder.write("level2.txt", "old");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so bits that
    // were not carried over to the new content would show.
    fs::permissions(folder.native("level2.txt"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    replace_file(folder.folder(), "level2.txt", "new");
    EXPECT_EQ(folder.read("level2.txt"), "new");
    EXPECT_EQ(fs::status(folder.native("level2.txt")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
