// The language the member chose in the tools window, remembered outside the working folder (QSettings, as the
// backups' settings), and the language the program starts in.
#pragma once

#include "catalogue/catalogue.h"

#include <QStringList>
#include <optional>
#include <string>

namespace windows {

// The member's choice; nothing when none was made (or it was taken back).
std::optional<catalogue::Language> chosen_language();
// Nothing takes the choice back: the command line, the environment and the system decide again.
void choose_language(std::optional<catalogue::Language> language);

// The language of this start: the member's choice, else option (--lang), else LADDERWISE_LANG, else the first of
// the system's languages that the program speaks, else Russian.
catalogue::Language starting_language(const std::string& option);

// The system's interface languages as Qt tells them, most wanted first; none under the C and POSIX locales.
QStringList system_languages();

} // namespace windows
