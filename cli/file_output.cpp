#include "cli/file_output.h"

#include "records/file_replacement.h"

namespace cli {

messages::Outcome write_named_file(const NamedFile& file, std::string_view bytes) {
    try {
        records::save_file(native_path(file.shown), bytes);
    } catch (const records::FileError& error) {
        return records::outcome_of(error);
    }
    return messages::Outcome::done();
}

} // namespace cli
