// The words of a command's text output that are not messages of the catalogue (table headings, summary lines), in
// the command line's language. Formats meant for scripts (csv, json, vcard) never go through it.
#pragma once

#include "catalogue/catalogue.h"

#include <string>

namespace cli {

inline const char* words(catalogue::Language language, const char* russian, const char* english) {
    return language == catalogue::Language::English ? english : russian;
}

// "2 уровень" as the windows caption a level, "Level 2" in English.
inline std::string level_caption(std::size_t level, catalogue::Language language) {
    return language == catalogue::Language::English ? "Level " + std::to_string(level)
                                                    : std::to_string(level) + " уровень";
}

} // namespace cli
