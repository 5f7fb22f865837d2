// POSIX side of the file layer. A call that changes something opens the folders on the way from the root with
// openat and O_NOFOLLOW, one at a time, and acts on the last name relative to the last folder, so that no link on
// the way (O_NOFOLLOW alone covers only the last name) and no link swapped in between two calls leads outside.
#ifndef _WIN32

#include "records/file_system.h"

#include "records/file_system_detail.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace records {
namespace {

// Takes the code as an argument instead of reading errno itself, so that a caller can save it
// before a clean-up call overwrites it.
[[noreturn]] void fail(std::string_view path, FileAction action, int code) {
    throw FileError(std::string(path), action, code, std::system_category().message(code));
}

int descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// A descriptor closed on every path.
class Descriptor {
public:
    // A value of -1 means that nothing is held. Moving sets the source to -1, so that one
    // descriptor is closed by one owner; a second close could hit an unrelated file that was given
    // the same number since.
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    int get() const { return fd_; }
    // Gives the descriptor up without closing it, for a caller that has handed it to another
    // owner, as list_entries does with its directory stream.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    void close() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int fd_;
};

// The folder that holds an entry, reached without following links, and the entry's own name in it ("" when the
// path names the root itself).
struct Place {
    // The name means something only relative to this descriptor, so the Place has to live until
    // the last call that uses the name.
    Descriptor folder;
    std::string name;
};

Descriptor open_root(const Folder& folder, std::string_view relative, FileAction action) {
    const std::filesystem::path& root = folder.root();
    // No O_NOFOLLOW here, unlike for the folders below: the root itself may be a link. An empty
    // root is the current folder.
    const int fd = ::open(root.empty() ? "." : root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        fail(relative, action, errno);
    }
    return Descriptor(fd);
}

// An entry that is there but cannot be entered or opened as asked: a link, or something other than expected.
[[noreturn]] void refuse_or_fail(int at, const std::string& name, const std::string& shown, std::string_view relative,
                                 FileAction action, int code) {
    // The error code alone does not tell a link from an ordinary file in a folder's place, so the
    // entry itself is looked at. If it is no link, the code of the original failure is what gets
    // reported.
    struct stat info {};
    if (::fstatat(at, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) {
        throw FileError::refused(shown, action, Obstacle::Link);
    }
    fail(relative, action, code);
}

// Opens the first count folders of parts one after another; a missing one fails with ENOENT like any other error.
Descriptor enter(Descriptor at, const std::vector<std::string>& parts, std::size_t count, std::string_view relative,
                 FileAction action) {
    // Each openat is given a single name, relative to the folder opened just before it, so
    // O_NOFOLLOW covers every folder of the path in turn. With a count of 0 the starting folder
    // comes back unchanged.
    for (std::size_t i = 0; i < count; ++i) {
        const int fd = ::openat(at.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int code = errno;
            if (code == ELOOP || code == ENOTDIR) {
                // The refusal names the path down to the link, not the whole one: for "a\b\c.txt"
                // with "b" a link, i is 1 and the member is told of "a\b".
                refuse_or_fail(at.get(), parts[i], detail::joined(parts, i + 1), relative, action, code);
            }
            fail(relative, action, code);
        }
        // The assignment closes the parent, which is no longer needed once its child is open; at
        // most two folders are open here at a time.
        at = Descriptor(fd);
    }
    return at;
}

Place place_of(const Folder& folder, std::string_view relative, FileAction action) {
    const auto parts = detail::components(relative);
    Place place{open_root(folder, relative, action), {}};
    // Without this return, parts.size() - 1 would wrap around to a huge count for a path that
    // names the root.
    if (parts.empty()) {
        return place;
    }
    // Enters all but the last name: for "a\b\c.txt" two folders are entered and the name is
    // "c.txt"; for "c.txt" none is, and the root's own descriptor stays in place.
    place.folder = enter(std::move(place.folder), parts, parts.size() - 1, relative, action);
    place.name = parts.back();
    return place;
}

// Unlike place_of, this enters the last name too, for callers that work on a folder's contents.
// Errors are given the shown form, so that a failure on the working folder itself names its full
// path and not "".
Descriptor folder_itself(const Folder& folder, std::string_view relative, FileAction action) {
    const auto parts = detail::components(relative);
    const std::string shown = detail::folder_shown(folder.root(), relative);
    return enter(open_root(folder, shown, action), parts, parts.size(), shown, action);
}

// Asking recording() first spares the copies of root and path when no test is listening. The
// callers come here after the system has made the change, so a failed call leaves no step.
void record_open(const Folder& folder, const std::string& path, std::uint64_t serial) {
    if (journal::recording()) {
        journal::record({.kind = journal::StepKind::Open, .root = folder.root(), .path = path, .file = serial});
    }
}

void record_name(journal::StepKind kind, const Folder& folder, std::string_view path, std::string_view to = {}) {
    if (journal::recording()) {
        journal::record({.kind = kind, .root = folder.root(), .path = std::string(path), .to = std::string(to)});
    }
}

// Opens an ordinary file for writing at a place reached without links; anything else there is refused unopened,
// so that not even the opening of a device or a pipe happens.
int open_for_writing(const Place& place, std::string_view relative, FileAction action, int flags) {
    struct stat info {};
    // A lookup that fails is not an error yet: a missing file may be about to be created, and
    // openat below reports whatever is really wrong.
    if (::fstatat(place.folder.get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode)) {
            throw FileError::refused(std::string(relative), action, Obstacle::Link);
        }
        if (!S_ISREG(info.st_mode)) {
            // Under O_EXCL a folder or a device of that name is reported as EEXIST, the same
            // answer an ordinary file gets from openat, since the caller asked for a name that is
            // free. A link is refused in either case.
            if ((flags & O_EXCL) != 0) {
                fail(relative, action, EEXIST);
            }
            throw FileError::refused(std::string(relative), action, Obstacle::NotAFile);
        }
    }
    // The entry can change between the lookup and this call, so the flags guard again: O_NOFOLLOW
    // stops at a link, and O_NONBLOCK keeps a pipe from making the open wait. The mode 0666 is cut
    // down by the process's umask and counts only when a file is created.
    const int fd = ::openat(place.folder.get(), place.name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int code = errno;
        if (code == ELOOP) {
            throw FileError::refused(std::string(relative), action, Obstacle::Link);
        }
        if (code == EISDIR) {
            throw FileError::refused(std::string(relative), action, Obstacle::NotAFile);
        }
        fail(relative, action, code);
    }
    // Looks at what was really opened, through the descriptor, which no later change of the name
    // can redirect.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw FileError::refused(std::string(relative), action, Obstacle::NotAFile);
    }
    return fd;
}

} // namespace

