/*
 * Joins a relative path to the root after turning each backslash into a slash, which every
 * platform parses.
 */
#include "records/folder.h"

#include <string>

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

} // namespace records
