// A fresh folder in the system's temporary folder, removed with everything in it when the value goes: the working
// folder of a test, a benchmark or a fuzzing run. Its helpers lay files down and read them back byte for byte with
// the standard library, outside the program's own file layer, so that they never count as calls of that layer.
#pragma once

#include "records/file_system.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace samples {

class ScratchFolder {
public:
    // purpose goes into the folder's name: ladderwise-<purpose>-<random>.
    explicit ScratchFolder(std::string_view purpose = "test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const records::Folder& folder() const { return folder_; }
    // relative may use "/" or "\" between folders.
    std::filesystem::path native(const std::string& relative) const { return folder_.native(relative); }

    // Creates the folders on the way and replaces the file.
    void write(const std::string& relative, std::string_view bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    void make_dirs(const std::string& relative) const;
    // Every file below the folder (relative path with "/" -> bytes), folders as "<dir>".
    std::map<std::string, std::string> snapshot() const;

private:
    records::Folder folder_;
};

} // namespace samples
