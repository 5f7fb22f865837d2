// The letter that orders the next level: one message to the e-mail addresses of the order file level<N>.txt
// (the upline's first and second), the order template filled with the upline's name, the level and the member's
// name. The addresses are read back from the order file itself, the file the member was told of, so that a letter
// written later still goes to the contact that order handed out.
#pragma once

#include "mail/letter.h"

#include "messages/outcome.h"
#include "records/folder.h"

#include <string>
#include <string_view>

namespace mail {

// The upline's name and addresses as the order file's lines give them (the text is windows-1251, untrusted).
struct OrderContacts {
    std::string name;            // UTF-8
    std::vector<std::string> to; // the addresses, none empty, none twice
};
OrderContacts order_contacts(std::string_view order_file_bytes);

// Refused with OrderFileMissing when level<level_to_order>.txt is not in the folder, with OrderNoEmail when it
// names no address; Failed when it could not be read.
messages::Result<Letter> order_letter(const records::Folder& folder, int level_to_order, const LetterTemplate& words,
                                      std::string_view my_name);

} // namespace mail
