// The lock file is opened without following a link, so a link planted under its name cannot make the program
// create or lock a file outside the working folder; it then counts as a lock file that cannot be opened.
#include "records/folder_lock.h"

#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace records {

#ifdef _WIN32

FolderLock FolderLock::try_acquire(const Folder& folder) {
    const std::wstring path = folder.native(kLockFileName).wstring();
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int code = static_cast<int>(::GetLastError());
        return FolderLock(State::Unavailable, -1, code, std::system_category().message(code));
    }
    OVERLAPPED whole{};
    if (!::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        const int code = static_cast<int>(::GetLastError());
        ::CloseHandle(handle);
        if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) {
            return FolderLock(State::HeldElsewhere, -1, 0, {});
        }
        return FolderLock(State::Unavailable, -1, code, std::system_category().message(code));
    }
    return FolderLock(State::Held, reinterpret_cast<std::intptr_t>(handle), 0, {});
}

void FolderLock::release() {
    if (handle_ != -1) {
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_)); // closing the handle drops the lock
        handle_ = -1;
    }
}

#else

FolderLock FolderLock::try_acquire(const Folder& folder) {
    // flock, not fcntl: an fcntl lock belongs to the process, so a second lock taken in the same process would
    // succeed and a close of any descriptor of the file would drop it.
    const int fd = ::open(folder.native(kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        const int code = errno;
        return FolderLock(State::Unavailable, -1, code, std::system_category().message(code));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) {
            return FolderLock(State::HeldElsewhere, -1, 0, {});
        }
        return FolderLock(State::Unavailable, -1, code, std::system_category().message(code));
    }
    return FolderLock(State::Held, fd, 0, {});
}

void FolderLock::release() {
    if (handle_ != -1) {
        ::close(static_cast<int>(handle_)); // closing the only descriptor drops the lock
        handle_ = -1;
    }
}

#endif

FolderLock::FolderLock(FolderLock&& other) noexcept
    : state_(other.state_), handle_(std::exchange(other.handle_, -1)), code_(other.code_),
      reason_(std::move(other.reason_)) {
    other.state_ = State::Unavailable;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        state_ = std::exchange(other.state_, State::Unavailable);
        handle_ = std::exchange(other.handle_, -1);
        code_ = other.code_;
        reason_ = std::move(other.reason_);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

} // namespace records
