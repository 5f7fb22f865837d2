#include "records/intent.h"

#include "records/hash.h"

#include <charconv>

namespace records {

namespace {

constexpr std::string_view kMagic = "ladderwise intent 1\n";
constexpr char kDigits[] = "0123456789abcdef";

std::string hex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

int digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Takes two digits per byte: "4a" gives 4 * 16 + 10 = 74. Upper-case digits are refused, and empty
// text is a valid empty value.
std::optional<std::string> unhex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

bool field_name(std::string_view name) {
    // "check" is reserved for the closing line, so no field may carry it.
    if (name.empty() || name == "check") {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || c == '_')) {
            return false;
        }
    }
    return true;
}

std::string check_line(std::string_view before) {
    return "check " + hex_digits(fnv1a_64(before)) + "\n";
}

} // namespace

const std::string* Intent::find(const std::string& name) const {
    const auto it = fields.find(name);
    return it == fields.end() ? nullptr : &it->second;
}

void Intent::set_number(const std::string& name, std::int64_t value) {
    fields[name] = std::to_string(value);
}

std::optional<std::int64_t> Intent::number(const std::string& name) const {
    const std::string* text = find(name);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be the number: "12x" stops at the x and gives nothing, as does a value
    // outside 64 bits.
    if (error != std::errc() || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

std::string encode_intent(const Intent& intent) {
    std::string out(kMagic);
    for (const auto& [name, value] : intent.fields) {
        out += name;
        out += ' ';
        // Hex keeps spaces and newlines in a value from being read as separators.
        out += hex(value);
        out += '\n';
    }
    return out + check_line(out);
}

std::optional<Intent> decode_intent(std::string_view bytes) {
    if (bytes.size() > kMaxIntentBytes || !bytes.starts_with(kMagic) || bytes.empty() || bytes.back() != '\n') {
        return std::nullopt;
    }
    // Finds the newline before the final one, which is where the check line starts. A record of
    // the first line alone has none and is refused.
    const auto last_start = bytes.rfind('\n', bytes.size() - 2);
    if (last_start == std::string_view::npos || last_start + 1 < kMagic.size()) {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, last_start + 1);
    if (bytes.substr(last_start + 1) != check_line(body)) {
        return std::nullopt;
    }
    Intent intent;
    std::string_view rest = body.substr(kMagic.size());
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // The body ends in a newline, so end is always found here; npos + 1 would wrap to 0 and
        // the loop would never advance.
        rest.remove_prefix(end + 1);
        const auto space = line.find(' ');
        if (space == std::string_view::npos || !field_name(line.substr(0, space))) {
            return std::nullopt;
        }
        auto value = unhex(line.substr(space + 1));
        // emplace reports false for a name already present, so a repeated field voids the record.
        if (!value || !intent.fields.emplace(std::string(line.substr(0, space)), std::move(*value)).second) {
            return std::nullopt;
        }
    }
    return intent;
}

bool own_name(std::string_view name) {
    // The bare prefix does not count; at least one character must follow it.
    return name.starts_with(kOwnPrefix) && name.size() > std::string_view(kOwnPrefix).size();
}

std::string write_intent(const Folder& folder, std::string_view relative_folder, const Intent& intent) {
    const std::string bytes = encode_intent(intent);
    File file = File::create_temporary(folder, relative_folder, kIntentSuffix);
    std::string path = file.path();
    try {
        file.write_at(0, bytes.data(), bytes.size());
        file.flush();
    } catch (const FileError&) {
        { File closing = std::move(file); }
        best_effort([&] { remove_file(folder, path); });
        throw;
    }
    return path;
}

std::optional<Intent> read_intent(const Folder& folder, std::string_view relative) {
    const File file = File::open(folder, relative, OpenMode::ReadOnly);
    const std::uint64_t size = file.size();
    if (size > kMaxIntentBytes) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Trims to the count actually read, so a short read leaves no zero bytes at the end.
    bytes.resize(file.read_at(0, bytes.data(), bytes.size()));
    return decode_intent(bytes);
}

} // namespace records
