// Character sets of text from other programs, decoded by the system's own converter, never by a table of ours:
// glibc's iconv on Linux (charset_iconv.cpp) and the code-page conversion of Windows, MultiByteToWideChar
// (charset_windows.cpp). The readers name a set as a file declares it (vCard's CHARSET=, a byte-order mark) or as a
// detector decides it for text that declares none.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

// The bytes of a set named as files and detectors name them ("windows-1252", "ISO-8859-7", "Shift_JIS",
// "UTF-16LE", any case) as UTF-8. Whatever the set cannot decode becomes U+FFFD, one for each undecodable sequence,
// never a character of another alphabet. Nothing when the system knows no set of that name.
std::optional<std::string> decode_charset(std::string_view bytes, std::string_view name);

// The set a program of this system writes text in when it names none, for 8-bit text no detector decided: the
// ANSI code page on Windows ("CP1251" on a Russian one); nothing on Linux, where no such default can be trusted.
std::optional<std::string> system_charset();

// Decides which set undeclared 8-bit text is in, from the bytes alone: a name decode_charset takes, or "" when it
// cannot tell. The detector lives beside the readers, not in them (charsets/ links the library that does it), so
// that the core stays on the standard library and builds where that library is not to be had.
using CharsetDetector = std::function<std::string(std::string_view bytes)>;

} // namespace exchange
