#include "tests/support/temp_folder.h"

#include "records/cp1251.h"
#include "records/numbers.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

namespace {
fs::path fresh_directory() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto path = fs::temp_directory_path() / ("ladderwise-test-" + std::to_string(rd()));
        if (fs::create_directory(path)) {
            return path;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}
} // namespace

TempFolder::TempFolder() : folder_(fresh_directory()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Read-only entries made by a test must not keep the folder from going away.
    for (auto it = fs::recursive_directory_iterator(folder_.root(), ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(folder_.root(), ignored);
}

void TempFolder::write(const std::string& relative, const std::string& bytes) const {
    const auto path = native(relative);
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string TempFolder::read(const std::string& relative) const {
    std::ifstream in(native(relative), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + relative);
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempFolder::exists(const std::string& relative) const {
    return fs::exists(native(relative));
}

void TempFolder::make_dirs(const std::string& relative) const {
    fs::create_directories(native(relative));
}

std::map<std::string, std::string> TempFolder::snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder_.root())) {
        const auto relative = fs::relative(entry.path(), folder_.root()).generic_string();
        if (entry.is_directory()) {
            files[relative] = "<dir>";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            files[relative] = content.str();
        }
    }
    return files;
}

records::ContactCard card(const std::string& name, const std::string& email1, const std::string& email2,
                          const std::string& icq, const std::string& wmid, const std::string& other) {
    return records::card_from_texts({name, email1, email2, icq, wmid, other});
}

std::string level_file_bytes(const std::vector<records::ContactCard>& cards, int count, double order_date,
                             int order_count) {
    std::string bytes(static_cast<std::size_t>(count) * 152, '\0');
    for (int record = 1; record <= count; ++record) {
        char* at = bytes.data() + (record - 1) * 152;
        if (record <= 2) {
            std::fill(at, at + 152, static_cast<char>(0xA0 + record)); // foreign bytes the program must keep
        } else if (record <= 7 && static_cast<std::size_t>(record - 3) < cards.size()) {
            cards[static_cast<std::size_t>(record - 3)].to_bytes(at);
        } else if (record == 8) {
            records::write_double(at, order_date);
            std::fill(at + 8, at + 152, 'd');
        } else if (record == 9) {
            records::write_int16(at, static_cast<std::int16_t>(order_count));
            std::fill(at + 2, at + 152, 'c');
        }
    }
    return bytes;
}

std::vector<records::ContactCard> sample_chain(const std::string& prefix) {
    return {card(prefix + "member", "member@example.org", "", "111", "Z111", "own"),
            card(prefix + "sponsor", "sponsor@example.org", "", "222", "Z222", "sponsor"),
            card(prefix + "upline1", "  up1@example.org  ", "up1b@example.org", "333", "Z333", "first\r\nupline"),
            card(prefix + "upline2", "up2@example.org", "", "444", "Z444", "second"),
            card(prefix + "upline3", "up3@example.org", "", "555", "Z555", "third")};
}

std::string utf8_to_cp1251(const std::string& utf8) {
    return records::cp1251::from_utf8(utf8);
}

} // namespace testing_support
