/*
 * Checks a name in two steps: first its bytes one by one, then the parts between its slashes.
 */
#include "archive/entry_name.h"

namespace archive {

bool is_safe_entry_name(std::string_view name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    for (const char c : name) {
        // Without the cast, bytes above 0x7f could be negative and count as control characters,
        // refusing UTF-8 names.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == ':' || byte < 0x20 || byte == 0x7f) {
            return false;
        }
    }
    // A folder entry ends in "/": its last part is empty and nothing else is.
    const std::string_view body = name.back() == '/' ? name.substr(0, name.size() - 1) : name;
    // In "a/../b" the second part is refused; "a//" loses one slash and fails on the empty part
    // left.
    std::size_t start = 0;
    while (true) {
        const std::size_t end = body.find('/', start);
        const std::string_view part = body.substr(start, end == std::string_view::npos ? body.npos : end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
}

} // namespace archive
