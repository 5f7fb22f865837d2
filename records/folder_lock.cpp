// The lock file is opened without following a link, so a link planted under its name cannot make the program
// create or lock a file outside the working folder; it then counts as a lock file that cannot be opened.
#include "records/folder_lock.h"

#include <algorithm>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace records {

namespace {
constexpr std::string_view kLockTextStart = "ladderwise ";
// The longest holder's line read back: more is not the program's.
constexpr std::size_t kLongestLockText = 256;
} // namespace

std::string lock_text_of(std::string_view holder) {
    return std::string(kLockTextStart) + std::string(holder) + "\n";
}

std::string holder_of_lock_text(std::string_view text) {
    // Windows keeps the line after the locked bytes, and so after a run of NUL or spaces.
    const std::size_t start = std::min(text.size(), text.find_first_not_of(std::string_view("\0 ", 2)));
    text.remove_prefix(start);
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos || !text.starts_with(kLockTextStart)) {
        return {};
    }
    const std::string_view holder = text.substr(kLockTextStart.size(), end - kLockTextStart.size());
    const bool letters = !holder.empty() && std::all_of(holder.begin(), holder.end(),
                                                        [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
    return letters ? std::string(holder) : std::string();
}

FolderLock::FolderLock(State state, std::intptr_t handle, std::intptr_t folder_handle, int code, std::string reason)
    : state_(state), handle_(handle), folder_handle_(folder_handle), code_(code), reason_(std::move(reason)) {}

#ifdef _WIN32

namespace {
// The locked byte lies past the holder's line, which others must be able to read while it is held.
constexpr DWORD kLockedByte = 0;
constexpr DWORD kTextAt = 16;

std::string read_holder(const Folder& folder) {
    const std::wstring path = folder.native(kLockFileName).wstring();
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::string text(kLongestLockText, '\0');
    OVERLAPPED at{};
    at.Offset = kTextAt;
    DWORD read = 0;
    const bool ok = ::ReadFile(h, text.data(), static_cast<DWORD>(text.size()), &read, &at) != 0;
    ::CloseHandle(h);
    text.resize(ok ? read : 0);
    return holder_of_lock_text(text);
}
} // namespace

FolderLock FolderLock::try_acquire(const Folder& folder, std::string_view holder) {
    const std::wstring path = folder.native(kLockFileName).wstring();
    // Without FILE_SHARE_DELETE: nobody can delete the lock file while it is open.
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int code = static_cast<int>(::GetLastError());
        if (code == ERROR_SHARING_VIOLATION) {
            FolderLock held(State::HeldElsewhere, -1, -1, 0, {});
            held.holder_ = read_holder(folder);
            return held;
        }
        return FolderLock(State::Unavailable, -1, -1, code, std::system_category().message(code));
    }
    OVERLAPPED whole{};
    whole.Offset = kLockedByte;
    if (!::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        const int code = static_cast<int>(::GetLastError());
        ::CloseHandle(handle);
        if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) {
            FolderLock held(State::HeldElsewhere, -1, -1, 0, {});
            held.holder_ = read_holder(folder);
            return held;
        }
        return FolderLock(State::Unavailable, -1, -1, code, std::system_category().message(code));
    }
    // From the start, over whatever an earlier holder left: spaces up to the line, which others read from there.
    const std::string text = std::string(kTextAt, ' ') + lock_text_of(holder);
    OVERLAPPED at{};
    DWORD written = 0;
    ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, &at);
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(text.size());
    ::SetFilePointerEx(handle, end, nullptr, FILE_BEGIN);
    ::SetEndOfFile(handle);
    return FolderLock(State::Held, reinterpret_cast<std::intptr_t>(handle), -1, 0, {});
}

void FolderLock::release() {
    if (handle_ != -1) {
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_)); // closing the handle drops the lock
        handle_ = -1;
    }
}

#else

namespace {
std::string read_holder(int folder_fd) {
    const int fd = ::openat(folder_fd, kLockFileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string text(kLongestLockText, '\0');
    const ssize_t n = ::pread(fd, text.data(), text.size(), 0);
    ::close(fd);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return holder_of_lock_text(text);
}
} // namespace

FolderLock FolderLock::try_acquire(const Folder& folder, std::string_view holder) {
    const std::filesystem::path& root = folder.root();
    const int folder_fd = ::open(root.empty() ? "." : root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0) {
        const int code = errno;
        return FolderLock(State::Unavailable, -1, -1, code, std::system_category().message(code));
    }
    const auto held_elsewhere = [&] {
        FolderLock held(State::HeldElsewhere, -1, -1, 0, {});
        held.holder_ = read_holder(folder_fd);
        ::close(folder_fd);
        return held;
    };
    // flock, not fcntl: an fcntl lock belongs to the process, so a second lock taken in the same process would
    // succeed and a close of any descriptor of the file would drop it. A file system that takes no lock on a
    // folder leaves the lock file to guard alone.
    bool folder_locked = true;
    try {
        // The one call a test can make fail, as a file system that locks no folder does.
        fault::check(".", FileAction::Open);
    } catch (const FileError&) {
        folder_locked = false;
    }
    if (folder_locked && ::flock(folder_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return held_elsewhere();
        }
        folder_locked = false;
    }
    // A lock file that cannot be opened or locked (a folder or a link in its place, another user's file, a
    // read-only folder) leaves the folder held all the same where the folder itself is locked.
    const auto no_lock_file = [&](int code) {
        if (folder_locked) {
            return FolderLock(State::Held, -1, folder_fd, 0, {});
        }
        ::close(folder_fd);
        return FolderLock(State::Unavailable, -1, -1, code, std::system_category().message(code));
    };
    const int fd = ::openat(folder_fd, kLockFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        return no_lock_file(errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return no_lock_file(EINVAL);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) {
            return held_elsewhere(); // an earlier version of the program, which locks only the file
        }
        return no_lock_file(code);
    }
    // Who holds it, for whoever finds it held; a lock whose line cannot be written still holds.
    const std::string text = lock_text_of(holder);
    if (::ftruncate(fd, 0) == 0) {
        (void)!::pwrite(fd, text.data(), text.size(), 0);
    }
    return FolderLock(State::Held, fd, folder_fd, 0, {});
}

void FolderLock::release() {
    if (handle_ != -1) {
        ::close(static_cast<int>(handle_)); // closing the only descriptor drops the lock
        handle_ = -1;
    }
    if (folder_handle_ != -1) {
        ::close(static_cast<int>(folder_handle_));
        folder_handle_ = -1;
    }
}

#endif

FolderLock::FolderLock(FolderLock&& other) noexcept
    : state_(other.state_), handle_(std::exchange(other.handle_, -1)),
      folder_handle_(std::exchange(other.folder_handle_, -1)), code_(other.code_), reason_(std::move(other.reason_)),
      holder_(std::move(other.holder_)) {
    other.state_ = State::Unavailable;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        state_ = std::exchange(other.state_, State::Unavailable);
        handle_ = std::exchange(other.handle_, -1);
        folder_handle_ = std::exchange(other.folder_handle_, -1);
        code_ = other.code_;
        reason_ = std::move(other.reason_);
        holder_ = std::move(other.holder_);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

} // namespace records
