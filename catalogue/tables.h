// Each language's words, one file each (catalogue/russian.cpp, catalogue/english.cpp): a pattern for every message
// of the core and every phrase of the faces. An empty pattern is a word the language lacks; catalogue.cpp alone
// decides what is shown then.
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/phrases.h"
#include "messages/message.h"

#include <string_view>

namespace catalogue::tables {

std::string_view russian(messages::MessageId id);
std::string_view russian(Phrase phrase);

std::string_view english(messages::MessageId id);
std::string_view english(Phrase phrase);

// The language's own pattern, empty where it lacks the word.
template <typename Key> std::string_view own(Key key, Language language) {
    switch (language) {
    case Language::Russian:
        return russian(key);
    case Language::English:
        return english(key);
    }
    return {};
}

} // namespace catalogue::tables
