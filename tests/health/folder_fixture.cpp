/*
 * Builds a working folder on disk from sample records and takes inventories of it, so that a test
 * can damage the folder, run a change and see what went missing. write_healthy_folder makes the
 * level files, the packages and the client base from the same sample cards, which keeps them
 * consistent with each other. inventory turns the folder into a map from relative path to kind and
 * content. lost works on two such maps alone, one from before the change and one from after it.
 */
#include "tests/health/folder_fixture.h"

#include "records/intent.h"

#include "records/client_base.h"
#include "records/level_file.h"
#include "workflow/ordering.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace health_testing {

namespace fs = std::filesystem;
using namespace testing_support;

records::ContactCard client_card(const std::string& name) {
    return card(name, name + "@example.org", "", "", "", "client " + name);
}

std::string package_bytes(const records::ContactCard& client) {
    std::string bytes(records::kPackageSize, '\0');
    // Counted from 0, the client's card fills record 2 and the four chain cards records 3 to 6.
    // Records 0 and 1 keep the zeros the string was made with.
    client.to_bytes(bytes.data() + 2 * records::kLevelRecord);
    const auto chain = sample_chain();
    for (int i = 0; i < 4; ++i) {
        chain[static_cast<std::size_t>(i)].to_bytes(bytes.data() + (3 + i) * records::kLevelRecord);
    }
    return bytes;
}

std::string base_record(int number, int level, const std::string& package_path, const records::ContactCard& card) {
    records::ClientRecord record;
    record.number = static_cast<std::int16_t>(number);
    record.level = static_cast<std::int16_t>(level);
    record.store_package_path(package_path);
    record.card = card;
    std::string bytes(records::kClientRecord, '\0');
    record.to_bytes(bytes.data());
    return bytes;
}

void write_healthy_folder(const TempFolder& t) {
    const auto chain = sample_chain();
    t.write("keys/key1.lvk", level_file_bytes(chain, 9, kToday - 10, 1));
    t.write("keys/key2.lvk", level_file_bytes(chain, 7));
    t.write("level2.txt", workflow::order_text(chain[2]).bytes());
    std::string base;
    // One i numbers the base record and its package and names the card in both, so base record 2
    // points to clients/key1_2.lvk and holds the same card.
    for (int i = 1; i <= 3; ++i) {
        const auto client = client_card("client" + std::to_string(i));
        base += base_record(i, 1, records::package_path(1, i), client);
        t.write("clients/key1_" + std::to_string(i) + ".lvk", package_bytes(client));
    }
    t.write("base.lvk", base);
}

namespace {
std::string contents(const fs::path& path) {
    // Binary mode keeps CR LF as it is on Windows; the contents are compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

Inventory inventory(const TempFolder& t) {
    Inventory items;
    const fs::path root = t.folder().root();
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = it->path().lexically_relative(root).generic_string(); // links not followed
        // Links are asked about first: is_directory follows them and would report a link to a
        // folder as a folder.
        if (it->is_symlink()) {
            items[relative] = {'l', fs::read_symlink(it->path()).string()};
        } else if (it->is_directory()) {
            items[relative] = {'d', ""};
        } else {
            items[relative] = {'f', contents(it->path())};
        }
    }
    return items;
}

std::vector<std::string> lost(const Inventory& before, const Inventory& after) {
    std::vector<std::string> gone;
    const auto in_recovered = [&](const std::string& path, const Item& item) {
        for (const auto& [where, kept] : after) {
            if (where.rfind("recovered/", 0) != 0 || !(kept == item)) {
                continue;
            }
            // A file's bytes may be kept under any name; a folder or a link keeps its own name.
            if (item.kind == 'f' || where.ends_with("/" + path)) {
                return true;
            }
        }
        return false;
    };
    const auto base_cut = [&](const std::string& path, const Item& item) {
        const auto now = after.find(path);
        if (path != "base.lvk" || now == after.end() || now->second.kind != 'f') {
            return false;
        }
        for (const auto& [where, kept] : after) {
            // The cut-off tail in recovered, what went before it still at the start of the base.
            const std::string& tail = kept.content;
            // ends_with comes first, so the subtraction cannot go below zero. With 628 bytes
            // before and a tail of 100, the base must still begin with the first 528; a record
            // appended after them does no harm.
            if (where.rfind("recovered/base-tail-", 0) == 0 && item.content.ends_with(tail) &&
                now->second.content.starts_with(item.content.substr(0, item.content.size() - tail.size()))) {
                return true;
            }
        }
        return false;
    };
    for (const auto& [path, item] : before) {
        // The program's own temporary files and intent records are its to remove once it has settled them.
        if (records::own_name(path.substr(path.rfind('/') + 1))) {
            continue;
        }
        const auto now = after.find(path);
        // A file that grew by appending keeps its bytes too.
        const bool kept =
            now != after.end() &&
            (now->second == item || (item.kind == 'd' && now->second.kind == 'd') ||
             (item.kind == 'f' && now->second.kind == 'f' && now->second.content.starts_with(item.content)));
        if (!kept && !in_recovered(path, item) && !base_cut(path, item)) {
            gone.push_back(path);
        }
    }
    return gone;
}

} // namespace health_testing
