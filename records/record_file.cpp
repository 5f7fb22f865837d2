/*
 * Moves records between memory and a file by turning record numbers into byte offsets.
 */
#include "records/record_file.h"

#include <cstring>

namespace records {

void RecordFile::read(std::int64_t record, char* target) const {
    const std::size_t got = file_.read_at(offset(record, length_), target, length_);
    // Clears what a short read left untouched, so old buffer contents never pass for file data.
    std::memset(target + got, 0, length_ - got);
}

void RecordFile::write(std::int64_t record, const char* source, std::size_t count) {
    file_.write_at(offset(record, length_), source, count);
}

} // namespace records
