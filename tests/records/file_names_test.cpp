// The program's file names, read back from listings, archives and base records: a name is the program's only when
// the program could have written it, since every other file in the folder is the member's.
#include "records/file_names.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>

using records::PackageName;

TEST(FileNames, LevelFiles) {
    struct Case {
        std::string_view name;
        std::optional<int> level;
    };
    const Case cases[] = {
        {"key1.lvk", 1}, {"key7.lvk", 7},      {"key0.lvk", {}},  {"key8.lvk", {}},      {"key12.lvk", {}},
        {"key.lvk", {}}, {"Key1.lvk", {}},     {"key1.LVK", {}},  {"key1.lvk~", {}},     {"key1_1.lvk", {}},
        {"", {}},        {"key1.lvk.tmp", {}}, {"xkey1.lvk", {}}, {"key1.lvk.old~", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(records::level_file_level(c.name), c.level) << c.name;
        EXPECT_EQ(records::is_level_file_name(c.name), c.level.has_value()) << c.name;
    }
}

TEST(FileNames, Packages) {
    struct Case {
        std::string_view name;
        std::optional<PackageName> package;
    };
    const Case cases[] = {
        {"key1_1.lvk", PackageName{1, 1}},
        {"key7_999999999.lvk", PackageName{7, 999999999}},
        {"key3_1000.lvk", PackageName{3, 1000}},
        {"key3_1000000000.lvk", {}}, // ten digits: more than the base can hold
        {"key3_0.lvk", {}},
        {"key3_01.lvk", {}}, // a leading zero: not a name the program writes
        {"key3_.lvk", {}},
        {"key8_1.lvk", {}},
        {"key0_1.lvk", {}},
        {"key3-1.lvk", {}},
        {"key3_1a.lvk", {}},
        {"key3_+1.lvk", {}},
        {"key3_1.lvk.old~", {}},
        {"key3.lvk", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(records::package_of(c.name), c.package) << c.name;
        EXPECT_EQ(records::is_package_name(c.name), c.package.has_value()) << c.name;
    }
}

TEST(FileNames, OrderFilesAndPaths) {
    EXPECT_EQ(records::order_file_level("level2.txt"), 2);
    EXPECT_EQ(records::order_file_level("level7.txt"), 7);
    EXPECT_EQ(records::order_file_level("level8.txt"), std::nullopt);
    EXPECT_EQ(records::order_file_level("level2.txt.tmp~"), std::nullopt);
    EXPECT_EQ(records::order_file_level("Level2.txt"), std::nullopt);

    for (const std::string_view path : {"base.lvk", "level3.txt", "keys\\key1.lvk", "clients\\key2_17.lvk"}) {
        EXPECT_TRUE(records::is_program_file(path)) << path;
    }
    for (const std::string_view path : {"base.lvk.old~", "clients\\key1.lvk", "keys\\key2_1.lvk", "key1.lvk",
                                        "keys/key1.lvk", "recovered\\keys\\key1.lvk", "keys\\sub\\key1.lvk"}) {
        EXPECT_FALSE(records::is_program_file(path)) << path;
    }
}
