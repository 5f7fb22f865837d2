// The words of every message of the core, and of every phrase of the faces (catalogue/phrases.h), one file per
// language. Standard library only, so that the windows and a command line without Qt show the same texts.
#pragma once

#include "messages/message.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// A new language is a new enumerator here and in kLanguages, its file of words with its line in tables::own
// (catalogue/tables.h), and its code, name and locale in language_choice.cpp.
enum class Language { Russian, English };

// Every language, for walking them.
inline constexpr std::array kLanguages = {Language::Russian, Language::English};

// The message in words, UTF-8, its arguments put in their places, then each of its details on a line of its own.
std::string text(const messages::Message& message, Language language);
// The same, a line each: the message's own words first, then its details'.
std::vector<std::string> lines(const messages::Message& message, Language language);

// One pass over a text: each placeholder that values names ("{path}", "{name}" and the like) becomes its value, a
// brace that starts no placeholder of values stays as it is, and a value's own text is never searched again. The
// messages' words and the letters' templates are filled by it alike.
std::string fill(std::string_view text, const std::map<std::string, std::string>& values);

} // namespace catalogue
