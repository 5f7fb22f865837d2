#include "cli/contact_file.h"

#include "cli/file_output.h"
#include "cli/paths.h"
#include "exchange/csv.h"
#include "exchange/vcard.h"

#include <cerrno>
#include <system_error>

namespace cli {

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

std::optional<std::vector<workflow::ImportContact>> read_contact_file(Context& context, const std::string& path) {
    const auto file = named_file(path);
    if (!file) {
        context.console.tell({.id = messages::MessageId::CannotOpenFile,
                              .path = path,
                              .reason = std::generic_category().message(EINVAL)});
        return std::nullopt;
    }
    std::string bytes;
    try {
        const auto opened = records::File::open(file->folder, file->name, records::OpenMode::ReadOnly);
        const std::uint64_t size = opened.size();
        bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, exchange::kMaxImportBytes + 1)));
        bytes.resize(opened.read_at(0, bytes.data(), bytes.size()));
    } catch (const records::FileError& error) {
        context.console.tell(named_file_failure(*file, error));
        return std::nullopt;
    }
    const exchange::ImportResult parsed =
        looks_like_vcard(bytes) ? exchange::parse_vcard(bytes) : exchange::parse_csv(bytes);
    if (!parsed.ok()) {
        context.console.tell(exchange::import_error_message(*parsed.error, path));
        return std::nullopt;
    }
    std::vector<workflow::ImportContact> contacts;
    contacts.reserve(parsed.contacts.size());
    for (const auto& contact : parsed.contacts) {
        contacts.push_back({contact.texts, contact.line});
    }
    return contacts;
}

} // namespace cli
