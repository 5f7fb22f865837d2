// The floors of the file operations, written from bare system calls and never through the program's own code:
// what the disk and the kernel cost anyway for the work an operation cannot avoid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// One page-aligned block of `bytes`, reused by every pass, as the scans read into.
class AlignedBlock {
public:
    explicit AlignedBlock(std::size_t bytes);
    ~AlignedBlock();
    AlignedBlock(const AlignedBlock&) = delete;
    AlignedBlock& operator=(const AlignedBlock&) = delete;
    char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    char* data_;
    std::size_t size_;
};

// A file opened read-only for the floors that keep a handle, as the browser keeps its own.
class RawFile {
public:
    explicit RawFile(const std::filesystem::path& path);
    ~RawFile();
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;
    int descriptor() const { return fd_; }

private:
    int fd_;
};

// Reads the whole file through fd in blocks of block.size() bytes; returns the bytes read.
std::uint64_t read_all(int fd, const AlignedBlock& block);
// Opens, reads the whole file and closes it.
std::uint64_t read_file(const std::filesystem::path& path, const AlignedBlock& block);

// Writes the file's dirty pages out and drops its pages from the page cache, so that the next read comes from disk.
void evict(const std::filesystem::path& path);

// One listing of a folder with nothing kept but a count of its entries.
std::size_t count_entries(const std::filesystem::path& folder);
// One stat of a path; true when it names a regular file.
bool stat_file(const std::filesystem::path& path);

// The least a registration must do, in bare calls: read the base (the duplicate-name scan's bytes), read the four
// records of the member's chain from the level file, create the package with its 1064 bytes and sync it, append
// one 176-byte record to the base and sync it, and sync the clients folder.
struct RegistrationFiles {
    std::filesystem::path base, level_file, package, clients;
};
void registration_floor(const RegistrationFiles& files, const AlignedBlock& block);

// The least an order must do, in bare calls: read records 3-7 of the level file (the chain), write
// the order file's text to a new file beside it and sync it, rename it over the order file, sync the working
// folder, and write the stamp's two records into the level file and sync it.
struct OrderFiles {
    std::filesystem::path level_file, order_file, staged, folder;
};
void order_floor(const OrderFiles& files, const std::string& text);

// The least an import must do, in bare calls: read the contact file, the base (the names it holds) and the four
// records of the chain, list clients; write and sync the plan file (plan_bytes) and an intent record, then each
// package, created with its 1064 bytes and synced; sync clients; append the records in one write and sync the
// base; remove the plan and the intent.
struct ImportFiles {
    std::filesystem::path contacts, base, level_file, clients;
    std::vector<std::filesystem::path> packages;
    std::filesystem::path plan, intent;
};
void import_floor(const ImportFiles& files, const AlignedBlock& block, std::size_t plan_bytes);
// The packages alone, created, written and synced one by one, for the line under the row.
void packages_floor(const ImportFiles& files);

// What a small record of intent costs, in bare calls: create, write and sync it, sync its folder, then remove it.
void intent_floor(const std::filesystem::path& file, const std::filesystem::path& folder, std::size_t bytes);

// Sync of a file or folder after an untimed undo step, so that no pass inherits another's writes.
void sync_path(const std::filesystem::path& path);

} // namespace bench
