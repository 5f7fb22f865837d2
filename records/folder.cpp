#include "records/folder.h"

#include <string>
#include <system_error>

namespace records {

std::filesystem::path Folder::native(std::string_view relative) const {
    std::string converted(relative);
    for (char& c : converted) {
        if (c == '\\') {
            c = '/';
        }
    }
    return root_ / std::filesystem::path(converted).make_preferred();
}

std::filesystem::path Folder::full_path() const {
    std::error_code no_current_folder;
    const std::filesystem::path full = std::filesystem::absolute(root_, no_current_folder);
    return (no_current_folder ? root_ : full).lexically_normal();
}

std::string utf8_path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace records
