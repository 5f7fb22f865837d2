#include "cli/paths.h"

#include <exception>

namespace cli {

std::filesystem::path native_path(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<NamedFile> named_file(std::string_view utf8) {
    const std::filesystem::path path = native_path(utf8);
    const std::filesystem::path name = path.filename();
    if (name.empty() || name == "." || name == "..") {
        return std::nullopt;
    }
    // The file layer takes names in the system's narrow form and turns "\" into a separator.
    std::string narrow;
    try {
        narrow = name.string();
    } catch (const std::exception&) {
        return std::nullopt; // a name the narrow form cannot hold (Windows)
    }
    if (narrow.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    const std::filesystem::path parent = path.parent_path();
    return NamedFile{records::Folder(parent.empty() ? std::filesystem::path(".") : parent), narrow, std::string(utf8)};
}

} // namespace cli
