// The folder recovered in the working folder: where a repair and the adding of a level file put what they take
// out of the way, so that nothing the folder held is ever lost. Each run gets a folder of its own named after its
// time, recovered\<YYYY-MM-DD-HHMMSS> (with "-2", "-3", ... when one of that name exists), that keeps the
// entries' relative paths; the client base's trailing fragment goes to recovered\base-tail-<time>.bin.
#pragma once

#include "records/file_system.h"

#include <string>
#include <string_view>
#include <utility>

namespace workflow {

inline constexpr const char* kRecoveredFolder = "recovered";

// "YYYY-MM-DD-HHMMSS" of a local date and time given as a day number; times outside the years 1900 to 9999 are
// taken as the nearest end of that range.
std::string time_stamp(double now);

class RecoveredPlace {
public:
    // Nothing is made until the first entry comes.
    RecoveredPlace(const records::Folder& folder, double now) : folder_(folder), stamp_(time_stamp(now)) {}
    // A run named otherwise than by its time: what the start keeps of an operation it settled, which it names by the
    // operation's record ("restore-<hex>"), the start knowing no time of its own.
    RecoveredPlace(const records::Folder& folder, std::string run_name)
        : folder_(folder), stamp_(std::move(run_name)) {}

    // Moves the entry (a file, a folder or a link, which is moved itself and not followed) to the same relative
    // path in this run's folder, in one rename. Returns where it went.
    std::string move_in(std::string_view relative);
    // Writes a copy of a file's bytes, flushed, to its relative path in this run's folder. Returns where.
    std::string save_copy(std::string_view relative, std::string_view bytes);
    // Writes bytes, flushed, to recovered\<stem>-<time><extension>. Returns where.
    std::string save_beside(std::string_view stem, std::string_view extension, std::string_view bytes);

private:
    // The run's folder with the folders of relative made; the path that relative will have there.
    std::string place_for(std::string_view relative);
    void make_folders(const std::string& path);

    const records::Folder& folder_;
    std::string stamp_;
    std::string run_; // empty until made
};

} // namespace workflow
