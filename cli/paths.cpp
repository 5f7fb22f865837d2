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
    std::string narrow;
    try {
        narrow = name.string();
    } catch (const std::exception&) {
        return std::nullopt; // a name the narrow form cannot hold (Windows)
    }
    const std::filesystem::path parent = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    NamedFile file{records::Folder(parent), narrow, std::string(utf8)};
    // The file layer takes names in the system's narrow form and turns "\" into a separator: a name it would
    // read as another file (one holding "\" on POSIX, one outside the narrow character set on Windows) is refused
    // rather than written elsewhere.
    if (file.folder.native(file.name) != parent / name) {
        return std::nullopt;
    }
    return file;
}

} // namespace cli