// Takes over the handle, which the destructor closes. Each opening gets its own serial, so the
// journal can tell two openings of one path apart.
File::File(std::string path, std::intptr_t handle)
    : path_(std::move(path)), handle_(handle), serial_(detail::next_serial()) {}

File File::open(const Folder& folder, std::string_view relative, OpenMode mode) {
    const FileAction action = mode == OpenMode::CreateNew ? FileAction::Create : FileAction::Open;
    // The check comes before any system call, so an injected failure leaves the disk as it was.
    // The other calls of this layer keep the same order.
    fault::check(relative, action);
    if (mode == OpenMode::ReadOnly) {
        // Reading follows links: a level file may be a link the member made.
        const int fd = ::open(folder.native(relative).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            fail(relative, action, errno);
        }
        struct stat info {};
        // The kind is asked of the open descriptor. O_NONBLOCK above lets the opening of a pipe
        // return at once, so that it can be refused here instead of waiting for a writer.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            throw FileError::refused(std::string(relative), action, Obstacle::NotAFile);
        }
        return File(std::string(relative), fd);
    }
    // ReadWrite adds no flag, so a missing file fails with ENOENT. O_EXCL beside O_CREAT makes the
    // test for an existing name and the creation one step, which two processes cannot both win.
    int flags = O_RDWR;
    if (mode == OpenMode::ReadWriteCreate) {
        flags |= O_CREAT;
    } else if (mode == OpenMode::CreateNew) {
        flags |= O_CREAT | O_EXCL;
    }
    const Place place = place_of(folder, relative, action);
    // The descriptor goes into a File before the journal is written, so an exception from there
    // still closes it.
    File file(std::string(relative), open_for_writing(place, relative, action, flags));
    record_open(folder, file.path_, file.serial_);
    return file;
}

