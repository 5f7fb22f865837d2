// POSIX side of the file layer.
#ifndef _WIN32

#include "records/file_system.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace records {
namespace {

[[noreturn]] void fail(std::string_view path, FileAction action, int code) {
    throw FileError(std::string(path), action, code, std::system_category().message(code));
}

int descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

} // namespace

File File::open(const Folder& folder, std::string_view relative, OpenMode mode) {
    const FileAction action = mode == OpenMode::CreateNew ? FileAction::Create : FileAction::Open;
    fault::check(relative, action);
    int flags = O_CLOEXEC;
    switch (mode) {
    case OpenMode::ReadOnly:
        flags |= O_RDONLY;
        break;
    case OpenMode::ReadWrite:
        flags |= O_RDWR;
        break;
    case OpenMode::ReadWriteCreate:
        flags |= O_RDWR | O_CREAT;
        break;
    case OpenMode::CreateNew:
        flags |= O_RDWR | O_CREAT | O_EXCL;
        break;
    }
    const int fd = ::open(folder.native(relative).c_str(), flags, 0666);
    if (fd < 0) {
        fail(relative, action, errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        fail(relative, action, EISDIR);
    }
    return File(std::string(relative), fd);
}

File::File(File&& other) noexcept : path_(std::move(other.path_)), handle_(other.handle_) {
    other.handle_ = -1;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (handle_ >= 0) {
            ::close(descriptor(handle_));
        }
        path_ = std::move(other.path_);
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

File::~File() {
    if (handle_ >= 0) {
        ::close(descriptor(handle_));
    }
}

std::size_t File::read_at(std::uint64_t offset, char* target, std::size_t count) const {
    fault::check(path_, FileAction::Read);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(descriptor(handle_), target + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(path_, FileAction::Read, errno);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void File::write_at(std::uint64_t offset, const char* source, std::size_t count) {
    fault::check(path_, FileAction::Write);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pwrite(descriptor(handle_), source + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(path_, FileAction::Write, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

std::uint64_t File::size() const {
    fault::check(path_, FileAction::Read);
    struct stat info {};
    if (::fstat(descriptor(handle_), &info) != 0) {
        fail(path_, FileAction::Read, errno);
    }
    return static_cast<std::uint64_t>(info.st_size);
}

void File::resize(std::uint64_t length) {
    fault::check(path_, FileAction::Resize);
    if (::ftruncate(descriptor(handle_), static_cast<off_t>(length)) != 0) {
        fail(path_, FileAction::Resize, errno);
    }
}

void File::flush() {
    fault::check(path_, FileAction::Flush);
#ifdef __APPLE__
    const int rc = ::fsync(descriptor(handle_));
#else
    const int rc = ::fdatasync(descriptor(handle_));
#endif
    // A file system that cannot sync (EINVAL) has nothing to sync.
    if (rc != 0 && errno != EINVAL && errno != EROFS) {
        fail(path_, FileAction::Flush, errno);
    }
}

bool is_present(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    struct stat info {};
    if (::stat(folder.native(relative).c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) {
            return false;
        }
        fail(relative, FileAction::Lookup, errno);
    }
    return S_ISREG(info.st_mode);
}

std::vector<std::string> present_files(const Folder& folder, std::string_view relative_folder) {
    fault::check(relative_folder, FileAction::Lookup);
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.native(relative_folder).c_str());
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return names;
        }
        fail(relative_folder, FileAction::Lookup, errno);
    }
    const std::string prefix = relative_folder.empty() ? std::string() : std::string(relative_folder) + "\\";
    // readdir tells its own failure only through errno, which the stat of a link below may have set.
    for (errno = 0; const dirent* entry = ::readdir(dir); errno = 0) {
        const std::string name = entry->d_name;
        bool present = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // What a link points to, or an entry whose kind the listing does not tell, is asked of stat as usual.
            struct stat info {};
            present = ::stat(folder.native(prefix + name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
        }
        if (present) {
            names.push_back(listing_form(name));
        }
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0) {
        fail(relative_folder, FileAction::Lookup, error);
    }
    return names;
}

bool names_ignore_case() {
    return false;
}

bool exists_any(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    struct stat info {};
    if (::lstat(folder.native(relative).c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return false;
        }
        fail(relative, FileAction::Lookup, errno);
    }
    return true;
}

void make_folder(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::MakeFolder);
    if (::mkdir(folder.native(relative).c_str(), 0777) != 0) {
        fail(relative, FileAction::MakeFolder, errno);
    }
}

void remove_folder(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Remove);
    if (::rmdir(folder.native(relative).c_str()) != 0) {
        fail(relative, FileAction::Remove, errno);
    }
}

void remove_file(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Remove);
    if (::unlink(folder.native(relative).c_str()) != 0) {
        fail(relative, FileAction::Remove, errno);
    }
}

void rename_file(const Folder& folder, std::string_view from, std::string_view to) {
    fault::check(to, FileAction::Rename);
    if (::rename(folder.native(from).c_str(), folder.native(to).c_str()) != 0) {
        fail(to, FileAction::Rename, errno);
    }
}

} // namespace records

#endif
