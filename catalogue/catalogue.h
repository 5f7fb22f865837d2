// The words of every message of the core, and of every phrase of the faces (catalogue/phrases.h), one file per
// language. Standard library only, so that the windows and a command line without Qt show the same texts.
#pragma once

#include "messages/message.h"

#include <array>
#include <string>
#include <vector>

namespace catalogue {

// A new language is a new enumerator here and in kLanguages, its file of words (catalogue/tables.h) with its line in
// catalogue.cpp, and its code in language_choice.cpp.
enum class Language { Russian, English };

// Every language, for walking them.
inline constexpr std::array kLanguages = {Language::Russian, Language::English};

// The message in words, UTF-8, its arguments put in their places, then each of its details on a line of its own.
std::string text(const messages::Message& message, Language language);
// The same, a line each: the message's own words first, then its details'.
std::vector<std::string> lines(const messages::Message& message, Language language);

} // namespace catalogue
