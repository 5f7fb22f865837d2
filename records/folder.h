// The working folder: every path of the program is relative to it, in the program's own form with "\" between
// folders, and becomes a native path only here.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

namespace records {

class Folder {
public:
    explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path native(std::string_view relative) const;

private:
    std::filesystem::path root_;
};

} // namespace records
