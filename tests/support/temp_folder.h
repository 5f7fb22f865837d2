// A fresh working folder per test, with helpers to lay down and read back files byte for byte.
#pragma once

#include "records/contact_card.h"
#include "records/file_system.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const records::Folder& folder() const { return folder_; }
    std::filesystem::path native(const std::string& relative) const { return folder_.native(relative); }

    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    void make_dirs(const std::string& relative) const;
    // Every file below the folder (relative path with "/" -> bytes), folders as "<dir>".
    std::map<std::string, std::string> snapshot() const;

private:
    records::Folder folder_;
};

// A card from readable texts (windows-1251 bytes; ASCII in most tests).
records::ContactCard card(const std::string& name, const std::string& email1 = "", const std::string& email2 = "",
                          const std::string& icq = "", const std::string& wmid = "", const std::string& other = "");

// A level file with records 1..count: records 1 and 2 filled with marker bytes, records 3..7 the given cards
// (member, sponsor, three uplines), records 8 and 9 as given when count reaches them.
std::string level_file_bytes(const std::vector<records::ContactCard>& cards_3_to_7, int count = 7,
                             double order_date = 0.0, int order_count = 0);

// The five cards of a typical level file: member, sponsor, upline1..3.
std::vector<records::ContactCard> sample_chain(const std::string& prefix = "");

std::string utf8_to_cp1251(const std::string& utf8);

} // namespace testing_support
