// Where automatic backups go on each platform, from its environment values and the folder's full path, and the
// folder's short id.
#include "backups/location.h"
#include "records/hash.h"

#include <gtest/gtest.h>

using namespace backups;

// One row: a platform, its environment values and a folder's full path, with the place its backups
// must go. The environment lists XDG_DATA_HOME, HOME and LOCALAPPDATA in that order.
struct LocationCase {
    const char* what;
    Platform platform;
    Environment environment;
    const char* folder;
    // Empty when the environment gives no usable absolute path. There is then no automatic place
    // at all, rather than one relative to the current folder.
    std::optional<std::string> location;
};

// Ids: the first 8 hex digits of FNV-1a 64 of the path, worked out apart from the code under test.
const LocationCase kLocations[] = {
    {"XDG_DATA_HOME",
     Platform::Posix,
     {"/data", "/home/member", {}},
     "/home/member/Ladderwise",
     "/data/Ladderwise/backups/Ladderwise-f4e0562b"},
    {"XDG_DATA_HOME with a trailing slash",
     Platform::Posix,
     {"/data/", "/home/member", {}},
     "/home/member/Ladderwise",
     "/data/Ladderwise/backups/Ladderwise-f4e0562b"},
    {"XDG default below HOME",
     Platform::Posix,
     {{}, "/home/member", {}},
     "/home/member/Ladderwise",
     "/home/member/.local/share/Ladderwise/backups/Ladderwise-f4e0562b"},
    {"empty XDG_DATA_HOME",
     Platform::Posix,
     {"", "/home/member/", {}},
     "/home/member/Ladderwise",
     "/home/member/.local/share/Ladderwise/backups/Ladderwise-f4e0562b"},
    {"relative XDG_DATA_HOME",
     Platform::Posix,
     {"data", "/home/member", {}},
     "/home/member/Ladderwise",
     "/home/member/.local/share/Ladderwise/backups/Ladderwise-f4e0562b"},
    {"trailing slash of the folder",
     Platform::Posix,
     {"/data", {}, {}},
     "/home/member/Ladderwise/",
     "/data/Ladderwise/backups/Ladderwise-f4e0562b"},
    {"a name with a space",
     Platform::Posix,
     {"/data", {}, {}},
     "/srv/work/Demo Folder",
     "/data/Ladderwise/backups/Demo Folder-85b06658"},
    {"the root", Platform::Posix, {"/data", {}, {}}, "/", "/data/Ladderwise/backups/af63a24c"},
    {"no HOME, no XDG", Platform::Posix, {{}, {}, "C:\\Users\\member\\AppData\\Local"}, "/w", std::nullopt},
    {"relative HOME", Platform::Posix, {{}, "member", {}}, "/w", std::nullopt},
    {"LOCALAPPDATA",
     Platform::Windows,
     {"/data", "/home", "C:\\Users\\member\\AppData\\Local"},
     "C:\\Users\\member\\Ladderwise",
     "C:\\Users\\member\\AppData\\Local\\Ladderwise\\backups\\Ladderwise-53973260"},
    {"Windows trailing separator",
     Platform::Windows,
     {{}, {}, "C:\\Users\\member\\AppData\\Local\\"},
     "C:\\Users\\member\\Ladderwise\\",
     "C:\\Users\\member\\AppData\\Local\\Ladderwise\\backups\\Ladderwise-53973260"},
    {"a drive", Platform::Windows, {{}, {}, "D:\\Local"}, "C:\\", "D:\\Local\\Ladderwise\\backups\\0ca03d19"},
    {"a network share",
     Platform::Windows,
     {{}, {}, "\\\\server\\profiles\\member"},
     "C:\\",
     "\\\\server\\profiles\\member\\Ladderwise\\backups\\0ca03d19"},
    {"no LOCALAPPDATA", Platform::Windows, {"/data", "/home/member", {}}, "C:\\w", std::nullopt},
    {"relative LOCALAPPDATA", Platform::Windows, {{}, {}, "AppData\\Local"}, "C:\\w", std::nullopt},
};

// Shows a failing row by its description; the descriptions contain spaces, so they could not serve
// as test names.
void PrintTo(const LocationCase& c, std::ostream* out) {
    *out << c.what;
}

class BackupLocation : public ::testing::TestWithParam<LocationCase> {};

// Platform and environment are passed in as values, so the Windows rows run on any system and the
// real environment plays no part.
TEST_P(BackupLocation, FollowsThePlatformsConventions) {
    const LocationCase& c = GetParam();
    // An unusable XDG_DATA_HOME falls through to HOME: "data" is relative, so "/home/member" gives
    // "/home/member/.local/share". A value meant for the other platform is ignored, as with
    // LOCALAPPDATA on Posix. The last part is the folder's name, a dash and its id, but a root has
    // no name, so "/" gives just "af63a24c".
    EXPECT_EQ(automatic_backup_folder(c.platform, c.environment, c.folder), c.location);
}

INSTANTIATE_TEST_SUITE_P(Table, BackupLocation, ::testing::ValuesIn(kLocations));

// Existing backups are found again by this id, so a change to the hash or to how the path is
// trimmed would cut folders off from the archives they already have.
TEST(FolderId, IsFnv1a64OfTheFullPath) {
    EXPECT_EQ(records::fnv1a_64(""), 0xcbf29ce484222325ull);
    // Known values check the hash by itself, so a failure here tells a broken hash from a broken
    // treatment of the path below.
    EXPECT_EQ(records::fnv1a_64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(records::fnv1a_64("foobar"), 0x85944171f73967e8ull);
    EXPECT_EQ(short_folder_id(Platform::Posix, "/home/member/Ladderwise"), "f4e0562b");
    // Any number of trailing slashes must give the same id, or one folder would get two ids and
    // its backups two places.
    EXPECT_EQ(short_folder_id(Platform::Posix, "/home/member/Ladderwise//"), "f4e0562b");
    // "\" is a character of a name on POSIX systems and a separator on Windows.
    EXPECT_NE(short_folder_id(Platform::Posix, "/home/member/Ladderwise\\"), "f4e0562b");
    // The same id as in the table's rows with and without the trailing separator.
    EXPECT_EQ(short_folder_id(Platform::Windows, "C:\\Users\\member\\Ladderwise\\"), "53973260");
    // The backslash after a drive belongs to the root itself; this is the id that both "C:\" rows
    // of the table end in.
    EXPECT_EQ(short_folder_id(Platform::Windows, "C:\\"), "0ca03d19");
}
