/*
 * Works out the folder for automatic backups from the platform, the environment values and the
 * working folder's path. automatic_backup_folder takes a usable base folder and joins to it a name
 * that backup_folder_name builds from the path's last part and a short hash of the whole path. The
 * platform is passed in as a value, so the path rules of both systems run on either; only the last
 * two functions ask the running system.
 */
#include "backups/location.h"

#include "records/hash.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace backups {
namespace {

bool separator(Platform platform, char c) {
    return c == '/' || (platform == Platform::Windows && c == '\\');
}

// Trailing separators go, except the one of a root ("/", "C:\").
std::string_view trimmed(Platform platform, std::string_view path) {
    // The size test keeps "/" whole. On Windows "C:\" stops at the inner test, because "C:" alone
    // means the current folder of that drive and not its root.
    while (path.size() > 1 && separator(platform, path.back())) {
        const std::string_view shorter = path.substr(0, path.size() - 1);
        if (platform == Platform::Windows && shorter.size() == 2 && shorter[1] == ':') {
            break;
        }
        path = shorter;
    }
    return path;
}

bool absolute(Platform platform, std::string_view path) {
    if (platform == Platform::Posix) {
        return !path.empty() && path[0] == '/';
    }
    // Setting bit 0x20 turns an ASCII capital into its small letter ('C', 0x43, becomes 'c',
    // 0x63), so one range test serves both. "C:backups" is not absolute, as the third character
    // must be a separator.
    const bool drive = path.size() >= 3 && ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z') && path[1] == ':' &&
                       separator(platform, path[2]);
    const bool network = path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
    return drive || network;
}

// Unset, empty and relative values all give nothing, which lets the caller go on to its next
// choice.
std::optional<std::string> usable(Platform platform, const std::optional<std::string>& value) {
    if (value && absolute(platform, *value)) {
        return std::string(trimmed(platform, *value));
    }
    return std::nullopt;
}

std::string joined(Platform platform, std::string base, std::initializer_list<std::string_view> parts) {
    const char between = platform == Platform::Windows ? '\\' : '/';
    for (const std::string_view part : parts) {
        // A base that is a root, such as "/" or "C:\", already ends in a separator and must not
        // get a second one.
        if (base.empty() || !separator(platform, base.back())) {
            base += between;
        }
        base += part;
    }
    return base;
}

std::optional<std::string> variable(const char* name) {
    if (const char* value = std::getenv(name)) {
        return std::string(value);
    }
    return std::nullopt;
}

} // namespace

std::string short_folder_id(Platform platform, std::string_view full_path) {
    // Trimming before hashing gives "/home/a" and "/home/a/" the same id. A change to the
    // trimming, the hash or the digit count would give existing folders new ids, and their earlier
    // archives would no longer be recognised.
    return records::hex_digits(records::fnv1a_64(trimmed(platform, full_path)), 8);
}

std::string backup_folder_name(Platform platform, std::string_view full_path) {
    const std::string_view path = trimmed(platform, full_path);
    std::size_t start = path.size();
    // Walks back to the last separator. A root that keeps its separator, "/" or "C:\", stops at
    // once and leaves the name empty.
    while (start > 0 && !separator(platform, path[start - 1])) {
        --start;
    }
    std::string_view name = path.substr(start);
    // Reached with a name of "C:" when the drive was given without its separator; the colon could
    // not stand in a Windows folder name.
    if (platform == Platform::Windows && name.size() == 2 && name[1] == ':') {
        name = {}; // a drive
    }
    const std::string id = short_folder_id(platform, full_path);
    // The program's paths take "\" for a separator, so a "\" in a POSIX folder's name would name a folder
    // inside another; the id keeps the names of two folders that differ only there apart.
    std::string own(name);
    std::replace(own.begin(), own.end(), '\\', '_');
    return own.empty() ? id : own + "-" + id;
}

std::optional<std::string> automatic_backup_folder(Platform platform, const Environment& environment,
                                                   std::string_view full_path) {
    std::optional<std::string> base;
    if (platform == Platform::Windows) {
        base = usable(platform, environment.local_app_data);
    } else {
        base = usable(platform, environment.xdg_data_home);
        // HOME is read only when XDG_DATA_HOME gives no usable base, and must itself be absolute.
        if (!base) {
            if (const auto home = usable(platform, environment.home)) {
                base = joined(platform, *home, {".local", "share"});
            }
        }
    }
    if (!base) {
        return std::nullopt;
    }
    return joined(platform, *base, {"Ladderwise", "backups", backup_folder_name(platform, full_path)});
}

Platform this_platform() {
#ifdef _WIN32
    return Platform::Windows;
#else
    return Platform::Posix;
#endif
}

Environment process_environment() {
    return {variable("XDG_DATA_HOME"), variable("HOME"), variable("LOCALAPPDATA")};
}

} // namespace backups
