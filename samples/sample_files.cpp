#include "samples/sample_files.h"

#include "records/file_replacement.h"
#include "records/level_file.h"
#include "records/numbers.h"

#include <algorithm>
#include <iterator>
#include <random>

namespace samples {

using records::StoredText;

namespace {
records::ContactCard limits_member() {
    return records::card_from_texts({StoredText("demo.member"), StoredText("member@example.org"), StoredText(),
                                     StoredText("1234567"), StoredText("Z100200300400"), StoredText()});
}
} // namespace

std::string level_file_bytes(const LevelFileContent& content) {
    std::string bytes(static_cast<std::size_t>(content.records) * records::kLevelRecord, '\0');
    const auto at = [&](int record) {
        return bytes.data() + records::RecordFile::offset(record, records::kLevelRecord);
    };
    // Fills from byte used to the end of the record, so a value already written at its start
    // survives.
    const auto fill_rest = [&](int record, std::size_t used, char marker) {
        std::fill(at(record) + used, at(record) + records::kLevelRecord, marker);
    };
    for (int record = 1; record <= content.records; ++record) {
        // For records 1 and 2 the difference is negative and wraps to a huge number; the value is
        // only used in the branch for records 3 to 7.
        const auto card = static_cast<std::size_t>(record - records::kHolderRecord);
        if (record < records::kHolderRecord) {
            if (content.foreign_bytes) {
                // Record 1 is filled with 0xA1 and record 2 with 0xA2, so the two can be told
                // apart.
                fill_rest(record, 0, static_cast<char>(0xA0 + record));
            }
        } else if (record < records::kOrderDateRecord) {
            // Records without a card stay zero, and cards after the fifth have no record to go to.
            if (card < content.cards.size()) {
                content.cards[card].to_bytes(at(record));
            }
        } else if (record == records::kOrderDateRecord) {
            records::write_double(at(record), content.order_date);
            if (content.foreign_bytes) {
                fill_rest(record, sizeof(double), 'd');
            }
        } else if (record == records::kOrderCountRecord) {
            // The count has to fit 16 bits, so at most 32767.
            records::write_int16(at(record), static_cast<std::int16_t>(content.order_count));
            if (content.foreign_bytes) {
                fill_rest(record, sizeof(std::int16_t), 'c');
            }
        }
    }
    return bytes;
}

// Levels go round in sevens, and the package number rises after each round: client 0 has level 1
// and package 1, client 7 has number 8, level 1 and package 2. The number is 16 bits wide, so i +
// 1 must not pass 32767.
records::ClientRecord sample_client(long long i) {
    records::ClientRecord record;
    record.number = static_cast<std::int16_t>(i + 1);
    record.level = static_cast<std::int16_t>(1 + i % 7);
    record.store_package_path(records::package_path(record.level, i / 7 + 1));
    record.card = records::card_from_texts({StoredText("client" + std::to_string(i)), StoredText("client@example.org"),
                                            StoredText(), StoredText(), StoredText(), StoredText()});
    return record;
}

std::string client_base_bytes(long long count) {
    std::string bytes(static_cast<std::size_t>(count) * records::kClientRecord, '\0');
    for (long long i = 0; i < count; ++i) {
        sample_client(i).to_bytes(bytes.data() + records::RecordFile::offset(i + 1, records::kClientRecord));
    }
    return bytes;
}

std::string members_client_base_bytes(long long count, unsigned seed) {
    static const char* const first[] = {"ivan", "petr",  "maria", "olga",  "sergey", "anna",   "dmitry", "elena",
                                        "alex", "irina", "oleg",  "tanya", "pavel",  "svetla", "nikita", "yulia"};
    static const char* const last[] = {"ivanov",  "petrov",  "sidorov", "smirnov", "kuznets", "popov",
                                       "sokolov", "lebedev", "kozlov",  "novikov", "morozov", "volkov"};
    static const char* const mail[] = {"mail.example", "inbox.example", "list.example", "yan.example"};
    static const char* const notes[] = {"call after 18",         "skype only",       "from the forum",
                                        "two levels, pays fast", "ask for referral", ""};
    std::mt19937 random(seed);
    const auto pick = [&](const auto& list) { return std::string(list[random() % std::size(list)]); };
    std::string bytes(static_cast<std::size_t>(count) * records::kClientRecord, '\0');
    for (long long i = 0; i < count; ++i) {
        records::ClientRecord r;
        r.number = static_cast<std::int16_t>(i + 1);
        r.level = static_cast<std::int16_t>(1 + i % 7);
        r.store_package_path(records::package_path(r.level, i / 7 + 1));
        const std::string name = pick(first) + " " + pick(last);
        const std::string login = name.substr(0, name.find(' ')) + std::to_string(random() % 1000);
        const std::string email1 = login + "@" + pick(mail);
        const std::string email2 = random() % 2 ? login + "@gmail.example" : "";
        const std::string icq = std::to_string(100000000 + random() % 900000000);
        const std::string wmid = random() % 3 ? std::to_string(100000000000ULL + random()) : "";
        const std::string other = pick(notes);
        r.card = records::card_from_texts({StoredText(name), StoredText(email1), StoredText(email2), StoredText(icq),
                                           StoredText(wmid), StoredText(other)});
        r.to_bytes(bytes.data() + records::RecordFile::offset(i + 1, records::kClientRecord));
    }
    return bytes;
}

void write_level_file(const records::Folder& folder, int level, const LevelFileContent& content) {
    records::replace_file(folder, records::level_file_path(level), level_file_bytes(content));
}

void write_client_base(const records::Folder& folder, long long count) {
    records::replace_file(folder, records::kClientBasePath, client_base_bytes(count));
}

void make_working_folders(const records::Folder& folder) {
    for (const char* name : {records::kKeysFolder, records::kClientsFolder}) {
        // A name found in place is left alone, so a second call keeps what the folders hold.
        if (!records::exists_any(folder, name)) {
            records::make_folder(folder, name);
        }
    }
}

void write_sized_folder(const records::Folder& folder, int levels, long long clients, int packages) {
    make_working_folders(folder);
    // Five cards fill records 3 to 7, and with the default of seven records the file ends there,
    // without order date or count.
    const LevelFileContent level{.cards = std::vector<records::ContactCard>(5, limits_member())};
    records::Chain chain;
    std::fill(chain.begin(), chain.end(), limits_member());
    for (int n = 1; n <= levels; ++n) {
        write_level_file(folder, n, level);
        for (int m = 1; m <= packages; ++m) {
            // The client depends on m alone, so key1_1 and key2_1 carry the same card.
            // write_package needs a new name, so the target must not hold these packages yet.
            records::write_package(folder, records::package_path(n, m), sample_client(m - 1).card, chain);
        }
    }
    write_client_base(folder, clients);
}

} // namespace samples
