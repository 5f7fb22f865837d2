/*
 * Turns a list of members into ZIP bytes inside a libzip memory buffer. write_zip opens an archive
 * on that buffer, adds the members in order and closes it; only the close compresses and writes
 * the data, after which read_all copies the result out. Both fail overloads turn a libzip error
 * into a ZipError, and the one taking a zip_t also discards the open archive.
 */
#include "archive/zip_writer.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <zip.h>

namespace archive {
namespace {

struct FreeSource {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, FreeSource>;

// The Unix mode of a plain file, rw-r--r--, as the high half of the external attributes.
constexpr zip_uint32_t kPlainFileAttributes = 0100644u << 16;

[[noreturn]] void fail(const char* step, zip_error_t* error) {
    std::string text = std::string(step) + ": " + zip_error_strerror(error);
    throw ZipError(text);
}

[[noreturn]] void fail(const char* step, zip_t* zip) {
    // The text is copied first because it belongs to the archive, which zip_discard frees.
    std::string text = std::string(step) + ": " + zip_strerror(zip);
    zip_discard(zip);
    throw ZipError(text);
}

// Needs the archive on the buffer to be closed already. A failed seek or a short read gives an
// empty string, which write_zip reports as a ZipError.
std::string read_all(zip_source_t* buffer) {
    if (zip_source_open(buffer) < 0) {
        fail("reading the archive", zip_source_error(buffer));
    }
    std::string bytes;
    if (zip_source_seek(buffer, 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(buffer);
        if (size > 0 && zip_source_seek(buffer, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<std::size_t>(size));
            if (zip_source_read(buffer, bytes.data(), bytes.size()) != size) {
                bytes.clear();
            }
        }
    }
    zip_source_close(buffer);
    return bytes;
}

} // namespace

std::string write_zip(const std::vector<Member>& members) {
    if (members.empty()) {
        throw std::invalid_argument("an archive needs at least one member");
    }
    zip_error_t error;
    zip_error_init(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        fail("making the buffer", &error);
    }
    zip_t* zip = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!zip) {
        fail("opening the buffer", &error);
    }
    // The archive now owns the buffer and frees it when closed; one more reference keeps it for reading back.
    zip_source_keep(buffer.get());
    for (const Member& member : members) {
        // The final 0 means libzip only borrows the bytes; it reads them in zip_close, so the
        // members must stay alive and unchanged until then.
        zip_source_t* content = zip_source_buffer(zip, member.bytes.data(), member.bytes.size(), 0);
        if (!content) {
            fail(member.name.c_str(), zip);
        }
        const zip_int64_t index = zip_file_add(zip, member.name.c_str(), content, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes the source over only on success, so after a failure it must be
            // freed here.
            zip_source_free(content);
            fail(member.name.c_str(), zip);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(zip, at, ZIP_CM_DEFLATE, 9) < 0 ||
            zip_file_set_external_attributes(zip, at, 0, ZIP_OPSYS_UNIX, kPlainFileAttributes) < 0 ||
            (member.modified != 0 && zip_file_set_mtime(zip, at, static_cast<std::time_t>(member.modified), 0) < 0)) {
            fail(member.name.c_str(), zip);
        }
    }
    // A failed zip_close leaves the archive open, so fail still has to discard it.
    if (zip_close(zip) < 0) {
        fail("writing the archive", zip);
    }
    std::string bytes = read_all(buffer.get());
    if (bytes.empty()) {
        throw ZipError("reading the archive back from memory failed");
    }
    return bytes;
}

} // namespace archive
