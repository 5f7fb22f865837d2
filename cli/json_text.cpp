#include "cli/json_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace cli {

std::string json_number(double value) {
    if (!std::isfinite(value)) {
        return "null"; // JSON has no infinities; no figure of the commands is one
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace cli
