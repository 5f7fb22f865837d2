/*
 * Turns a path typed on the command line into the contacts an import takes: named_file splits the
 * path, the exchange reader reads it, and each contact's texts and line go over in the order read.
 * Both failures are told here, so the caller only has to stop.
 */
#include "cli/contact_file.h"

#include "cli/paths.h"
#include "exchange/contact_file.h"

#include <cerrno>
#include <system_error>

namespace cli {

std::optional<std::vector<workflow::ImportContact>> read_contact_file(Context& context, const std::string& path) {
    const auto file = named_file(path);
    // No system call has failed yet, so the reason is worded from EINVAL instead of errno.
    if (!file) {
        context.console.tell({.id = messages::MessageId::CannotOpenFile,
                              .path = path,
                              .reason = std::generic_category().message(EINVAL)});
        return std::nullopt;
    }
    const exchange::ContactFile read = exchange::read_contact_file(file->folder, file->name, path);
    if (!read.ok()) {
        context.console.tell(*read.refusal);
        return std::nullopt;
    }
    std::vector<workflow::ImportContact> contacts;
    contacts.reserve(read.contacts.size());
    for (const auto& contact : read.contacts) {
        contacts.push_back({contact.texts, contact.line});
    }
    return contacts;
}

} // namespace cli
