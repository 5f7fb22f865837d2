// Fixed-length records numbered from 1, without header. Reading beyond the end is no error: the missing bytes
// read as zeros. Writing beyond the end extends the file with zero bytes.
#pragma once

#include "records/file_system.h"

#include <cstddef>
#include <cstdint>

namespace records {

class RecordFile {
public:
    RecordFile(File file, std::size_t record_length) : file_(std::move(file)), length_(record_length) {}

    // Fills record_length bytes: the record's bytes as far as the file holds them, then zeros.
    void read(std::int64_t record, char* target) const;
    // Writes count bytes in one call from the start of the record on (several records' worth when count is longer);
    // every other byte stays as it was.
    void write(std::int64_t record, const char* source, std::size_t count);
    std::uint64_t size() const { return file_.size(); }
    void flush() { file_.flush(); }
    File& file() { return file_; }
    const File& file() const { return file_; }

    static std::uint64_t offset(std::int64_t record, std::size_t length) {
        return static_cast<std::uint64_t>(record - 1) * length;
    }

private:
    File file_;
    std::size_t length_;
};

} // namespace records
