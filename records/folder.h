// The working folder: every path of the program is relative to it, in the program's own form with "\" between
// folders, and becomes a native path only here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace records {

class Folder {
public:
    explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path native(std::string_view relative) const;
    // The folder as the member knows it: its full path, normalised, links not resolved (the root as given when
    // the current folder cannot be told).
    std::filesystem::path full_path() const;

private:
    std::filesystem::path root_;
};

// A path as UTF-8 text, for messages.
std::string utf8_path(const std::filesystem::path& path);

} // namespace records
