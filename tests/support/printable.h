// Readable names for table cases whose texts hold line breaks and bytes of any value.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace testing_support {

// The first 40 bytes, anything outside printable ASCII as \xNN.
inline std::string printable(std::string_view bytes) {
    std::string out;
    for (const char c : bytes.substr(0, 40)) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", b);
            out += code;
        }
    }
    return bytes.size() > 40 ? out + "... (" + std::to_string(bytes.size()) + " bytes)" : out;
}

} // namespace testing_support
