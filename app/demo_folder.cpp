// Writes sample level files 1 and 2 into a working folder, so a newcomer sees a working level at once:
//   ladderwise-demo-folder FOLDER
// With --limits it writes all seven level files and a full client base instead, for measurements:
//   ladderwise-demo-folder --limits FOLDER
#include "records/client_base.h"
#include "records/contact_card.h"
#include "records/file_system.h"
#include "records/level_file.h"

#include <array>
#include <filesystem>
#include <iostream>

namespace {

records::ContactCard person(const char* name, const char* email, const char* icq, const char* wmid, const char* other) {
    return records::card_from_texts({name, email, "", icq, wmid, other});
}

void write_level(const records::Folder& folder, int level, const std::array<records::ContactCard, 5>& chain) {
    std::string bytes(7 * records::kLevelRecord, '\0');
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i].to_bytes(bytes.data() + (2 + i) * records::kLevelRecord);
    }
    records::replace_file(folder, records::level_file_path(level), bytes);
}

} // namespace

void write_limits(const records::Folder& folder) {
    const auto member = person("demo.member", "member@example.org", "1234567", "Z100200300400", "");
    for (int n = 1; n <= 7; ++n) {
        write_level(folder, n, {member, member, member, member, member});
    }
    std::string base(static_cast<std::size_t>(records::kMaxClients) * records::kClientRecord, '\0');
    for (std::int64_t i = 0; i < records::kMaxClients; ++i) {
        records::ClientRecord record;
        record.number = static_cast<std::int16_t>(i + 1);
        record.level = static_cast<std::int16_t>(1 + i % 7);
        record.store_package_path(records::package_path(record.level, i / 7 + 1));
        record.card = person(("client" + std::to_string(i)).c_str(), "client@example.org", "", "", "");
        record.to_bytes(base.data() + i * records::kClientRecord);
    }
    records::replace_file(folder, records::kClientBasePath, base);
}

int main(int argc, char* argv[]) {
    const bool limits = argc == 3 && std::string(argv[1]) == "--limits";
    if (argc != 2 && !limits) {
        std::cerr << "usage: ladderwise-demo-folder [--limits] FOLDER\n";
        return 2;
    }
    try {
        if (limits) {
            std::filesystem::create_directories(std::filesystem::path(argv[2]) / "keys");
            std::filesystem::create_directories(std::filesystem::path(argv[2]) / "clients");
            write_limits(records::Folder{std::filesystem::path(argv[2])});
            return 0;
        }
        std::filesystem::create_directories(std::filesystem::path(argv[1]) / "keys");
        std::filesystem::create_directories(std::filesystem::path(argv[1]) / "clients");
        const records::Folder folder{std::filesystem::path(argv[1])};
        const auto member = person("demo.member", "member@example.org", "1234567", "Z100200300400", "Evenings only");
        write_level(folder, 1,
                    {member, person("sam.sponsor", "sponsor@example.org", "7654321", "Z200300400500", "Sponsor"),
                     person("uma.upline", "uma@example.org", "1111111", "Z300400500600", "First upline"),
                     person("otto.upline", "otto@example.org", "2222222", "Z400500600700", "Second upline"),
                     person("ida.upline", "ida@example.org", "3333333", "Z500600700800", "Third upline")});
        write_level(folder, 2,
                    {member, person("uma.upline", "uma@example.org", "1111111", "Z300400500600", "Sponsor at 2"),
                     person("otto.upline", "otto@example.org", "2222222", "Z400500600700", "First upline"),
                     person("ida.upline", "ida@example.org", "3333333", "Z500600700800", "Second upline"),
                     person("max.top", "max@example.org", "4444444", "Z600700800900", "Third upline")});
    } catch (const std::exception& error) {
        std::cerr << "ladderwise-demo-folder: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
