// A backup archive of any bytes, read and checked as a restore reads it before it changes anything.
#include "backups/backup.h"
#include "backups/program_files.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto contents = backups::check_backup_archive(std::string_view(reinterpret_cast<const char*>(data), size));
    // What passes is what a restore would write: program files within their limits, and nothing on a refusal.
    if (!contents.ok() && !contents.files.empty()) {
        __builtin_trap();
    }
    for (const auto& file : contents.files) {
        const auto limit = backups::program_file_limit(file.name);
        if (!limit || file.bytes.size() > *limit) {
            __builtin_trap();
        }
    }
    return 0;
}
