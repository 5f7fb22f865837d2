// Windows side of the file layer. Files are opened with every sharing flag, so the client base browser's
// long-lived handle and the registration's short-lived ones can read and write the same file together.
//
// A call that changes something looks at each folder on the way and at the entry itself first and refuses a
// reparse point (a symbolic link or a junction); the file is then opened with FILE_FLAG_OPEN_REPARSE_POINT and
// looked at again through its handle. Unlike openat on POSIX this leaves a moment between the look and the use;
// Windows offers no way to open a path relative to a folder handle without the native API.
//
// What Windows does not guarantee: that a folder's names reach the disk by any call of the documented API.
// MoveFileEx with MOVEFILE_WRITE_THROUGH returns only once the rename is on the disk, NTFS journals its metadata,
// and sync_folder flushes a handle of the folder where the file system takes that (NTFS does); where it does not
// (FAT, network drives, Wine), the flush is skipped without an error, since nothing more can be done.
#ifdef _WIN32

#include "records/file_system.h"

#include "records/file_system_detail.h"

#include <algorithm>
#include <system_error>
#include <windows.h>

namespace records {
namespace {

// Turns a Win32 error code into a FileError and does not return. The code is a parameter because
// any later API call may overwrite GetLastError, so callers read it first, above all where they
// clean up or look again before failing.
[[noreturn]] void fail(std::string_view path, FileAction action, DWORD code) {
    throw FileError(std::string(path), action, static_cast<int>(code),
                    std::system_category().message(static_cast<int>(code)));
}

// A File keeps its handle as an integer. The value -1 has the same bits as INVALID_HANDLE_VALUE
// and marks a File that owns nothing.
HANDLE win(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Splits a 64-bit offset into the two halves ReadFile and WriteFile take. Offset 0x100000005
// becomes Offset 5 and OffsetHigh 1. The other members stay zero, so no event is attached.
OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

// Windows gives the first code when the last name is absent and the second when a folder on the
// way is. Callers treat both as "nothing there".
bool missing(DWORD code) {
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

// Each folder on the way to the last name must be a folder and not a reparse point.
void check_way(const Folder& folder, const std::vector<std::string>& parts, std::size_t count,
               std::string_view relative, FileAction action) {
    // Goes from the outermost folder inwards, so a link is met before anything behind it is looked
    // at. With the parts a, b, c and a count of 2 it looks at a, then at b inside a. A count of 0
    // looks at nothing; the root itself is not examined here.
    for (std::size_t i = 0; i < count; ++i) {
        const std::string way = detail::joined(parts, i + 1);
        const DWORD attributes = ::GetFileAttributesW(folder.native(way).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            // The error names the whole path that was asked for, while a refused link below names
            // the folder where it was found.
            fail(relative, action, ::GetLastError());
        }
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            throw FileError::refused(way, action, Obstacle::Link);
        }
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            // GetFileAttributesW succeeded, so there is no system error to pass on.
            // ERROR_DIRECTORY is chosen by hand, and list_entries and entry_kind recognise it as
            // "no such folder".
            fail(relative, action, ERROR_DIRECTORY);
        }
    }
}

// For calls whose last name may be missing or is handled separately: everything but that name is
// checked. An empty path has no parts, and the test keeps parts.size() - 1 from wrapping round to
// a huge count.
void check_parents(const Folder& folder, std::string_view relative, FileAction action) {
    const auto parts = detail::components(relative);
    check_way(folder, parts, parts.empty() ? 0 : parts.size() - 1, relative, action);
}

// For calls that work inside the folder itself, so the last name must be a real folder too.
void check_folder(const Folder& folder, std::string_view relative, FileAction action) {
    const auto parts = detail::components(relative);
    check_way(folder, parts, parts.size(), relative, action);
}

// The entry itself, when there is one, must be an ordinary file and no reparse point.
void check_entry(const Folder& folder, std::string_view relative, FileAction action) {
    // GetFileAttributesW describes a symbolic link itself and not its target, which is why the
    // reparse bit can be seen here.
    const DWORD attributes = ::GetFileAttributesW(folder.native(relative).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return; // missing: the call itself says what is wrong, if anything
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        throw FileError::refused(std::string(relative), action, Obstacle::Link);
    }
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
        throw FileError::refused(std::string(relative), action, Obstacle::NotAFile);
    }
}

// The serial ties later Write, Resize and Flush steps to this Open. Those steps carry the path and
// the serial but no root, so the root has to be recorded here.
void record_open(const Folder& folder, const std::string& path, std::uint64_t serial) {
    if (journal::recording()) {
        journal::record({.kind = journal::StepKind::Open, .root = folder.root(), .path = path, .file = serial});
    }
}

// For steps that concern names rather than an open file, so no serial is given. Callers record
// only after the system call has succeeded; a failed call leaves no step.
void record_name(journal::StepKind kind, const Folder& folder, std::string_view path, std::string_view to = {}) {
    if (journal::recording()) {
        journal::record({.kind = kind, .root = folder.root(), .path = std::string(path), .to = std::string(to)});
    }
}

// An opened handle that must be an ordinary file on a disk, no reparse point.
void check_handle(HANDLE h, std::string_view relative, FileAction action) {
    // No File owns the handle yet when this runs, so each refusal has to close it before throwing.
    // If the information cannot be read, the attribute tests are skipped and the file type alone
    // decides.
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(h, &info) != 0;
    if (known && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        ::CloseHandle(h);
        throw FileError::refused(std::string(relative), action, Obstacle::Link);
    }
    // The type test turns away pipes and character devices, which CreateFileW can also open by
    // name.
    if (::GetFileType(h) != FILE_TYPE_DISK || (known && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
        ::CloseHandle(h);
        throw FileError::refused(std::string(relative), action, Obstacle::NotAFile);
    }
}

} // namespace

// Takes over the handle: from here the destructor closes it. Each File built this way gets a
// serial of its own, even when two are open on the same path.
File::File(std::string path, std::intptr_t handle)
    : path_(std::move(path)), handle_(handle), serial_(detail::next_serial()) {}

File File::open(const Folder& folder, std::string_view relative, OpenMode mode) {
    // ReadWriteCreate reports its errors as Open even when it would have made the file; only
    // CreateNew counts as Create.
    const FileAction action = mode == OpenMode::CreateNew ? FileAction::Create : FileAction::Open;
    // Stands before the first look at the disk, as in the other calls here: if it throws, no
    // handle is open and no step has been recorded.
    fault::check(relative, action);
    DWORD access = GENERIC_READ | GENERIC_WRITE;
    DWORD disposition = OPEN_EXISTING;
    DWORD flags = FILE_ATTRIBUTE_NORMAL;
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
    // A read-only open skips the checks of the way and of the entry, and follows a link;
    // check_handle then judges the file the link led to.
    const bool writing = mode != OpenMode::ReadOnly;
    if (writing) {
        check_parents(folder, relative, action);
        // CREATE_NEW fails if anything already has the name, so looking beforehand would add
        // nothing. The look comes after the failure instead.
        if (mode != OpenMode::CreateNew) {
            check_entry(folder, relative, action);
        }
        // If a link takes the name after check_entry has looked, this flag opens the link itself
        // and not its target, and check_handle then sees the reparse bit and refuses it.
        flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    }
    const HANDLE h =
        ::CreateFileW(folder.native(relative).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, disposition, flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Saved before check_entry, whose own API calls may change the last error. If check_entry
        // finds an ordinary file it returns, and the saved code is reported.
        const DWORD code = ::GetLastError();
        if (mode == OpenMode::CreateNew && (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS)) {
            check_entry(folder, relative, action); // a link in the way says so
        }
        fail(relative, action, code);
    }
    check_handle(h, relative, action);
    File file(std::string(relative), reinterpret_cast<std::intptr_t>(h));
    // Read-only opens change nothing and leave no step, though the File still has a serial.
    if (writing) {
        record_open(folder, file.path_, file.serial_);
    }
    return file;
}

// Makes a new file under a fresh name in the given folder and returns it open for reading and
// writing. The caller learns the name from the File; an empty prefix puts the file directly in the
// root.
File File::create_temporary(const Folder& folder, std::string_view relative_folder, std::string_view suffix) {
    const std::string prefix = detail::joined(detail::components(relative_folder), 64);
    const auto path_of = [&](const std::string& name) { return prefix.empty() ? name : prefix + "\\" + name; };
    std::string path = path_of(detail::unpredictable_name(suffix));
    fault::check(path, FileAction::Create);
    check_folder(folder, relative_folder, FileAction::Create);
    // Only a name collision leads to another try. Attempts run from 0 to 16, so at most 17 names
    // are tried before the collision itself is reported; any other error ends the loop at once.
    for (int attempt = 0;; ++attempt) {
        // Without FILE_SHARE_DELETE: while it is open, nobody can delete it (remove_if_abandoned relies on that).
        const HANDLE h =
            ::CreateFileW(folder.native(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            File file(path, reinterpret_cast<std::intptr_t>(h));
            record_open(folder, file.path_, file.serial_);
            return file;
        }
        const DWORD code = ::GetLastError();
        if ((code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) || attempt == 16) {
            fail(path, FileAction::Create, code);
        }
        path = path_of(detail::unpredictable_name(suffix));
    }
}

// The source gets -1 so that its destructor does not close the handle now owned here. The serial
// moves along, so later steps still belong to the same Open.
File::File(File&& other) noexcept : path_(std::move(other.path_)), handle_(other.handle_), serial_(other.serial_) {
    other.handle_ = -1;
}

File& File::operator=(File&& other) noexcept {
    // Without this test, assigning a File to itself would close its handle and then go on to use
    // it.
    if (this != &other) {
        if (handle_ != -1) {
            ::CloseHandle(win(handle_));
        }
        path_ = std::move(other.path_);
        handle_ = other.handle_;
        serial_ = other.serial_;
        other.handle_ = -1;
    }
    return *this;
}

File::~File() {
    if (handle_ != -1) {
        ::CloseHandle(win(handle_));
    }
}

// Reads at a given offset and returns how many bytes arrived. Fewer than count means the end of
// the file was reached, not an error; asking beyond the end gives 0.
std::size_t File::read_at(std::uint64_t offset, char* target, std::size_t count) const {
    fault::check(path_, FileAction::Read);
    std::size_t done = 0;
    while (done < count) {
        OVERLAPPED position = at(offset + done);
        DWORD got = 0;
        // ReadFile takes a 32-bit length, so a request is cut into pieces of at most 1 GiB. A
        // count of 2.5 GiB becomes reads of 1, 1 and 0.5 GiB, provided each returns in full; a
        // short read only makes the next piece start earlier.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        if (!::ReadFile(win(handle_), target + done, chunk, &got, &position)) {
            const DWORD code = ::GetLastError();
            // With an explicit offset, a read that starts at or past the end may fail with this
            // code instead of succeeding with 0 bytes. Both endings are treated alike.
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

// Returns only when all bytes have been accepted, or throws. After a failure part of the data may
// already be in the file, and the journal has no step for it.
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
    // One step covers the whole call, however many pieces it took, and holds its own copy of the
    // bytes because the caller's buffer may be gone when the step is read.
    if (journal::recording()) {
        journal::record({.kind = journal::StepKind::Write,
                         .path = path_,
                         .file = serial_,
                         .offset = offset,
                         .bytes = std::string(source, count)});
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

// Sets the length through the handle, without moving a file pointer, so a file can be cut or
// extended. The journal step carries the new length in its offset field.
void File::resize(std::uint64_t length) {
    fault::check(path_, FileAction::Resize);
    FILE_END_OF_FILE_INFO info{};
    info.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
    if (!::SetFileInformationByHandle(win(handle_), FileEndOfFileInfo, &info, sizeof info)) {
        fail(path_, FileAction::Resize, ::GetLastError());
    }
    if (journal::recording()) {
        journal::record({.kind = journal::StepKind::Resize, .path = path_, .file = serial_, .offset = length});
    }
}

// The step is recorded after FlushFileBuffers succeeds, so a Flush in the journal stands for a
// flush that the system reported as done.
void File::flush() {
    fault::check(path_, FileAction::Flush);
    if (!::FlushFileBuffers(win(handle_))) {
        fail(path_, FileAction::Flush, ::GetLastError());
    }
    if (journal::recording()) {
        journal::record({.kind = journal::StepKind::Flush, .path = path_, .file = serial_});
    }
}

// Windows keeps a file's access rights in its security descriptor, which a new file inherits from its folder just
// as the file it replaces did; the attributes that matter here (read-only) make the replacing rename fail instead.
void File::take_permissions_of(const Folder&, std::string_view relative) {
    // No rights or attributes are read or changed, and the folder is not used.
    fault::check(relative, FileAction::Lookup);
}

// Folders, hidden and system files count as absent. Links are not excluded, and it is the link's
// own attributes that are tested, so a link to a missing file can still count as present.
bool is_present(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    const DWORD attributes = ::GetFileAttributesW(folder.native(relative).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = ::GetLastError();
        // A name Windows cannot accept, such as one with a question mark, cannot belong to a file,
        // so the answer is false. exists_any and entry_kind throw for it.
        if (missing(code) || code == ERROR_INVALID_NAME) {
            return false;
        }
        fail(relative, FileAction::Lookup, code);
    }
    constexpr DWORD excluded = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return (attributes & excluded) == 0;
}

namespace {

// Visits the entries of a folder with their attributes; only names of plain ASCII can be names the program
// looks for, so the others are left out.
template <class Visit>
void each_entry(const Folder& folder, std::string_view relative_folder, std::string_view shown, Visit&& visit) {
    constexpr FileAction action = FileAction::Lookup;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder.native(relative_folder) / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        // A missing folder is treated as an empty one: visit is not called and nothing is thrown.
        if (missing(code)) {
            return;
        }
        fail(shown, action, code);
    }
    do {
        std::string name;
        bool ascii = true;
        for (const wchar_t* c = found.cFileName; *c; ++c) {
            // The cast below keeps only the low byte of a wide character, so the name is usable
            // only if each character was under 128. One é (233) clears the flag and the entry is
            // skipped.
            ascii = ascii && *c < 128;
            name += static_cast<char>(*c);
        }
        if (ascii && name != "." && name != "..") {
            visit(name, found.dwFileAttributes);
        }
    } while (::FindNextFileW(search, &found));
    // FindNextFileW returns zero both at the end and on a failure, and only the code tells them
    // apart. It must be read before FindClose, which may overwrite it.
    const DWORD code = ::GetLastError();
    ::FindClose(search);
    if (code != ERROR_NO_MORE_FILES) {
        fail(shown, action, code);
    }
}

// The same mask as in is_present. The two must stay equal, or a file could be listed by
// present_files and yet be denied by is_present.
constexpr DWORD kNotPresent = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

} // namespace

// Unlike list_entries this does not check the way for links, and it leaves out whatever is_present
// would call absent.
std::vector<std::string> present_files(const Folder& folder, std::string_view relative_folder) {
    fault::check(relative_folder, FileAction::Lookup);
    std::vector<std::string> names;
    each_entry(folder, relative_folder, relative_folder, [&](const std::string& name, DWORD attributes) {
        if ((attributes & kNotPresent) == 0) {
            names.push_back(listing_form(name));
        }
    });
    return names;
}

// Lists entries of each kind, hidden ones included, with a flag that says whether is_present would
// accept them. A missing folder gives an empty list, while a link on the way is still an error.
std::vector<Entry> list_entries(const Folder& folder, std::string_view relative_folder) {
    const std::string shown = detail::folder_shown(folder.root(), relative_folder);
    fault::check(shown, FileAction::Lookup);
    std::vector<Entry> entries;
    try {
        check_folder(folder, relative_folder, FileAction::Lookup);
    } catch (const FileError& error) {
        const auto code = static_cast<DWORD>(error.code());
        // Obstacle::None separates plain system errors from refusals. A refused link has to reach
        // the caller and must not pass for an empty folder.
        if (error.obstacle() == Obstacle::None && (missing(code) || code == ERROR_DIRECTORY)) {
            return entries; // no folder of that name: nothing in it
        }
        throw;
    }
    each_entry(folder, relative_folder, shown, [&](const std::string& name, DWORD attributes) {
        Entry entry{listing_form(name), EntryKind::File, (attributes & kNotPresent) == 0};
        // The link test comes first because a junction carries both the reparse and the directory
        // bit. It is listed as Link, and its directory bit still makes the presence flag false.
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            entry.kind = EntryKind::Link;
        } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            entry.kind = EntryKind::Folder;
        } else if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) {
            entry.kind = EntryKind::Other;
        }
        entries.push_back(std::move(entry));
    });
    return entries;
}

// Tells what has the name without following a link at the end. No value means that the name, or a
// folder leading to it, does not exist; a link among those folders throws.
std::optional<EntryKind> entry_kind(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    try {
        check_parents(folder, relative, FileAction::Lookup);
    } catch (const FileError& error) {
        const auto code = static_cast<DWORD>(error.code());
        if (error.obstacle() == Obstacle::None && (missing(code) || code == ERROR_DIRECTORY)) {
            return std::nullopt; // no folder to hold it, so nothing of that name
        }
        throw;
    }
    const DWORD attributes = ::GetFileAttributesW(folder.native(relative).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = ::GetLastError();
        if (missing(code)) {
            return std::nullopt;
        }
        fail(relative, FileAction::Lookup, code);
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return EntryKind::Link;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return EntryKind::Folder;
    }
    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? EntryKind::Other : EntryKind::File;
}

bool names_ignore_case() {
    return true;
}

// True for whatever has the name, be it a folder, a hidden file or a link, so it can be true where
// is_present is false.
bool exists_any(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    const DWORD attributes = ::GetFileAttributesW(folder.native(relative).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = ::GetLastError();
        if (missing(code)) {
            return false;
        }
        fail(relative, FileAction::Lookup, code);
    }
    return true;
}

// Makes only the last folder of the path; those above must exist. A name already taken is an
// error, even if it is a folder.
void make_folder(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::MakeFolder);
    check_parents(folder, relative, FileAction::MakeFolder);
    if (!::CreateDirectoryW(folder.native(relative).c_str(), nullptr)) {
        fail(relative, FileAction::MakeFolder, ::GetLastError());
    }
    record_name(journal::StepKind::MakeFolder, folder, relative);
}

