/*
 * Replays the disk work of larger file operations as bare POSIX calls, so that their time can
 * serve as a lower bound. The small helpers open, read, list, evict or sync one path; the
 * composite floors chain them in a fixed order of reads, new files, syncs and appends. Data read
 * goes into a caller's block or a stack buffer and is never interpreted, and what is written is
 * filler or text handed in. Files are created exclusively, so a composite floor can repeat only
 * once its leftovers are removed. A failed open or a short write throws std::runtime_error naming
 * the path.
 */
#include "bench/raw_floors.h"

#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

namespace {
// Passed to both operator new and operator delete: memory from the aligned form must be released
// with the same alignment.
constexpr std::align_val_t kPage{4096};
constexpr std::size_t kLevelRecord = 152;
constexpr std::size_t kPackageBytes = 1064;
constexpr std::size_t kBaseRecord = 176;

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error(what + " " + path.string());
}

// The mode matters only with O_CREAT. O_CLOEXEC keeps the descriptor from leaking into programs
// this process starts.
int open_or_fail(const std::filesystem::path& path, int flags, mode_t mode = 0) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    if (fd < 0) {
        fail("cannot open", path);
    }
    return fd;
}
} // namespace

AlignedBlock::AlignedBlock(std::size_t bytes) : data_(static_cast<char*>(::operator new(bytes, kPage))), size_(bytes) {}

AlignedBlock::~AlignedBlock() {
    ::operator delete(data_, kPage);
}

RawFile::RawFile(const std::filesystem::path& path) : fd_(open_or_fail(path, O_RDONLY)) {}

RawFile::~RawFile() {
    ::close(fd_);
}

// Each block overwrites the last, so only the count survives a file larger than the block. pread
// takes its offset from total and leaves the descriptor's own position alone, so a kept handle can
// be read again from the start.
std::uint64_t read_all(int fd, const AlignedBlock& block) {
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, block.data(), block.size(), static_cast<off_t>(total));
        if (n <= 0) {
            return total;
        }
        total += static_cast<std::uint64_t>(n);
        // A short read is taken as the end and saves one call: with a 100-byte block, 250 bytes
        // take three reads (100, 100, 50), while 200 bytes also take three, the last returning 0.
        if (static_cast<std::size_t>(n) < block.size()) {
            return total;
        }
    }
}

std::uint64_t read_file(const std::filesystem::path& path, const AlignedBlock& block) {
    const int fd = open_or_fail(path, O_RDONLY);
    const auto total = read_all(fd, block);
    ::close(fd);
    return total;
}

// The sync comes first because POSIX_FADV_DONTNEED leaves dirty pages in the cache. Offset 0 with
// length 0 means the whole file.
void evict(const std::filesystem::path& path) {
    const int fd = open_or_fail(path, O_RDONLY);
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

std::size_t count_entries(const std::filesystem::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        fail("cannot list", folder);
    }
    std::size_t count = 0;
    // The entries "." and ".." are counted too where the file system reports them.
    while (::readdir(dir)) {
        ++count;
    }
    ::closedir(dir);
    return count;
}

bool stat_file(const std::filesystem::path& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts; a missing path gives false
    // instead of throwing.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void registration_floor(const RegistrationFiles& files, const AlignedBlock& block) {
    // Opened for reading and writing because the same descriptor serves the scan and, later, the
    // append at the length the scan found.
    const int base = open_or_fail(files.base, O_RDWR);
    const auto length = read_all(base, block);

    const int level = open_or_fail(files.level_file, O_RDONLY);
    char chain[4 * kLevelRecord];
    // Skips two records: 608 bytes from offset 304, which are records 3 to 6 counted from one.
    if (::pread(level, chain, sizeof chain, 2 * kLevelRecord) != static_cast<ssize_t>(sizeof chain)) {
        fail("cannot read", files.level_file);
    }
    ::close(level);

    const int created = open_or_fail(files.package, O_WRONLY | O_CREAT | O_EXCL, 0666);
    char bytes[kPackageBytes] = {};
    if (::pwrite(created, bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes) || ::fsync(created) != 0) {
        fail("cannot write", files.package);
    }
    ::close(created);

    char record[kBaseRecord] = {};
    if (::pwrite(base, record, sizeof record, static_cast<off_t>(length)) != static_cast<ssize_t>(sizeof record) ||
        ::fsync(base) != 0) {
        fail("cannot append to", files.base);
    }
    ::close(base);

    // Syncing the package does not by itself make its name durable; the folder's entry needs its
    // own sync.
    const int clients = open_or_fail(files.clients, O_RDONLY | O_DIRECTORY);
    ::fsync(clients);
    ::close(clients);
}

