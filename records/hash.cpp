#include "records/hash.h"

namespace records {

std::uint64_t fnv1a_64(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string hex_digits(std::uint64_t value, int count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits(16, '0');
    for (int i = 15; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
        value >>= 4;
    }
    digits.resize(static_cast<std::size_t>(count < 0 ? 0 : count > 16 ? 16 : count));
    return digits;
}

} // namespace records
