// Writing a whole file, the one way the program does it, wherever the file lies: the new content goes to a
// temporary file of an unpredictable name beside the target, is flushed with the old file's permission bits, and
// is then renamed over it in one rename, and the folder is synced, so that the file is always either the old or
// the new one whole, after a failure, a kill or a power cut. A target that exists and is not an ordinary file (a
// link, a folder, a device, a pipe) is refused before anything is written, and nothing beside the target is
// touched.
//
// What a killed write leaves, its temporary file, is removed by whoever comes next to that place: in the working
// folder the next start's recovery (under the folder's lock, every "~ladderwise-" name there is the program's);
// anywhere else (a file the member named, the backups folder) the next write to the same target, which removes
// the temporary files that were written for that target and that no running writer holds any more.
#pragma once

#include "records/file_system.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace records {

// Who removes what a killed write leaves (see above).
enum class Leftovers {
    NextStart, // a file of the working folder
    NextWrite, // a file anywhere else
};

// The new content written and flushed under a temporary name in the target's folder, with the permission bits of
// the file it is to replace, and held until it is placed; place() renames it over the target. A staged file that
// goes away unplaced is removed. Refuses (Obstacle) a target that is a link or anything but an ordinary file,
// before writing anything.
class StagedFile {
public:
    StagedFile(const Folder& folder, std::string target, std::string_view content,
               Leftovers leftovers = Leftovers::NextStart);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const std::string& target() const { return target_; }
    const std::string& temporary() const { return temporary_; }
    // The one rename over the target. The target's folder still has to be synced for the rename to last.
    void place();
    // The same rename to the target given, but never over anything: false, with the staged file still unplaced,
    // when an entry of that name exists.
    bool place_if_free(std::string target);
    bool placed() const { return placed_; }
    // Leaves the staged file where it is, unplaced, for the next start that an intent record names it to.
    void leave() {
        left_ = true;
        file_.reset();
    }

private:
    const Folder& folder_;
    std::string target_;
    std::string temporary_;
    std::optional<File> file_; // open, and so held, until placed (on Windows, until the moment before the rename)
    bool placed_ = false;
    bool left_ = false;
};

// The folder part of a path in the program's form ("" for a file of the working folder itself).
std::string folder_of(std::string_view relative);

// Creates or empties the file and writes the content in one call, flushed; on a failure the file is removed.
void write_whole_file(const Folder& folder, std::string_view relative, std::string_view content);

// A file of the working folder: a staged file placed at once, and its folder synced. A failure is told of the
// file itself. When only the sync failed, the new content is in place but may not outlast a power cut.
void replace_file(const Folder& folder, std::string_view relative, std::string_view content);

// A file the member named, anywhere (an export, a saved picture, a PDF): the same door, what killed writes to it
// left removed first. Done; Refused for a target that is a link or not an ordinary file; Failed naming the file by
// its path as given (UTF-8) and the system's reason. A path whose last component the file layer would read as
// another name (one holding "\" on POSIX) fails (EINVAL) rather than be written elsewhere. Throws nothing.
// working: the working folder, whose own files (belongs_to) a file named from outside never replaces (Refused).
messages::Outcome save_file(const std::filesystem::path& target, std::string_view content,
                            const Folder* working = nullptr);

// Whether a file named from outside is one of the working folder's own: a program file or the lock file in it, a
// name of the program's own there, or anything in keys or clients. Folders are compared as the system finds them
// (links followed), so a path that reaches the folder another way is known too.
bool belongs_to(const Folder& working, const std::filesystem::path& target);

// The folder holding a file the member named, and the file's name in it, as the file layer takes them; nothing
// for a path without a file name or with one the file layer would read as another one (see save_file).
struct NamedPlace {
    Folder folder;
    std::string name;
};
std::optional<NamedPlace> named_place(const std::filesystem::path& target);

// Removes the temporary files that writes to this target left when they were killed and that no running writer
// holds any more. Nothing else in the folder is touched.
void remove_abandoned_temporaries(const Folder& folder, std::string_view target);
// The same for the writes to every file of a folder that is the program's own (the backups folder).
void remove_abandoned_temporaries_in(const Folder& folder, std::string_view relative_folder);

// The whole file, or nothing when it is longer than limit (then nothing more is read): for files whose size
// comes from outside and is only trusted up to what the reader will take.
std::optional<std::string> read_bounded(const Folder& folder, std::string_view relative, std::uint64_t limit);

} // namespace records
