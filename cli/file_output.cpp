#include "cli/file_output.h"

#include "records/file_replacement.h"

namespace cli {

messages::Outcome write_named_file(const NamedFile& file, std::string_view bytes, const records::Folder& working) {
    return records::save_file(native_path(file.shown), bytes, &working);
}

} // namespace cli
