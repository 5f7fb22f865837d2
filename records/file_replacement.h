// Replacing a whole file, the one way the program does it: the new content goes to a temporary file beside the old
// one and is then renamed into its place, so the file is always either the old or the new one whole.
#pragma once

#include "records/file_system.h"

#include <string>
#include <string_view>

namespace records {

// The new content in place, with the old one kept aside until commit(): a replacement that goes away uncommitted
// (an exception after it, in the same operation) brings the old file back, or removes the new one where there was
// none before. Leftovers of a failure are named after the file with "~" at the end.
class FileReplacement {
public:
    FileReplacement(const Folder& folder, std::string relative, std::string_view content);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The operation is complete: the old content goes for good.
    void commit();

private:
    void bring_back_old();

    const Folder& folder_;
    std::string name_;
    std::string temporary_;
    std::string backup_;
    bool had_old_ = false;
    bool committed_ = false;
};

// Creates or empties the file and writes the content in one call, flushed; on a failure the file is removed.
void write_whole_file(const Folder& folder, std::string_view relative, std::string_view content);

// A replacement committed at once.
void replace_file(const Folder& folder, std::string_view relative, std::string_view content);

} // namespace records
