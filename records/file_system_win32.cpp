// Windows side of the file layer. Files are opened with every sharing flag, so the client base browser's
// long-lived handle and the registration's short-lived ones can read and write the same file together.
#ifdef _WIN32

#include "records/file_system.h"

#include <algorithm>
#include <system_error>
#include <windows.h>

namespace records {
namespace {

[[noreturn]] void fail(std::string_view path, FileAction action, DWORD code) {
    throw FileError(std::string(path), action, static_cast<int>(code),
                    std::system_category().message(static_cast<int>(code)));
}

HANDLE win(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

} // namespace

File File::open(const Folder& folder, std::string_view relative, OpenMode mode) {
    const FileAction action = mode == OpenMode::CreateNew ? FileAction::Create : FileAction::Open;
    fault::check(relative, action);
    DWORD access = GENERIC_READ | GENERIC_WRITE;
    DWORD disposition = OPEN_EXISTING;
    switch (mode) {
    case OpenMode::ReadOnly:
        access = GENERIC_READ;
        break;
    case OpenMode::ReadWrite:
        break;
    case OpenMode::ReadWriteCreate:
        disposition = OPEN_ALWAYS;
        break;
    case OpenMode::CreateNew:
        disposition = CREATE_NEW;
        break;
    }
    const HANDLE h =
        ::CreateFileW(folder.native(relative).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(relative, action, ::GetLastError());
    }
    return File(std::string(relative), reinterpret_cast<std::intptr_t>(h));
}

File::File(File&& other) noexcept : path_(std::move(other.path_)), handle_(other.handle_) {
    other.handle_ = -1;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (handle_ != -1) {
            ::CloseHandle(win(handle_));
        }
        path_ = std::move(other.path_);
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

File::~File() {
    if (handle_ != -1) {
        ::CloseHandle(win(handle_));
    }
}

std::size_t File::read_at(std::uint64_t offset, char* target, std::size_t count) const {
    fault::check(path_, FileAction::Read);
    std::size_t done = 0;
    while (done < count) {
        OVERLAPPED position = at(offset + done);
        DWORD got = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        if (!::ReadFile(win(handle_), target + done, chunk, &got, &position)) {
            const DWORD code = ::GetLastError();
            if (code == ERROR_HANDLE_EOF) {
                break;
            }
            fail(path_, FileAction::Read, code);
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

void File::write_at(std::uint64_t offset, const char* source, std::size_t count) {
    fault::check(path_, FileAction::Write);
    std::size_t done = 0;
    while (done < count) {
        OVERLAPPED position = at(offset + done);
        DWORD put = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        if (!::WriteFile(win(handle_), source + done, chunk, &put, &position)) {
            fail(path_, FileAction::Write, ::GetLastError());
        }
        done += put;
    }
}

std::uint64_t File::size() const {
    fault::check(path_, FileAction::Read);
    LARGE_INTEGER length{};
    if (!::GetFileSizeEx(win(handle_), &length)) {
        fail(path_, FileAction::Read, ::GetLastError());
    }
    return static_cast<std::uint64_t>(length.QuadPart);
}

void File::resize(std::uint64_t length) {
    fault::check(path_, FileAction::Resize);
    FILE_END_OF_FILE_INFO info{};
    info.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
    if (!::SetFileInformationByHandle(win(handle_), FileEndOfFileInfo, &info, sizeof info)) {
        fail(path_, FileAction::Resize, ::GetLastError());
    }
}

void File::flush() {
    fault::check(path_, FileAction::Flush);
    if (!::FlushFileBuffers(win(handle_))) {
        fail(path_, FileAction::Flush, ::GetLastError());
    }
}

bool is_present(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    const DWORD attributes = ::GetFileAttributesW(folder.native(relative).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_INVALID_NAME) {
            return false;
        }
        fail(relative, FileAction::Lookup, code);
    }
    constexpr DWORD excluded = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return (attributes & excluded) == 0;
}

std::vector<std::string> present_files(const Folder& folder, std::string_view relative_folder) {
    fault::check(relative_folder, FileAction::Lookup);
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder.native(relative_folder) / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
            return names;
        }
        fail(relative_folder, FileAction::Lookup, code);
    }
    constexpr DWORD excluded = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    do {
        if ((found.dwFileAttributes & excluded) != 0) {
            continue;
        }
        // Only names of plain ASCII can be names the program looks for.
        std::string name;
        bool ascii = true;
        for (const wchar_t* c = found.cFileName; *c; ++c) {
            ascii = ascii && *c < 128;
            name += static_cast<char>(*c);
        }
        if (ascii) {
            names.push_back(listing_form(name));
        }
    } while (::FindNextFileW(search, &found));
    const DWORD code = ::GetLastError();
    ::FindClose(search);
    if (code != ERROR_NO_MORE_FILES) {
        fail(relative_folder, FileAction::Lookup, code);
    }
    return names;
}

bool names_ignore_case() {
    return true;
}

bool exists_any(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    const DWORD attributes = ::GetFileAttributesW(folder.native(relative).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
            return false;
        }
        fail(relative, FileAction::Lookup, code);
    }
    return true;
}

void make_folder(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::MakeFolder);
    if (!::CreateDirectoryW(folder.native(relative).c_str(), nullptr)) {
        fail(relative, FileAction::MakeFolder, ::GetLastError());
    }
}

void remove_folder(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Remove);
    if (!::RemoveDirectoryW(folder.native(relative).c_str())) {
        fail(relative, FileAction::Remove, ::GetLastError());
    }
}

void remove_file(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Remove);
    if (!::DeleteFileW(folder.native(relative).c_str())) {
        fail(relative, FileAction::Remove, ::GetLastError());
    }
}

void rename_file(const Folder& folder, std::string_view from, std::string_view to) {
    fault::check(to, FileAction::Rename);
    if (!::MoveFileExW(folder.native(from).c_str(), folder.native(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fail(to, FileAction::Rename, ::GetLastError());
    }
}

} // namespace records

#endif
