/*
 * Loads a contact file, chooses a parser by its content and reports a read failure or a parse
 * failure as one refusal message. read_contact_file takes a bounded number of bytes,
 * parse_contact_file asks looks_like_vcard which reader to use, and the contacts are moved out
 * only after a successful parse.
 */
#include "exchange/contact_file.h"

#include "exchange/csv.h"
#include "exchange/vcard.h"
#include "records/file_system.h"

#include <algorithm>
#include <cstdint>

namespace exchange {

bool looks_like_vcard(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return false;
    }
    constexpr std::string_view kBegin = "BEGIN:VCARD";
    const std::string_view head = bytes.substr(start, kBegin.size());
    // substr stops at the end of the text, so a shorter file is rejected here before the loop
    // compares eleven characters.
    if (head.size() != kBegin.size()) {
        return false;
    }
    for (std::size_t i = 0; i < head.size(); ++i) {
        const char c = head[i] >= 'a' && head[i] <= 'z' ? static_cast<char>(head[i] - 'a' + 'A') : head[i];
        if (c != kBegin[i]) {
            return false;
        }
    }
    return true;
}

ImportResult parse_contact_file(std::string_view bytes) {
    return looks_like_vcard(bytes) ? parse_vcard(bytes) : parse_csv(bytes);
}

ContactFile read_contact_file(const records::Folder& folder, const std::string& name, const std::string& shown) {
    ContactFile read;
    std::string bytes;
    try {
        const auto opened = records::File::open(folder, name, records::OpenMode::ReadOnly);
        const std::uint64_t size = opened.size();
        bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, kMaxImportBytes + 1)));
        // Cut to the count read_at returned, so zero bytes from the first resize do not reach the
        // parser.
        bytes.resize(opened.read_at(0, bytes.data(), bytes.size()));
    } catch (const records::FileError& error) {
        // The file layer names the file relative to its folder; the member knows it by the path shown.
        read.refusal = error.path().starts_with(name)
                           ? error.told_as(shown + error.path().substr(name.size())).message()
                           : error.message();
        return read;
    }
    ImportResult parsed = parse_contact_file(bytes);
    if (!parsed.ok()) {
        read.refusal = import_error_message(*parsed.error, shown);
        return read;
    }
    read.contacts = std::move(parsed.contacts);
    return read;
}

} // namespace exchange
