// The words of a command's text output that are not messages of the catalogue (table headings, summary lines), in
// the command line's language. Formats meant for scripts (csv, json, vcard) never go through it.
#pragma once

#include "catalogue/catalogue.h"

#include <string>

namespace cli {

// say("Итого", "Total"): the words in the language it was made for.
class Words {
public:
    explicit Words(catalogue::Language language) : language_(language) {}
    const char* operator()(const char* russian, const char* english) const {
        return language_ == catalogue::Language::English ? english : russian;
    }

private:
    catalogue::Language language_;
};

// "2 уровень" as the windows caption a level, "Level 2" in English.
inline std::string level_caption(std::size_t level, catalogue::Language language) {
    return language == catalogue::Language::English ? "Level " + std::to_string(level)
                                                    : std::to_string(level) + " уровень";
}

} // namespace cli
