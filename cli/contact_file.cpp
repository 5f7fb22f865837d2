#include "cli/contact_file.h"

#include "cli/paths.h"

#ifdef LADDERWISE_WITH_DETECTOR
#include "charsets/uchardet_detector.h"
#endif

#include <cerrno>
#include <system_error>

namespace cli {

std::optional<exchange::ContactFile> read_contact_file(Context& context, const std::string& path,
                                                       exchange::ReadOptions options) {
    const auto file = named_file(path);
    if (!file) {
        context.console.tell({.id = messages::MessageId::CannotOpenFile,
                              .path = path,
                              .reason = std::generic_category().message(EINVAL)});
        return std::nullopt;
    }
#ifdef LADDERWISE_WITH_DETECTOR
    options.detect = charsets::uchardet_detector();
#endif
    exchange::ContactFile read = exchange::read_contact_file(file->folder, file->name, path, options);
    if (!read.ok()) {
        context.console.tell(*read.refusal);
        return std::nullopt;
    }
    return read;
}

} // namespace cli
