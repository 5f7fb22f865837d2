#include "bench/fixtures.h"

#include "records/client_base.h"
#include "records/level_file.h"

#include <fstream>
#include <map>
#include <random>
#include <string>
#include <tuple>

namespace bench {

namespace fs = std::filesystem;

namespace {
void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path fresh() {
    std::random_device rd;
    auto path = fs::temp_directory_path() / ("ladderwise-bench-" + std::to_string(rd()));
    fs::create_directories(path / "keys");
    fs::create_directories(path / "clients");
    return path;
}
} // namespace

Workspace::Workspace(int levels, long long clients, int packages) : folder_(fresh()) {
    const auto root = folder_.root();
    std::string level(7 * records::kLevelRecord, '\0');
    for (int r = 3; r <= 7; ++r) {
        records::card_from_texts({"member" + std::to_string(r), "someone@example.org", "", "12345", "Z1", "x"})
            .to_bytes(level.data() + (r - 1) * records::kLevelRecord);
    }
    for (int n = 1; n <= levels; ++n) {
        write_file(root / "keys" / ("key" + std::to_string(n) + ".lvk"), level);
        for (int m = 1; m <= packages; ++m) {
            write_file(root / "clients" / ("key" + std::to_string(n) + "_" + std::to_string(m) + ".lvk"),
                       std::string(records::kPackageSize, '\0'));
        }
    }
    std::string base(static_cast<std::size_t>(clients) * records::kClientRecord, '\0');
    for (long long i = 0; i < clients; ++i) {
        records::ClientRecord record;
        record.number = static_cast<std::int16_t>(i + 1);
        record.level = static_cast<std::int16_t>(1 + i % 7);
        record.store_package_path(records::package_path(record.level, i / 7 + 1));
        record.card = records::card_from_texts({"client" + std::to_string(i), "c@example.org", "", "", "", ""});
        record.to_bytes(base.data() + i * records::kClientRecord);
    }
    write_file(root / "base.lvk", base);
}

Workspace::~Workspace() {
    std::error_code ignored;
    fs::remove_all(folder_.root(), ignored);
}

const Workspace& workspace(int levels, long long clients, int packages) {
    static std::map<std::tuple<int, long long, int>, std::unique_ptr<Workspace>> made;
    auto& slot = made[{levels, clients, packages}];
    if (!slot) {
        slot = std::make_unique<Workspace>(levels, clients, packages);
    }
    return *slot;
}

} // namespace bench
