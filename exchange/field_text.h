// What both contact file readers do to a value before it becomes a field: spaces trimmed, line breaks made CR LF.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

// The text without its leading and trailing spaces (only spaces: tabs and line breaks are kept).
std::string trimmed(std::string_view text);

// Line breaks of any kind (CR LF, LF or a lone CR) become CR LF, as the program stores them.
std::string with_crlf(std::string_view text);

} // namespace exchange
