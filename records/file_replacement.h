// Replacing a whole file, the one way the program does it: the new content goes to a temporary file of an
// unpredictable name beside the old one, is flushed, and is then renamed over it in one rename, so that the file is
// always either the old or the new one whole, after a failure, a kill or a power cut.
#pragma once

#include "records/file_system.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace records {

// The new content written and flushed under a temporary name in the target's folder, with the permission bits of
// the file it is to replace; place() renames it over the target. A staged file that goes away unplaced is removed.
// Refuses (Obstacle) a target that is a link or anything but an ordinary file, before writing anything.
class StagedFile {
public:
    StagedFile(const Folder& folder, std::string target, std::string_view content);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const std::string& target() const { return target_; }
    const std::string& temporary() const { return temporary_; }
    // The one rename over the target. The target's folder still has to be synced for the rename to last.
    void place();

private:
    const Folder& folder_;
    std::string target_;
    std::string temporary_;
    bool placed_ = false;
};

// The folder part of a path in the program's form ("" for a file of the working folder itself).
std::string folder_of(std::string_view relative);

// Creates or empties the file and writes the content in one call, flushed; on a failure the file is removed.
void write_whole_file(const Folder& folder, std::string_view relative, std::string_view content);

// A staged file placed at once, and its folder synced. A failure is told of the file itself. When only the sync
// failed, the new content is in place but may not outlast a power cut.
void replace_file(const Folder& folder, std::string_view relative, std::string_view content);

// The whole file, or nothing when it is longer than limit (then nothing more is read): for files whose size
// comes from outside and is only trusted up to what the reader will take.
std::optional<std::string> read_bounded(const Folder& folder, std::string_view relative, std::uint64_t limit);

} // namespace records
