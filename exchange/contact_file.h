// A contact file the member names for an import, read as the command line and the windows both read it: at most
// one byte more than the readers take (so that they refuse a larger file), then vCard or CSV by its content.
#pragma once

#include "exchange/import_result.h"
#include "records/folder.h"
#include "workflow/import.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// vCard when the first line that is not blank begins with BEGIN:VCARD (any case), after a byte-order mark, in
// UTF-8 or in a set of two or four bytes a character.
bool looks_like_vcard(std::string_view bytes);

// The vCard reader or the CSV reader, as the content says; a file of nothing but a byte-order mark and blank lines
// is refused as empty, whatever its name.
ImportResult parse_contact_file(std::string_view bytes, const ReadOptions& options = {});

struct ContactFile {
    std::string bytes; // as read, for reading again with other choices of the member
    ImportResult read;
    // The file could not be read, or the readers refused it as a whole: the reason, naming it as shown.
    std::optional<messages::Message> refusal;
    bool ok() const { return !refusal; }
};

// name: the file in folder, as the file layer takes it; shown: the file as the member knows it, for the messages.
ContactFile read_contact_file(const records::Folder& folder, const std::string& name, const std::string& shown,
                              const ReadOptions& options = {});

// The contacts as an import takes them.
std::vector<workflow::ImportContact> import_contacts(const std::vector<ParsedContact>& parsed);

} // namespace exchange
