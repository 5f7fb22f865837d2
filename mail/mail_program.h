// Hands a letter to the member's mail program, which shows it for the member to check and send: the program never
// sends mail itself, speaks no mail protocol and holds no password. POSIX systems: xdg-email, found on PATH (from
// xdg-utils), which opens the desktop's mail program. Windows: the system's Simple MAPI, else a mailto: address
// and the attachment shown in Explorer to attach by hand.
#pragma once

#include "mail/letter.h"

#include "messages/outcome.h"

namespace mail {

// The program that takes the letter on this system, as the messages name it.
const char* mail_program_name();

// Done with MailOpened, or with MailAttachByHand where the letter went without its attachment and the file was
// shown in its folder; Nothing when the member closed the mail program's window unsent; Refused with NoMailProgram
// or MailProgramFailed when no mail program took the letter, so that the caller offers the file instead.
messages::Outcome hand_over(const Letter& letter);

} // namespace mail
