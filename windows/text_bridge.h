// Between what the windows show and the core's windows-1251 texts. Qt's "\n" is the stored CR LF.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace windows {

// What the member typed, as windows-1251 bytes; unrepresentable characters become "?", line breaks CR LF.
std::string to_stored(const QString& typed);
// A stored text as the windows show it; CR LF becomes a line break.
QString from_stored(std::string_view stored);
// The program's own messages, which the core gives in UTF-8.
QString from_utf8(const std::string& text);

} // namespace windows
