/*
 * Takes a named file's bytes into memory and hands them to one of two readers, picked by how the
 * content begins and not by the name. Reading, picking and parsing are separate steps, so bytes
 * already held can be parsed again with other options without touching the disk. Failures of the
 * file layer and refusals of the readers both end as one message that carries the shown name. The
 * parsed contacts are turned into the import's own type in a last step that callers make
 * themselves.
 */
#include "exchange/contact_file.h"

#include "exchange/csv.h"
#include "exchange/text_decoding.h"
#include "exchange/vcard.h"
#include "records/file_system.h"

#include <algorithm>
#include <cstdint>

namespace exchange {

namespace {

bool begins_with_card(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return false;
    }
    constexpr std::string_view kBegin = "BEGIN:VCARD";
    const std::string_view head = text.substr(start, kBegin.size());
    // A text shorter than the eleven characters of the mark cannot match, and the loop below
    // relies on equal lengths.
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

// The beginning of the file as text, enough to tell the format and whether anything is in it.
std::string head_text(std::string_view bytes) {
    // 65536 is a multiple of four, so the cut never falls inside a two-byte or four-byte unit.
    return widen_to_utf8(bytes.substr(0, std::min<std::size_t>(bytes.size(), 1u << 16))).text;
}

// Nothing but a byte-order mark and blank lines; the beginning decides for any file longer than it.
bool blank(std::string_view bytes) {
    const auto blank_text = [](const std::string& text) {
        return text.find_first_not_of(" \t\r\n") == std::string::npos;
    };
    return blank_text(head_text(bytes)) && (bytes.size() <= (1u << 16) || blank_text(widen_to_utf8(bytes).text));
}

} // namespace

bool looks_like_vcard(std::string_view bytes) {
    return begins_with_card(head_text(bytes));
}

ImportResult parse_contact_file(std::string_view bytes, const ReadOptions& options) {
    // The size test comes first, so an oversized input is never widened whole here; it goes on to
    // a reader, and parse_csv refuses it by size.
    if (bytes.size() <= kMaxImportBytes && blank(bytes)) {
        ImportResult empty;
        empty.error = ImportError{ImportProblem::Empty, 0};
        return empty;
    }
    return looks_like_vcard(bytes) ? parse_vcard(bytes, options) : parse_csv(bytes, options);
}

ContactFile read_contact_file(const records::Folder& folder, const std::string& name, const std::string& shown,
                              const ReadOptions& options) {
    ContactFile file;
    try {
        const auto opened = records::File::open(folder, name, records::OpenMode::ReadOnly);
        const std::uint64_t size = opened.size();
        // The minimum is taken in 64 bits, before the cast could cut a huge size down.
        file.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, kMaxImportBytes + 1)));
        // The second resize drops the tail when fewer bytes arrive than the size promised.
        file.bytes.resize(opened.read_at(0, file.bytes.data(), file.bytes.size()));
    } catch (const records::FileError& error) {
        // The file layer names the file relative to its folder; the member knows it by the path shown.
        file.refusal = error.path().starts_with(name)
                           ? error.told_as(shown + error.path().substr(name.size())).message()
                           : error.message();
        return file;
    }
    file.read = parse_contact_file(file.bytes, options);
    if (!file.read.ok()) {
        file.refusal = import_error_message(*file.read.error, shown);
    }
    return file;
}

std::vector<workflow::ImportContact> import_contacts(const std::vector<ParsedContact>& parsed) {
    std::vector<workflow::ImportContact> contacts;
    contacts.reserve(parsed.size());
    for (const auto& contact : parsed) {
        // The reference stays good for this round only, while nothing else is appended.
        workflow::ImportContact& c = contacts.emplace_back();
        c.texts = contact.texts;
        c.line = contact.line;
        for (const LeftOut& left : contact.left_out) {
            c.left_out.push_back({left.field, left.value});
        }
    }
    return contacts;
}

} // namespace exchange
