// Windows only: a hidden or a system file named like a level file or a package is not present.
#include "records/file_system.h"
#include "tests/support/temp_folder.h"
#include "tools/balance.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace records;
using testing_support::TempFolder;

namespace {
// Sets the attribute and reads it back; false where the file system cannot hold it.
bool set_attribute(const TempFolder& t, const std::string& relative, DWORD attribute) {
    const auto path = t.native(relative);
    if (!::SetFileAttributesW(path.c_str(), attribute)) {
        return false;
    }
    const DWORD now = ::GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a failed read would pass
    // for a kept attribute.
    return now != INVALID_FILE_ATTRIBUTES && (now & attribute) == attribute;
}
} // namespace

TEST(WindowsPresence, HiddenAndSystemFilesDoNotCount) {
    TempFolder t;
    t.write("keys/key1.lvk", "x");
    t.write("keys/key2.lvk", "x");
    t.write("keys/key3.lvk", "x");
    t.write("clients/key1_1.lvk", "x");
    t.write("clients/key1_2.lvk", "x");
    t.write("clients/key1_3.lvk", "x");
    if (!set_attribute(t, "keys/key2.lvk", FILE_ATTRIBUTE_HIDDEN) ||
        !set_attribute(t, "keys/key3.lvk", FILE_ATTRIBUTE_SYSTEM) ||
        !set_attribute(t, "clients/key1_2.lvk", FILE_ATTRIBUTE_HIDDEN)) {
        GTEST_SKIP() << "this file system does not keep the hidden and system attributes";
    }
    EXPECT_TRUE(is_present(t.folder(), "keys\\key1.lvk"));
    EXPECT_FALSE(is_present(t.folder(), "keys\\key2.lvk"));
    EXPECT_FALSE(is_present(t.folder(), "keys\\key3.lvk"));
    // The hidden file is still there for exists_any; is_present is the one that leaves it out.
    EXPECT_TRUE(exists_any(t.folder(), "keys\\key2.lvk"));
    const auto listed = tools::compute_balance(t.folder(), tools::PackageLookup::Listing);
    const auto looked_up = tools::compute_balance(t.folder(), tools::PackageLookup::PerName);
    EXPECT_EQ(listed.buy[7], 10);
    // Packages count in a run from number 1: key1_1 gives 10, the hidden key1_2 ends the run, and
    // key1_3 adds nothing although it is visible.
    EXPECT_EQ(listed.sell[0], 10) << "the hidden second package ends the run";
    // Listing the folder and asking name by name must treat hidden files alike, or the two
    // balances would differ.
    EXPECT_EQ(listed.sell, looked_up.sell);
}

TEST(WindowsPresence, NamesIgnoreCase) {
    TempFolder t;
    // Written in upper case and asked for in lower case; the balance of 10 shows that the package
    // is counted as well as found.
    t.write("clients/KEY1_1.LVK", "x");
    EXPECT_TRUE(is_present(t.folder(), "clients\\key1_1.lvk"));
    EXPECT_EQ(tools::compute_balance(t.folder()).sell[0], 10);
}
