// Between what the windows show and the core's windows-1251 texts. Qt's "\n" is the stored CR LF.
#pragma once

#include "records/stored_text.h"

#include <QDate>
#include <QString>
#include <string>

namespace windows {

// What the member typed, as windows-1251 bytes; unrepresentable characters become "?", line breaks CR LF.
records::StoredText to_stored(const QString& typed);
// A stored text as the windows show it; CR LF becomes a line break.
QString from_stored(const records::StoredText& stored);
// A UTF-8 text of the core (a message, an amount, a result) as the windows show it; CR LF becomes a line break.
QString to_qstring(const std::string& utf8);
// A day number of the core as the windows' date; an invalid date for one that is no day of the years 1 to 9999.
QDate date_of_day(double day_number);

} // namespace windows
