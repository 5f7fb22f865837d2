// The member's settings that the windows keep and the command line follows (the letter templates, the backups'
// folder), read without Qt from where the windows keep them: Qt's INI file
// $XDG_CONFIG_HOME/Ladderwise/Ladderwise.conf (~/.config without the variable) on POSIX systems, the registry key
// HKCU\Software\Ladderwise\Ladderwise\<group> on Windows. Read by hand: the format is Qt's own, a group header and
// one line a key with a few escapes, and no library without Qt reads it.
#pragma once

#include "catalogue/catalogue.h"
#include "mail/letter.h"

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// The string kept under group/key; nothing where none is kept (or the settings cannot be read).
std::optional<std::string> kept_setting(std::string_view group, std::string_view key);

// The kept subject and body, each the language's default where none is kept.
mail::LetterTemplate letter_template(mail::LetterKind kind, catalogue::Language language);

// The string value of key in group of a text in Qt's INI format (UTF-8); nothing where there is none, or where the
// value is not a plain string (a list, a typed value).
std::optional<std::string> ini_string(std::string_view ini, std::string_view group, std::string_view key);

} // namespace cli