File File::create_temporary(const Folder& folder, std::string_view relative_folder, std::string_view suffix) {
    // Splitting and joining brings the folder into one form: "backups/" becomes "backups", and the
    // file's path then reads "backups\~ladderwise-...". An empty folder gives a bare name.
    const std::string prefix = detail::joined(detail::components(relative_folder), 64);
    const auto path_of = [&](const std::string& name) { return prefix.empty() ? name : prefix + "\\" + name; };
    std::string path = path_of(detail::unpredictable_name(suffix));
    // Counted once, however many names have to be drawn below, so the call numbers used by tests
    // do not depend on chance.
    fault::check(path, FileAction::Create);
    const Descriptor at = folder_itself(folder, relative_folder, FileAction::Create);
    // A name already taken, by chance or planted, is never opened: another is drawn.
    for (int attempt = 0;; ++attempt) {
        // Cuts off the folder and one separator, since openat wants the name alone: with the
        // prefix "backups", 7 characters long, the name starts at 8.
        const std::string name = path.substr(prefix.empty() ? 0 : prefix.size() + 1);
        const int fd = ::openat(at.get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Only another flock on the same file can meet this one, and nothing else takes one on a fresh name.
            ::flock(fd, LOCK_EX | LOCK_NB);
            File file(path, fd);
            record_open(folder, file.path_, file.serial_);
            return file;
        }
        // Only a taken name is worth another draw; other errors end the call at once. Attempts run
        // from 0 to 16, so the seventeenth taken name fails with EEXIST.
        if (errno != EEXIST || attempt == 16) {
            fail(path, FileAction::Create, errno);
        }
        path = path_of(detail::unpredictable_name(suffix));
    }
}

