#include "archive/zip_reader.h"

#include "archive/entry_name.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <zip.h>

namespace archive {
namespace {

struct Discard {
    void operator()(zip_t* zip) const { zip_discard(zip); }
};
struct Close {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// A refusal leaves read_zip through this exception, so that every check can stop at once.
struct Refused {
    Refusal refusal;
};

[[noreturn]] void refuse(Problem problem, std::string entry, std::string detail) {
    throw Refused{{problem, std::move(entry), std::move(detail)}};
}

Problem problem_of(int zip_code) {
    switch (zip_code) {
    case ZIP_ER_NOZIP:
    case ZIP_ER_EOF:
        return Problem::NotAnArchive;
    case ZIP_ER_CRC:
        return Problem::BadChecksum;
    case ZIP_ER_EXISTS:
        return Problem::Duplicate;
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_MULTIDISK:
        return Problem::Unsupported;
    default:
        return Problem::Damaged;
    }
}

// The error belongs to the archive or the file it came from, which frees it.
[[noreturn]] void refuse_with(zip_error_t* error, std::string entry) {
    refuse(problem_of(zip_error_code_zip(error)), std::move(entry), zip_error_strerror(error));
}

// A local error, freed here.
[[noreturn]] void refuse_with_own(zip_error_t* error) {
    const Problem problem = problem_of(zip_error_code_zip(error));
    std::string detail = zip_error_strerror(error);
    zip_error_fini(error);
    refuse(problem, "", std::move(detail));
}

// Unix file types in the high half of the external attributes, and the DOS attribute bits in the low byte.
constexpr zip_uint32_t kTypeMask = 0170000;
constexpr zip_uint32_t kPlainFile = 0100000;
constexpr zip_uint32_t kFolder = 0040000;
constexpr zip_uint32_t kDosFolder = 0x10;
constexpr zip_uint32_t kDosReparsePoint = 0x400; // links and junctions
constexpr zip_uint8_t kOpsysWindowsNtfs = 0x0a;
constexpr zip_uint8_t kOpsysVfat = 0x0e;

// A link or device must not become a file; a folder's attributes on a file name are as suspect.
bool plain_kind(zip_uint8_t opsys, zip_uint32_t attributes, bool folder_name) {
    if (opsys == ZIP_OPSYS_UNIX) {
        // A folder entry yields nothing, so the mode of a plain file on one is harmless.
        const zip_uint32_t type = (attributes >> 16) & kTypeMask;
        if (type != 0 && type != kPlainFile && (!folder_name || type != kFolder)) {
            return false;
        }
    }
    if (opsys == ZIP_OPSYS_UNIX || opsys == ZIP_OPSYS_DOS || opsys == kOpsysWindowsNtfs || opsys == kOpsysVfat) {
        if ((attributes & kDosReparsePoint) != 0 || (!folder_name && (attributes & kDosFolder) != 0)) {
            return false;
        }
    }
    return true;
}

struct Planned {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;
    std::int64_t modified = 0;
};

// Names, kinds and declared sizes of every entry, before any content is inflated.
std::vector<Planned> plan(zip_t* zip, const Limits& limits) {
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > limits.max_entries) {
        refuse(Problem::TooLarge, "", std::to_string(count) + " entries");
    }
    std::vector<Planned> files;
    std::set<std::string, std::less<>> seen;
    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, index, ZIP_FL_ENC_RAW, &stat) < 0 || !(stat.valid & ZIP_STAT_NAME)) {
            refuse_with(zip_get_error(zip), "#" + std::to_string(index));
        }
        const std::string name = stat.name;
        if (!is_safe_entry_name(name)) {
            refuse(Problem::UnsafeName, name, "");
        }
        const bool folder_name = name.back() == '/';
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip, index, 0, &opsys, &attributes) < 0) {
            refuse_with(zip_get_error(zip), name);
        }
        if (!plain_kind(opsys, attributes, folder_name)) {
            char detail[48];
            std::snprintf(detail, sizeof detail, "system %u, attributes %08x", opsys, attributes);
            refuse(Problem::Link, name, detail);
        }
        std::optional<std::uint64_t> limit;
        if (folder_name) {
            bool known = false;
            for (const auto& folder : limits.folders) {
                known = known || folder == name;
            }
            if (!known) {
                refuse(Problem::UnknownFile, name, "");
            }
        } else {
            limit = limits.file_limit ? limits.file_limit(name) : std::nullopt;
            if (!limit) {
                refuse(Problem::UnknownFile, name, "");
            }
        }
        if (!seen.insert(name).second) {
            refuse(Problem::Duplicate, name, "");
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            refuse(Problem::Unsupported, name, "encrypted");
        }
        if (!(stat.valid & ZIP_STAT_COMP_METHOD) || !zip_compression_method_supported(stat.comp_method, 0)) {
            refuse(Problem::Unsupported, name, "compression method " + std::to_string(stat.comp_method));
        }
        if (!(stat.valid & ZIP_STAT_SIZE)) {
            refuse(Problem::Damaged, name, "no size");
        }
        if (folder_name) {
            if (stat.size != 0) {
                refuse(Problem::Damaged, name, "a folder with content");
            }
            continue;
        }
        if (stat.size > *limit) {
            refuse(Problem::TooLarge, name, std::to_string(stat.size) + " bytes declared");
        }
        total += stat.size;
        if (total > limits.max_total) {
            refuse(Problem::TooLarge, name, std::to_string(total) + " bytes in all");
        }
        const std::int64_t modified = (stat.valid & ZIP_STAT_MTIME) ? static_cast<std::int64_t>(stat.mtime) : 0;
        files.push_back({index, name, stat.size, modified});
    }
    return files;
}

