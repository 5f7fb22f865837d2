// Which entry names may become paths below a folder.
#include "archive/entry_name.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    bool safe;
};

const NameCase kNames[] = {
    {"base.lvk", true},
    {"keys/key1.lvk", true},
    {"keys/", true}, // a folder entry
    {"a/b/c.txt", true},
    {"..file", true}, // only a whole ".." part climbs
    {"", false},
    {"/base.lvk", false},
    {"/", false},
    {"../base.lvk", false},
    {"keys/../base.lvk", false},
    {"keys/..", false},
    {"..", false},
    {"./base.lvk", false},
    {"keys//key1.lvk", false},
    {"keys/key1.lvk/", true}, // a folder of that name: safe, and refused later as no known folder
    {"keys\\key1.lvk", false},
    {"C:/base.lvk", false},
    {"C:base.lvk", false},
    {"base.lvk:stream", false},
    {"keys/key1.lvk\n", false},
    {"keys/\x7f", false},
};

} // namespace

class EntryNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(EntryNames, OnlyRelativeNamesBelowTheFolderAreSafe) {
    EXPECT_EQ(archive::is_safe_entry_name(GetParam().name), GetParam().safe) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Table, EntryNames, ::testing::ValuesIn(kNames));
