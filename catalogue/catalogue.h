// The words of every message of the core, one table per language. Standard library only, so that the windows and a
// command line without Qt show the same texts.
#pragma once

#include "messages/message.h"

#include <string>
#include <vector>

namespace catalogue {

// A new language is a new enumerator here, its table (catalogue/tables.h) and its code in language_choice.cpp.
enum class Language { Russian, English };

// The message in words, UTF-8, its arguments put in their places, then each of its details on a line of its own.
std::string text(const messages::Message& message, Language language);
// The same, a line each: the message's own words first, then its details'.
std::vector<std::string> lines(const messages::Message& message, Language language);

} // namespace catalogue
