// Where automatic backups go, as pure functions of the platform, its environment values and the working folder's
// full path (all inputs, so every case can be tested on any system):
//   Linux and other POSIX systems: $XDG_DATA_HOME/Ladderwise/backups/<folder name>-<id>, where an unset, empty
//     or relative XDG_DATA_HOME means $HOME/.local/share (the XDG default);
//   Windows: %LOCALAPPDATA%\Ladderwise\backups\<folder name>-<id>.
// <id> is the folder's short id: the program's hash (records/hash.h)
// of the UTF-8 bytes of the folder's full path without trailing separators ("/", and "\" on Windows), written as 16
// lower-case hex digits, of which the first 8 (the hash's upper 32 bits) are the id. The path is taken as given: no
// case folding, no links resolved, so one folder reached by two paths has two ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backups {

enum class Platform { Posix, Windows };

struct Environment {
    std::optional<std::string> xdg_data_home; // unset: nothing
    std::optional<std::string> home;
    std::optional<std::string> local_app_data;
};

std::string short_folder_id(Platform platform, std::string_view full_path);
// "<folder name>-<id>", any "\" of the name as "_"; a folder without a name of its own (a root or a drive) is
// named by its id alone.
std::string backup_folder_name(Platform platform, std::string_view full_path);
// The automatic backup folder (UTF-8, with the platform's separators), or nothing when the environment gives no
// absolute base folder.
std::optional<std::string> automatic_backup_folder(Platform platform, const Environment& environment,
                                                   std::string_view full_path);

// The platform this program was built for, and its environment values.
Platform this_platform();
Environment process_environment();

} // namespace backups
