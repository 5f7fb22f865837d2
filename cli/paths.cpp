#include "cli/paths.h"

#include "records/file_replacement.h"

#include <utility>

namespace cli {

std::filesystem::path native_path(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<NamedFile> named_file(std::string_view utf8) {
    auto place = records::named_place(native_path(utf8));
    if (!place) {
        return std::nullopt;
    }
    return NamedFile{std::move(place->folder), std::move(place->name), std::string(utf8)};
}

} // namespace cli
