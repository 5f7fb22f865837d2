/*
 * Builds two folder states as maps from path to bytes, writes such a map into a temporary folder
 * and reads the folder back through the program's own file rule, so that a test can compare whole
 * states with ==. The states are made afresh at each call, so those comparisons hold only while
 * sample_chain and level_file_bytes give the same bytes for the same arguments.
 */
#include "tests/backups/sample_folder.h"

#include "backups/program_files.h"
#include "records/client_base.h"
#include "records/level_file.h"

#include <algorithm>

namespace testing_support {

namespace {

// A sound base: a record for each package of level 1 named, its client the package's own card.
std::string base_of(const std::vector<std::string>& prefixes) {
    std::string bytes;
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        records::ClientRecord record;
        // The loop counts from 0, records and packages from 1: base_of({"c1", "c2"}) gives record
        // 1 for package 1 and record 2 for package 2. The order of the prefixes must therefore
        // follow the package numbers.
        record.number = static_cast<std::int16_t>(i + 1);
        record.level = 1;
        record.store_package_path(records::package_path(1, static_cast<long long>(i) + 1));
        record.card = sample_chain(prefixes[i]).front();
        // to_bytes fills a buffer it is given, so the string has its full length beforehand.
        std::string one(records::kClientRecord, '\0');
        record.to_bytes(one.data());
        bytes += one;
    }
    return bytes;
}

} // namespace

Files state_a() {
    return {{"keys/key1.lvk", level_file_bytes(sample_chain("a"), 9, 45300.0, 1)},
            {"keys/key2.lvk", level_file_bytes(sample_chain("b"), 7)},
            {"clients/key1_1.lvk", level_file_bytes(sample_chain("c1"), 7)},
            {"clients/key1_2.lvk", level_file_bytes(sample_chain("c2"), 7)},
            {"base.lvk", base_of({"c1", "c2"})},
            {"level2.txt", "order\r\n"}};
}

Files state_b() {
    return {{"keys/key1.lvk", level_file_bytes(sample_chain("changed"), 9, 45350.0, 2)},
            {"clients/key1_1.lvk", level_file_bytes(sample_chain("c1"), 7)},
            {"clients/key1_2.lvk", level_file_bytes(sample_chain("c2"), 7)},
            {"clients/key1_3.lvk", level_file_bytes(sample_chain("c3"), 7)},
            {"base.lvk", base_of({"c1", "c2", "c3"})},
            {"level3.txt", "another order\r\n"}};
}

Files foreign_files() {
    return {{"notes.txt", "the member's notes"},
            {"keys/readme.txt", "not a level file"},
            {"keys/key8.lvk", "no level 8"},
            {"clients/key1_01.lvk", "a leading zero"},
            {"level2.txt.bak", "a copy"}};
}

void lay_down(const TempFolder& folder, const Files& files) {
    for (const auto& [path, bytes] : files) {
        folder.write(path, bytes);
    }
}

Files program_files(const TempFolder& folder) {
    Files found;
    for (const auto& [path, bytes] : folder.snapshot()) {
        // The snapshot lists folders too, with "<dir>" for bytes; they are dropped here, and
        // foreign files such as keys/key8.lvk fall to the name rule.
        if (bytes != "<dir>" && backups::program_file_limit(path)) {
            found[path] = bytes;
        }
    }
    return found;
}

std::vector<std::string> entry_names(const Files& files) {
    std::vector<std::string> names;
    // The map's own order will not do: "/" sorts before the digits and "\" after them.
    for (const auto& [path, bytes] : files) {
        names.push_back(path);
    }
    // The program sorts its own form, where "\" stands between folders.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return backups::program_path_of(a) < backups::program_path_of(b);
    });
    return names;
}

std::vector<std::string> leftovers(const TempFolder& folder) {
    std::vector<std::string> found;
    for (const auto& [path, bytes] : folder.snapshot()) {
        if (path.back() == '~') {
            found.push_back(path);
        }
    }
    return found;
}

} // namespace testing_support