// The serial moves along, so later writes are still journaled as the same open file. The source
// keeps no handle, and its destructor closes nothing.
File::File(File&& other) noexcept : path_(std::move(other.path_)), handle_(other.handle_), serial_(other.serial_) {
    other.handle_ = -1;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The file held until now is closed first, which also gives up any flock taken through it.
        if (handle_ >= 0) {
            ::close(descriptor(handle_));
        }
        path_ = std::move(other.path_);
        handle_ = other.handle_;
        serial_ = other.serial_;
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
    // One pread may return less than was asked, so it is repeated until count is reached or the
    // file ends. Asking 10 bytes at offset 95 of a 100-byte file gets 5, then 0 at offset 100, and
    // returns 5. An interrupted call (EINTR) has read nothing and is simply repeated.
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
        // A pwrite may take only part of the bytes; the next one goes on from offset + done. The
        // file's own position is neither used nor moved.
        const ssize_t n = ::pwrite(descriptor(handle_), source + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(path_, FileAction::Write, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (journal::recording()) {
        // One step covers the whole range, however many pwrite calls it took. It carries no root;
        // the serial leads back to the Open step, which has it.
        journal::record({.kind = journal::StepKind::Write,
                         .path = path_,
                         .file = serial_,
                         .offset = offset,
                         .bytes = std::string(source, count)});
    }
}

std::uint64_t File::size() const {
    // Counted and reported as a read, so a failure here tells the member that the file cannot be
    // read.
    fault::check(path_, FileAction::Read);
    struct stat info {};
    if (::fstat(descriptor(handle_), &info) != 0) {
        fail(path_, FileAction::Read, errno);
    }
    return static_cast<std::uint64_t>(info.st_size);
}

void File::resize(std::uint64_t length) {
    fault::check(path_, FileAction::Resize);
    // A shorter length cuts the end off; a longer one fills the gap with zero bytes. The journal
    // carries the new length in offset.
    if (::ftruncate(descriptor(handle_), static_cast<off_t>(length)) != 0) {
        fail(path_, FileAction::Resize, errno);
    }
    if (journal::recording()) {
        journal::record({.kind = journal::StepKind::Resize, .path = path_, .file = serial_, .offset = length});
    }
}

void File::flush() {
    fault::check(path_, FileAction::Flush);
#ifdef __APPLE__
    const int rc = ::fsync(descriptor(handle_));
#else
    // fdatasync writes the data and the length needed to read it back, but may leave out details
    // such as the modification time.
    const int rc = ::fdatasync(descriptor(handle_));
#endif
    // A file system that cannot sync (EINVAL) has nothing to sync.
    if (rc != 0 && errno != EINVAL && errno != EROFS) {
        fail(path_, FileAction::Flush, errno);
    }
    if (journal::recording()) {
        journal::record({.kind = journal::StepKind::Flush, .path = path_, .file = serial_});
    }
}

void File::take_permissions_of(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    const Place place = place_of(folder, relative, FileAction::Lookup);
    struct stat info {};
    if (::fstatat(place.folder.get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        // There is no old file whose bits could be taken, so this one keeps the mode it was
        // created with. A missing folder on the way is a failure all the same, thrown by place_of.
        if (errno == ENOENT) {
            return;
        }
        fail(relative, FileAction::Lookup, errno);
    }
    // The mask drops the set-id and sticky bits: 04755 & 0777 leaves 0755. An entry that is not an
    // ordinary file changes nothing.
    if (S_ISREG(info.st_mode) && ::fchmod(descriptor(handle_), info.st_mode & 0777) != 0) {
        fail(path_, FileAction::Write, errno);
    }
}

bool is_present(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    struct stat info {};
    // stat follows links, so a link to an ordinary file counts as present and one that leads
    // nowhere gives ENOENT, which is false. A name too long for the file system cannot exist
    // there, so that is false as well.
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
            // A link that leads nowhere fails the stat and is left out, without failing the
            // listing.
            present = ::stat(folder.native(prefix + name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
        }
        if (present) {
            names.push_back(listing_form(name));
        }
    }
    // Saved before closedir, which may set errno itself. Zero means that the listing reached its
    // end; anything else means it broke off, and a partial list is not returned.
    const int error = errno;
    ::closedir(dir);
    if (error != 0) {
        fail(relative_folder, FileAction::Lookup, error);
    }
    return names;
}

std::vector<Entry> list_entries(const Folder& folder, std::string_view relative_folder) {
    fault::check(detail::folder_shown(folder.root(), relative_folder), FileAction::Lookup);
    std::vector<Entry> entries;
    Descriptor at;
    try {
        at = folder_itself(folder, relative_folder, FileAction::Lookup);
    } catch (const FileError& error) {
        // A refusal has to get past this test: a link in the folder's place is thrown on, and only
        // a folder that is not there becomes an empty list.
        if (error.obstacle() == Obstacle::None && (error.code() == ENOENT || error.code() == ENOTDIR)) {
            return entries; // no folder of that name: nothing in it
        }
        throw;
    }
    const std::string shown = detail::folder_shown(folder.root(), relative_folder);
    DIR* dir = ::fdopendir(at.get());
    if (!dir) {
        fail(shown, FileAction::Lookup, errno);
    }
    // Released only after fdopendir has succeeded. Before that the Descriptor still closes it on
    // failure; afterwards closedir does, and keeping it here too would close it twice.
    const int fd = at.release(); // the listing owns it now
    errno = 0;
    while (const dirent* found = ::readdir(dir)) {
        const std::string name = found->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        Entry entry{listing_form(name), EntryKind::Other, false};
        unsigned char type = found->d_type;
        // Some file systems do not give the kind in the listing, so the entry is looked up. If
        // that fails as well, it is listed as Other and not present.
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
                type = S_ISREG(info.st_mode)   ? DT_REG
                       : S_ISDIR(info.st_mode) ? DT_DIR
                       : S_ISLNK(info.st_mode) ? DT_LNK
                                               : DT_UNKNOWN;
            }
        }
        if (type == DT_REG) {
            entry.kind = EntryKind::File;
            entry.present = true;
        } else if (type == DT_DIR) {
            entry.kind = EntryKind::Folder;
        } else if (type == DT_LNK) {
            entry.kind = EntryKind::Link;
            struct stat info {};
            // With flags of 0 fstatat follows the link, so present tells of what it points to
            // while kind still says Link.
            entry.present = ::fstatat(fd, name.c_str(), &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        entries.push_back(std::move(entry));
        // The lookups above may have set errno, and the loop's end is told from a failure by errno
        // alone.
        errno = 0;
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0) {
        fail(shown, FileAction::Lookup, error);
    }
    return entries;
}

std::optional<EntryKind> entry_kind(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    // An optional, because a Place opened inside the try block has to stay open for the lookup
    // after it.
    std::optional<Place> found;
    try {
        found.emplace(place_of(folder, relative, FileAction::Lookup));
    } catch (const FileError& error) {
        if (error.obstacle() == Obstacle::None && (error.code() == ENOENT || error.code() == ENOTDIR)) {
            return std::nullopt; // no folder to hold it, so nothing of that name
        }
        throw;
    }
    const Place& place = *found;
    struct stat info {};
    // An empty name means the root, which fstatat can look up only as ".". The answer for it is
    // Folder.
    if (::fstatat(place.folder.get(), place.name.empty() ? "." : place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        fail(relative, FileAction::Lookup, errno);
    }
    return S_ISREG(info.st_mode)   ? EntryKind::File
           : S_ISDIR(info.st_mode) ? EntryKind::Folder
           : S_ISLNK(info.st_mode) ? EntryKind::Link
                                   : EntryKind::Other;
}

bool names_ignore_case() {
    // Listing forms are therefore the names as they are: "A.txt" and "a.txt" are two files here.
    return false;
}

bool exists_any(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Lookup);
    struct stat info {};
    // lstat looks at the last entry itself, so a link that leads nowhere exists here although
    // is_present says false for it.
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
    const Place place = place_of(folder, relative, FileAction::MakeFolder);
    // Makes the last folder alone: a missing parent fails with ENOENT in place_of, and a name
    // already taken fails with EEXIST.
    if (::mkdirat(place.folder.get(), place.name.c_str(), 0777) != 0) {
        fail(relative, FileAction::MakeFolder, errno);
    }
    record_name(journal::StepKind::MakeFolder, folder, relative);
}

void remove_folder(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Remove);
    const Place place = place_of(folder, relative, FileAction::Remove);
    // AT_REMOVEDIR takes away an empty folder only; one that still holds entries is an error and
    // stays whole.
    if (::unlinkat(place.folder.get(), place.name.c_str(), AT_REMOVEDIR) != 0) {
        fail(relative, FileAction::Remove, errno);
    }
    record_name(journal::StepKind::RemoveFolder, folder, relative);
}

void remove_file(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Remove);
    const Place place = place_of(folder, relative, FileAction::Remove);
    // With flags of 0 a folder is not removed but reported as a failure; remove_folder is the call
    // for those.
    if (::unlinkat(place.folder.get(), place.name.c_str(), 0) != 0) {
        fail(relative, FileAction::Remove, errno);
    }
    record_name(journal::StepKind::Remove, folder, relative);
}

void rename_file(const Folder& folder, std::string_view from, std::string_view to) {
    fault::check(to, FileAction::Rename);
    // Both folders are opened before anything changes, so a wrong path on either side fails with
    // the old name still in place. Failures of the rename itself are told of the new name.
    const Place source = place_of(folder, from, FileAction::Rename);
    const Place target = place_of(folder, to, FileAction::Rename);
    if (::renameat(source.folder.get(), source.name.c_str(), target.folder.get(), target.name.c_str()) != 0) {
        fail(to, FileAction::Rename, errno);
    }
    record_name(journal::StepKind::Rename, folder, from, to);
}

bool rename_if_free(const Folder& folder, std::string_view from, std::string_view to) {
    fault::check(to, FileAction::Rename);
    const Place source = place_of(folder, from, FileAction::Rename);
    const Place target = place_of(folder, to, FileAction::Rename);
    // RENAME_NOREPLACE joins the test for a free name and the rename in one step. A lookup
    // followed by a plain rename would leave a gap in which a new file of that name could be
    // overwritten.
    if (::renameat2(source.folder.get(), source.name.c_str(), target.folder.get(), target.name.c_str(),
                    RENAME_NOREPLACE) != 0) {
        const int code = errno;
        if (code == EEXIST) {
            return false;
        }
        // EINVAL and ENOSYS can mean that the file system or the kernel does not know the flag,
        // and lead on to the second way; any other code is a real failure.
        if (code != EINVAL && code != ENOSYS) {
            fail(to, FileAction::Rename, code);
        }
        // A file system without the flag (some network and FUSE ones): a second name, which never replaces
        // anything, then the first one removed.
        if (::linkat(source.folder.get(), source.name.c_str(), target.folder.get(), target.name.c_str(), 0) != 0) {
            if (errno == EEXIST) {
                return false;
            }
            fail(to, FileAction::Rename, errno);
        }
        if (::unlinkat(source.folder.get(), source.name.c_str(), 0) != 0) {
            // The code is saved before the undoing call can change errno. Taking the new name away
            // again leaves the file under its old name, as a failed rename should.
            const int unlinked = errno;
            ::unlinkat(target.folder.get(), target.name.c_str(), 0);
            fail(to, FileAction::Rename, unlinked);
        }
    }
    // Both ways are journaled as one Rename, since their result is the same.
    record_name(journal::StepKind::Rename, folder, from, to);
    return true;
}

bool renames_need_closed_files() {
    // An open descriptor follows the file and not its name, so a writer can keep its flock on a
    // temporary file right through the rename.
    return false;
}

bool remove_if_abandoned(const Folder& folder, std::string_view relative) {
    fault::check(relative, FileAction::Remove);
    const Place place = place_of(folder, relative, FileAction::Remove);
    const Descriptor file(
        ::openat(place.folder.get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    // A missing file, a link and anything not ordinary all end here as false; none of them is a
    // temporary file to be removed.
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    // The system drops a flock when its holder's last descriptor closes, which a kill brings about
    // too. LOCK_NB makes a held lock answer at once instead of waiting for the writer to finish.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        return false; // a writer holds it, or the file system takes no such lock: then it is not known to be dead
    }
    if (::unlinkat(place.folder.get(), place.name.c_str(), 0) != 0) {
        // Another process removed it first; false tells the caller that this call changed nothing.
        if (errno == ENOENT) {
            return false;
        }
        fail(relative, FileAction::Remove, errno);
    }
    record_name(journal::StepKind::Remove, folder, relative);
    return true;
}

void sync_folder(const Folder& folder, std::string_view relative_folder) {
    const std::string shown = detail::folder_shown(folder.root(), relative_folder);
    fault::check(shown, FileAction::SyncFolder);
    const Descriptor at = folder_itself(folder, relative_folder, FileAction::SyncFolder);
    // An fsync of the folder's descriptor writes its entries, which an fsync of a file in it need
    // not do. EINVAL and EROFS pass, as in File::flush.
    if (::fsync(at.get()) != 0 && errno != EINVAL && errno != EROFS) {
        fail(shown, FileAction::SyncFolder, errno);
    }
    // The journal gets the relative path in one form, with "" for the root, while errors above use
    // the full path shown to the member.
    record_name(journal::StepKind::SyncFolder, folder, detail::joined(detail::components(relative_folder), 64));
}

} // namespace records

#endif
