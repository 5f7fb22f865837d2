// The one layer through which the core touches the file system. Paths are given in the program's own form,
// relative to the working folder and with "\" between folders; they become native paths only here.
// Tests can make any single call of this layer fail (see fault below).
#pragma once

#include "messages/message.h"
#include "records/folder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace records {

enum class FileAction { Create, Open, Read, Write, Flush, Resize, Rename, Remove, MakeFolder, Lookup };

// A failed file-system call: which file (in the program's own form), what was being done, and the system's reason.
class FileError : public std::runtime_error {
public:
    FileError(std::string path, FileAction action, int code, std::string reason);
    const std::string& path() const { return path_; }
    FileAction action() const { return action_; }
    int code() const { return code_; }
    const std::string& reason() const { return reason_; }
    // What the member is told: what failed, on which file, and the system's reason.
    messages::Message message() const;

private:
    std::string path_;
    FileAction action_;
    int code_;
    std::string reason_;
};

enum class OpenMode {
    ReadOnly,
    ReadWrite,       // the file must exist
    ReadWriteCreate, // a missing file is created empty
    CreateNew,       // the file must not exist yet
};

// An open file, closed when the value goes out of scope on every path.
class File {
public:
    static File open(const Folder& folder, std::string_view relative, OpenMode mode);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Reads up to count bytes at offset; returns how many there were (fewer at the end of the file).
    std::size_t read_at(std::uint64_t offset, char* target, std::size_t count) const;
    void write_at(std::uint64_t offset, const char* source, std::size_t count);
    std::uint64_t size() const;
    void resize(std::uint64_t length);
    void flush();
    const std::string& path() const { return path_; }

private:
    File(std::string path, std::intptr_t handle) : path_(std::move(path)), handle_(handle) {}
    std::string path_;
    std::intptr_t handle_ = -1;
};

// An ordinary file that is neither hidden nor a system file; a folder does not count.
bool is_present(const Folder& folder, std::string_view relative);
// The names of the entries directly in a folder that are present in the sense of is_present, read from one
// listing of the folder, each in its listing_form. A missing folder lists nothing.
std::vector<std::string> present_files(const Folder& folder, std::string_view relative_folder);
// A name as present_files gives it: lower-cased where the file system ignores case (Windows), else as it is, so
// that a name looked for and a name listed compare equal exactly when they name the same file.
std::string listing_form(std::string_view name);
// Whether the file system ignores case; each platform's side of this layer says.
bool names_ignore_case();

// Anything of that name: a folder or a file of any kind.
bool exists_any(const Folder& folder, std::string_view relative);
void make_folder(const Folder& folder, std::string_view relative);
void remove_folder(const Folder& folder, std::string_view relative);
void remove_file(const Folder& folder, std::string_view relative);
// Replaces the target when it exists.
void rename_file(const Folder& folder, std::string_view from, std::string_view to);
// Failure injection for tests: while an Armed guard lives, the call-th call of this layer from its start on fails
// with the system error code (call 0: none fails, the calls are only counted). The guard disarms when it goes, on
// every path, so a failed test cannot leave a fault armed for the next one.
namespace fault {
class Armed {
public:
    Armed(int call, int code);
    ~Armed();
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
};
// Calls made since the last guard was made or went away.
int calls();
// Counts one call; throws FileError when it is the armed one.
void check(std::string_view path, FileAction action);
} // namespace fault

// A clean-up step after a failure (removing a new file, putting old bytes back): its own failure must not hide
// the failure the member is told of, so it is dropped.
template <class Step> void best_effort(Step&& step) {
    try {
        step();
    } catch (const FileError&) {
    }
}

} // namespace records
