#include "cli/file_output.h"

#include "records/file_system.h"

#include <optional>

namespace cli {

messages::Message named_file_failure(const NamedFile& file, const records::FileError& error) {
    messages::Message message = error.message();
    // The file layer names the file relative to its folder; the member knows it by the path typed.
    if (error.path().starts_with(file.name)) {
        message.path = file.shown + error.path().substr(file.name.size());
    }
    return message;
}

messages::Outcome write_named_file(const NamedFile& file, std::string_view bytes) {
    const std::string temporary = file.name + ".tmp~";
    try {
        // Made as a new file, so that a link planted under the temporary name is never followed; a leftover of an
        // earlier run goes first.
        if (records::exists_any(file.folder, temporary)) {
            records::remove_file(file.folder, temporary);
        }
        std::optional<records::File> out = records::File::open(file.folder, temporary, records::OpenMode::CreateNew);
        try {
            out->write_at(0, bytes.data(), bytes.size());
            out->flush();
            out.reset(); // closed before the rename, which Windows refuses for an open file
            records::rename_file(file.folder, temporary, file.name);
        } catch (const records::FileError&) {
            out.reset();
            records::best_effort([&] { records::remove_file(file.folder, temporary); });
            throw;
        }
    } catch (const records::FileError& error) {
        return messages::Outcome::failed(named_file_failure(file, error));
    }
    return messages::Outcome::done();
}

} // namespace cli