void remove_folder(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Remove);
    check_parents(folder, relative, FileAction::Remove);
    // RemoveDirectoryW takes only an empty folder, so one that still holds something fails here
    // and stays as it was.
    if (!::RemoveDirectoryW(folder.native(relative).c_str())) {
        fail(relative, FileAction::Remove, ::GetLastError());
    }
    record_name(journal::StepKind::RemoveFolder, folder, relative);
}

void remove_file(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Remove);
    check_parents(folder, relative, FileAction::Remove);
    // Only the parents were checked. If the last name is a symbolic link, DeleteFileW removes the
    // link and leaves its target alone.
    if (!::DeleteFileW(folder.native(relative).c_str())) {
        fail(relative, FileAction::Remove, ::GetLastError());
    }
    record_name(journal::StepKind::Remove, folder, relative);
}

// Replaces an existing target. Both ways are checked since either could lead through a link, and a
// failure of the move itself is reported under the new name. Copying is not allowed by the flags,
// so a move to another volume fails.
void rename_file(const Folder& folder, std::string_view from, std::string_view to) {
    fault::check(to, FileAction::Rename);
    check_parents(folder, from, FileAction::Rename);
    check_parents(folder, to, FileAction::Rename);
    if (!::MoveFileExW(folder.native(from).c_str(), folder.native(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fail(to, FileAction::Rename, ::GetLastError());
    }
    record_name(journal::StepKind::Rename, folder, from, to);
}

bool rename_if_free(const Folder& folder, std::string_view from, std::string_view to) {
    fault::check(to, FileAction::Rename);
    check_parents(folder, from, FileAction::Rename);
    check_parents(folder, to, FileAction::Rename);
    // Without MOVEFILE_REPLACE_EXISTING the system tests for the target and renames in a single
    // call, so no separate look is needed beforehand. False means the target was there, the source
    // keeps its name and no step is recorded.
    if (!::MoveFileExW(folder.native(from).c_str(), folder.native(to).c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) {
            return false;
        }
        fail(to, FileAction::Rename, code);
    }
    record_name(journal::StepKind::Rename, folder, from, to);
    return true;
}

// A File from create_temporary does not share deletion, and Windows refuses to rename a file while
// such a handle is open. It has to be closed before rename_file or rename_if_free.
bool renames_need_closed_files() {
    return true;
}

// True only if this call deleted the file. False covers a missing name, a folder, a link and a
// file that is still in use.
bool remove_if_abandoned(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Remove);
    check_parents(folder, relative, FileAction::Remove);
    const DWORD attributes = ::GetFileAttributesW(folder.native(relative).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        return false;
    }
    // A writer's temporary file is open without FILE_SHARE_DELETE: the system refuses to delete it.
    if (!::DeleteFileW(folder.native(relative).c_str())) {
        const DWORD code = ::GetLastError();
        // Access denied is also what a read-only file gives, so that is left in place without an
        // error. The missing codes cover another process deleting the file between the look and
        // this call.
        if (code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED || missing(code)) {
            return false;
        }
        fail(relative, FileAction::Remove, code);
    }
    record_name(journal::StepKind::Remove, folder, relative);
    return true;
}

void sync_folder(const Folder& folder, std::string_view relative_folder) {
    const std::string shown = detail::folder_shown(folder.root(), relative_folder);
    fault::check(shown, FileAction::SyncFolder);
    check_folder(folder, relative_folder, FileAction::SyncFolder);
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder at all, and
    // FlushFileBuffers needs a handle with write access.
    const HANDLE h = ::CreateFileW(folder.native(relative_folder).c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        // Only a folder that has vanished since check_folder is an error. Other refusals to open
        // it fall through, and the step below is recorded even though nothing was flushed.
        if (missing(code)) {
            fail(shown, FileAction::SyncFolder, code);
        }
    } else {
        ::FlushFileBuffers(h); // see the opening comment: a refusal here leaves nothing else to do
        ::CloseHandle(h);
    }
    record_name(journal::StepKind::SyncFolder, folder, detail::joined(detail::components(relative_folder), 64));
}

} // namespace records

#endif
