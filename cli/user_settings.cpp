/*
 * Looks up one string in the settings the windows keep and hands it back as UTF-8. On POSIX
 * systems the whole INI file is loaded and ini_string walks it line by line, passing the matching
 * value through unescaped; on Windows the registry value is only converted from UTF-16. Each
 * lookup reads the store afresh and nothing is cached between calls. A store that cannot be read
 * and a key that is not there look the same to the caller: nothing.
 */
#include "cli/user_settings.h"

#include "records/cp1251.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace cli {

namespace {

// The result is a view into the caller's text and lives no longer than it does. '\r' goes only
// from the end, which lets lines ending in CRLF compare like the others.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// -1 for anything that is no hex digit, which is what ends the run of digits in unescaped.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A value as QSettings writes a string: quoted where it holds ',', ';' or '=' or begins or ends with a space,
// control characters as C escapes or \x with up to four hex digits (a UTF-16 unit), other characters in UTF-8,
// and a leading '@' doubled. An unquoted ',' makes a list, and a single '@' a typed value: neither is a string.
std::optional<std::string> unescaped(std::string_view raw) {
    // Only spaces outside the quotes go here; those inside a quoted value are shielded by the
    // quotes, which are still in place.
    raw = trimmed(raw);
    if (raw.starts_with("@@")) {
        raw.remove_prefix(1);
    } else if (raw.starts_with('@')) {
        return std::nullopt;
    }
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // Quotes are dropped and only switch the state that lets a ',' through. An escaped quote
        // does not get here: the backslash before it takes it along below.
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c == ',' && !quoted) {
            return std::nullopt;
        }
        // A backslash that is the very last byte has nothing to escape and is kept as text.
        if (c != '\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const char e = raw[++i];
        switch (e) {
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'v':
            out += '\v';
            break;
        case 'x': {
            char32_t unit = 0;
            int digits = 0;
            // Stops at the first other character or after four digits, whichever is sooner: \x1b
            // gives 1 * 16 + 11 = 27, and a fifth hex digit is ordinary text again.
            while (digits < 4 && i + 1 < raw.size() && hex_digit(raw[i + 1]) >= 0) {
                unit = unit * 16 + static_cast<char32_t>(hex_digit(raw[++i]));
                ++digits;
            }
            records::cp1251::append_utf8(out, unit);
            break;
        }
        default:
            // Octal, up to three digits with the first already in e: \101 gives (1 * 8 + 0) * 8 +
            // 1 = 65, an 'A'.
            if (e >= '0' && e <= '7') {
                char32_t unit = static_cast<char32_t>(e - '0');
                for (int digits = 1; digits < 3 && i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7';
                     ++digits) {
                    unit = unit * 8 + static_cast<char32_t>(raw[++i] - '0');
                }
                records::cp1251::append_utf8(out, unit);
            } else {
                out += e; // \" \' \? \\ \; \, \= and anything else stand for themselves
            }
        }
    }
    return out;
}

#ifndef _WIN32
std::optional<std::string> kept_value(std::string_view group, std::string_view key) {
    std::filesystem::path config;
    // A variable set to the empty string counts as unset, here and for HOME.
    if (const char* home = std::getenv("XDG_CONFIG_HOME"); home && *home) {
        config = home;
    } else if (const char* user = std::getenv("HOME"); user && *user) {
        config = std::filesystem::path(user) / ".config";
    } else {
        return std::nullopt;
    }
    std::ifstream file(config / "Ladderwise" / "Ladderwise.conf", std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The temporary string lives until the call returns, and ini_string returns a string of its
    // own, so no view outlasts the text.
    return ini_string(text.str(), group, key);
}
#else
std::optional<std::string> kept_value(std::string_view group, std::string_view key) {
    const std::wstring name(key.begin(), key.end()); // the groups and keys are ASCII
    const std::wstring subkey = L"Software\\Ladderwise\\Ladderwise\\" + std::wstring(group.begin(), group.end());
    DWORD size = 0;
    // Without a buffer the call only tells the size in bytes. RRF_RT_REG_SZ makes a value of
    // another type fail like a missing one.
    if (RegGetValueW(HKEY_CURRENT_USER, subkey.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The size counts the terminator too: "ab" is 6 bytes, so 3 units of two bytes.
    std::wstring value(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, subkey.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value.data(), &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The second call has set size to what it really wrote; the terminator must then go, or it
    // would end up inside the UTF-8 string.
    value.resize(size / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0') {
        value.pop_back();
    }
    // Given an explicit length, the conversion adds no terminator, so n is the exact size of the
    // result. An empty value makes n 0 and comes back as an empty string, not as nothing.
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, value.data(), static_cast<int>(value.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, value.data(), static_cast<int>(value.size()), out.data(), n, nullptr, nullptr);
    return out;
}
#endif

} // namespace

// Group and key are compared exactly as the file spells them, case included and with no escapes
// decoded.
std::optional<std::string> ini_string(std::string_view ini, std::string_view group, std::string_view key) {
    std::string_view current;
    std::optional<std::string> found;
    while (!ini.empty()) {
        const auto end = ini.find('\n');
        const std::string_view line = trimmed(ini.substr(0, end));
        // The last line may lack its newline; then all that is left is taken, which also ends the
        // loop.
        ini.remove_prefix(end == std::string_view::npos ? ini.size() : end + 1);
        // Skipping empty lines is also what makes front() and back() below valid.
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        // A lone "[" fails the second test, so the line has at least two characters and the length
        // below cannot wrap.
        if (line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
            continue;
        }
        const auto equals = line.find('=');
        if (current == group && equals != std::string_view::npos && trimmed(line.substr(0, equals)) == key) {
            // Reading goes on after a match, even into a later section of the same name. A later
            // duplicate that is no plain string therefore clears the earlier value.
            found = unescaped(line.substr(equals + 1)); // the last one counts, as Qt reads it
        }
    }
    return found;
}

std::optional<std::string> kept_setting(std::string_view group, std::string_view key) {
    return kept_value(group, key);
}

// Subject and body are looked up separately, so either can be missing without the other.
mail::LetterTemplate letter_template(mail::LetterKind kind, catalogue::Language language) {
    return mail::kept_template(kind, language, kept_setting(mail::kSettingsGroup, mail::subject_key(kind)),
                               kept_setting(mail::kSettingsGroup, mail::body_key(kind)));
}

} // namespace cli
