// The letter templates the member edits, kept in the user's settings (QSettings, as the backups' and the language's
// choices are) under the names mail/letter.h gives, so that ladderwise-cli reads the same ones; a template the
// member never changed is not kept, and reads as the default of the windows' language.
#pragma once

#include "mail/letter.h"

namespace windows {

mail::LetterTemplate letter_template(mail::LetterKind kind);
// Keeps the template; one equal to the language's default is forgotten instead, so that it follows the language.
void keep_letter_template(mail::LetterKind kind, const mail::LetterTemplate& words);

} // namespace windows
