#include "workflow/import_intent.h"

#include <cstring>

namespace workflow {

namespace {

constexpr std::string_view kMagic = "ladderwise import 1\n";
constexpr std::size_t kChainBytes = 4 * records::kCardSize;
constexpr std::size_t kEntryBytes = 8 + records::kClientRecord;

} // namespace

std::string encode_plan_file(const ImportPlanFile& plan) {
    std::string out(kMagic);
    out.reserve(kMagic.size() + kChainBytes + plan.entries.size() * kEntryBytes);
    char card[records::kCardSize];
    for (const auto& c : plan.chain) {
        c.to_bytes(card);
        out.append(card, sizeof card);
    }
    char record[records::kClientRecord];
    for (const ImportEntry& entry : plan.entries) {
        auto number = static_cast<std::uint64_t>(entry.package);
        for (int i = 0; i < 8; ++i) {
            out += static_cast<char>(number & 0xFF);
            number >>= 8;
        }
        entry.record.to_bytes(record);
        out.append(record, sizeof record);
    }
    return out;
}

std::optional<ImportPlanFile> decode_plan_file(std::string_view bytes) {
    if (!bytes.starts_with(kMagic) || bytes.size() < kMagic.size() + kChainBytes ||
        (bytes.size() - kMagic.size() - kChainBytes) % kEntryBytes != 0) {
        return std::nullopt;
    }
    ImportPlanFile plan;
    std::size_t at = kMagic.size();
    for (auto& c : plan.chain) {
        c = records::ContactCard::from_bytes(bytes.data() + at);
        at += records::kCardSize;
    }
    while (at < bytes.size()) {
        ImportEntry& entry = plan.entries.emplace_back();
        std::uint64_t number = 0;
        for (int i = 7; i >= 0; --i) {
            number = number << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        }
        if (number == 0 || number > 999'999'999) {
            return std::nullopt;
        }
        entry.package = static_cast<long long>(number);
        entry.record = records::ClientRecord::from_bytes(bytes.data() + at + 8);
        at += kEntryBytes;
    }
    return plan;
}

std::string plan_check(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    constexpr char kDigits[] = "0123456789abcdef";
    std::string digits(16, '0');
    for (int i = 15; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
        hash >>= 4;
    }
    return digits;
}

} // namespace workflow