// Inflates at most one byte more than declared: enough to see that an entry is longer than it says. The bytes
// grow as they come, so an entry that declares more than it holds costs only what it holds.
std::string inflate(zip_t* zip, const Planned& entry) {
    std::unique_ptr<zip_file_t, Close> file(zip_fopen_index(zip, entry.index, 0));
    if (!file) {
        refuse_with(zip_get_error(zip), entry.name);
    }
    const std::uint64_t wanted = entry.size + 1;
    std::string bytes;
    char chunk[16384];
    while (bytes.size() < wanted) {
        const std::uint64_t ask = std::min<std::uint64_t>(sizeof chunk, wanted - bytes.size());
        const zip_int64_t n = zip_fread(file.get(), chunk, ask);
        if (n < 0) {
            refuse_with(zip_file_get_error(file.get()), entry.name);
        }
        if (n == 0) {
            break; // the end: libzip has compared the CRC-32 and the size by now
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    if (bytes.size() != entry.size) {
        refuse(Problem::SizeMismatch, entry.name,
               (bytes.size() > entry.size ? "more" : std::to_string(bytes.size())) + std::string(" bytes for ") +
                   std::to_string(entry.size) + " declared");
    }
    return bytes;
}

std::unique_ptr<zip_t, Discard> open(std::string_view bytes, int flags, zip_error_t* error) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, error);
    if (!source) {
        return nullptr;
    }
    std::unique_ptr<zip_t, Discard> zip(zip_open_from_source(source, flags, error));
    if (!zip) {
        zip_source_free(source);
    }
    return zip;
}

// The strict open refuses two entries of one name without saying which; a lenient one lists the names.
std::string first_duplicate(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    const auto zip = open(bytes, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    std::set<std::string, std::less<>> seen;
    const zip_int64_t count = zip ? zip_get_num_entries(zip.get(), 0) : 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
        if (name && !seen.insert(name).second) {
            return name;
        }
    }
    return "";
}

} // namespace

ReadResult read_zip(std::string_view bytes, const Limits& limits) {
    ReadResult result;
    try {
        if (bytes.empty()) {
            refuse(Problem::NotAnArchive, "", "no bytes"); // libzip takes nothing for an archive without entries
        }
        zip_error_t error;
        zip_error_init(&error);
        // The strict checks compare every local header with its central directory entry.
        const auto zip = open(bytes, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!zip) {
            if (zip_error_code_zip(&error) == ZIP_ER_EXISTS) {
                zip_error_fini(&error);
                refuse(Problem::Duplicate, first_duplicate(bytes), "");
            }
            refuse_with_own(&error);
        }
        for (const Planned& entry : plan(zip.get(), limits)) {
            result.files.push_back({entry.name, inflate(zip.get(), entry), entry.modified});
        }
    } catch (const Refused& refused) {
        result.files.clear();
        result.refusal = refused.refusal;
    }
    return result;
}

} // namespace archive