void order_floor(const OrderFiles& files, const std::string& text) {
    const int level = open_or_fail(files.level_file, O_RDWR);
    char chain[5 * kLevelRecord];
    // Five records from offset 304 end at 1064, exactly where the stamp is written below.
    if (::pread(level, chain, sizeof chain, 2 * kLevelRecord) != static_cast<ssize_t>(sizeof chain)) {
        fail("cannot read", files.level_file);
    }

    const int staged = open_or_fail(files.staged, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (::pwrite(staged, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) || ::fsync(staged) != 0) {
        fail("cannot write", files.staged);
    }
    ::close(staged);
    // The staged text is synced before the rename, so the final name never points at contents
    // still unwritten. Both paths must lie on one file system.
    if (::rename(files.staged.c_str(), files.order_file.c_str()) != 0) {
        fail("cannot rename", files.staged);
    }
    const int folder = open_or_fail(files.folder, O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);

    char stamp[2 * kLevelRecord] = {};
    // Overwrites records 8 and 9, bytes 1064 to 1367, in place.
    if (::pwrite(level, stamp, sizeof stamp, 7 * kLevelRecord) != static_cast<ssize_t>(sizeof stamp) ||
        ::fsync(level) != 0) {
        fail("cannot write", files.level_file);
    }
    ::close(level);
}

namespace {

// Uses fdatasync, which flushes the data and the size needed to read it back but may skip other
// metadata such as times.
void write_synced(const std::filesystem::path& path, const char* bytes, std::size_t size) {
    const int fd = open_or_fail(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (::pwrite(fd, bytes, size, 0) != static_cast<ssize_t>(size) || ::fdatasync(fd) != 0) {
        fail("cannot write", path);
    }
    ::close(fd);
}

void sync_folder_at(const std::filesystem::path& folder) {
    const int fd = open_or_fail(folder, O_RDONLY | O_DIRECTORY);
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void packages_floor(const ImportFiles& files) {
    const char package[kPackageBytes] = {};
    for (const auto& path : files.packages) {
        write_synced(path, package, sizeof package);
    }
}

void import_floor(const ImportFiles& files, const AlignedBlock& block, std::size_t plan_bytes) {
    read_file(files.contacts, block);
    const int base = open_or_fail(files.base, O_RDWR);
    const auto length = read_all(base, block);
    const int level = open_or_fail(files.level_file, O_RDONLY);
    char chain[4 * kLevelRecord];
    if (::pread(level, chain, sizeof chain, 2 * kLevelRecord) != static_cast<ssize_t>(sizeof chain)) {
        fail("cannot read", files.level_file);
    }
    ::close(level);
    count_entries(files.clients);

    const std::string plan(plan_bytes, 'p');
    write_synced(files.plan, plan.data(), plan.size());
    const std::string intent(300, 'i');
    write_synced(files.intent, intent.data(), intent.size());
    packages_floor(files);
    // One folder sync after the loop covers the names of all the new packages.
    sync_folder_at(files.clients);

    // All records go out in one write: three packages make 528 bytes, placed at the length read
    // earlier.
    const std::string records(files.packages.size() * kBaseRecord, 'r');
    if (::pwrite(base, records.data(), records.size(), static_cast<off_t>(length)) !=
            static_cast<ssize_t>(records.size()) ||
        ::fdatasync(base) != 0) {
        fail("cannot append to", files.base);
    }
    ::close(base);
    ::unlink(files.intent.c_str());
    ::unlink(files.plan.c_str());
}

// Removes its own file at the end, so it can run again without an undo step.
void intent_floor(const std::filesystem::path& file, const std::filesystem::path& folder, std::size_t bytes) {
    const std::string content(bytes, 'i');
    const int fd = open_or_fail(file, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (::pwrite(fd, content.data(), content.size(), 0) != static_cast<ssize_t>(content.size()) || ::fsync(fd) != 0) {
        fail("cannot write", file);
    }
    ::close(fd);
    const int at = open_or_fail(folder, O_RDONLY | O_DIRECTORY);
    ::fsync(at);
    ::close(at);
    ::unlink(file.c_str());
}

void sync_path(const std::filesystem::path& path) {
    const int fd = open_or_fail(path, O_RDONLY);
    ::fsync(fd);
    ::close(fd);
}

} // namespace bench
