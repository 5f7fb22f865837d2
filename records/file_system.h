// The one layer through which the core touches the file system. Paths are given in the program's own form,
// relative to the working folder and with "\" between folders; they become native paths only here.
//
// Writing never leaves the folder: every call that changes something (opening a file for writing, creating,
// renaming, removing, making a folder, syncing one) reaches its entry folder by folder without following a link,
// and refuses a link or an entry that is not an ordinary file with an error naming that entry. Reading follows
// links as usual. The folder itself (the root) may be a link: the member chose it.
//
// Tests can make any single call of this layer fail or end the process (see fault below), and can record what
// reached the disk (see journal below).
#pragma once

#include "messages/message.h"
#include "messages/outcome.h"
#include "records/folder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace records {

enum class FileAction { Create, Open, Read, Write, Flush, Resize, Rename, Remove, MakeFolder, Lookup, SyncFolder };

// Why the layer itself refused a write before the system was asked.
enum class Obstacle {
    None,     // the system refused
    Link,     // the entry is a link (to anything, or to nothing)
    NotAFile, // the entry is a folder, a device, a pipe: not an ordinary file
};

// A failed file-system call: which file (in the program's own form), what was being done, and the system's reason.
class FileError : public std::runtime_error {
public:
    FileError(std::string path, FileAction action, int code, std::string reason);
    // A refusal of the layer's own: path names the entry in the way.
    static FileError refused(std::string path, FileAction action, Obstacle obstacle);
    const std::string& path() const { return path_; }
    FileAction action() const { return action_; }
    int code() const { return code_; }
    const std::string& reason() const { return reason_; }
    Obstacle obstacle() const { return obstacle_; }
    // What the member is told: what failed, on which file, and the system's reason; or which entry is in the way.
    messages::Message message() const;
    // The same failure told of another file: the file an operation was making when a step of its own failed.
    FileError told_as(std::string path) const;

private:
    std::string path_;
    FileAction action_;
    int code_;
    std::string reason_;
    Obstacle obstacle_ = Obstacle::None;
};

// What an operation ends with when a call failed: Failed when the system refused, Refused when an entry is in the
// way (a link, a device, a folder: the member can move it). Either way the call itself changed nothing; what the
// operation did before it is the operation's to tell, and a report's failure field holds either
// (Outcome::went_wrong).
messages::Outcome outcome_of(const FileError& error);

enum class OpenMode {
    ReadOnly,
    ReadWrite,       // the file must exist
    ReadWriteCreate, // a missing file is created empty
    CreateNew,       // the file must not exist yet
};

// An open file, closed when the value goes out of scope on every path. Only ordinary files open; the writing modes
// refuse links on the way (see above).
class File {
public:
    static File open(const Folder& folder, std::string_view relative, OpenMode mode);
    // A new file under an unpredictable name "~ladderwise-<16 hex digits><suffix>" in the folder (the working
    // folder itself for ""), created exclusively, so that nothing planted under a guessed name is ever written.
    // It is held while it stays open: remove_if_abandoned leaves it alone (POSIX: an exclusive flock; Windows:
    // it is opened without letting others delete it).
    static File create_temporary(const Folder& folder, std::string_view relative_folder, std::string_view suffix);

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
    // The file's bytes and length on the disk (not the name: see sync_folder).
    void flush();
    // Gives this file the read, write and execute bits of another ordinary file, never its set-id or sticky bits
    // (POSIX; Windows keeps none).
    void take_permissions_of(const Folder& folder, std::string_view relative);
    const std::string& path() const { return path_; }

private:
    File(std::string path, std::intptr_t handle);
    std::string path_;
    std::intptr_t handle_ = -1;
    std::uint64_t serial_ = 0; // names the file in the journal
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

enum class EntryKind { File, Folder, Link, Other };

// An entry as a listing shows it, links not followed.
struct Entry {
    std::string name; // in its listing_form
    EntryKind kind = EntryKind::Other;
    bool present = false; // in the sense of is_present (a link to an ordinary file is present)
};
// Every entry directly in a folder, from one listing. A missing folder (or a file in its place) lists nothing; a
// folder reached through a
// link is refused like a write (Obstacle::Link), so that nothing outside the working folder is listed as its own.
std::vector<Entry> list_entries(const Folder& folder, std::string_view relative_folder);
// The kind of the entry itself (a link is a link), or nothing when there is none of that name.
std::optional<EntryKind> entry_kind(const Folder& folder, std::string_view relative);

// Anything of that name: a folder or a file of any kind.
bool exists_any(const Folder& folder, std::string_view relative);
void make_folder(const Folder& folder, std::string_view relative);
void remove_folder(const Folder& folder, std::string_view relative);
// Removes the entry itself (a link, never what it points to).
void remove_file(const Folder& folder, std::string_view relative);
// One rename, which replaces the target when it exists; both names in the same folder or not.
void rename_file(const Folder& folder, std::string_view from, std::string_view to);
// A name "~ladderwise-<16 hex digits><suffix>" drawn from the system's random source, for an entry to be renamed
// to (create_temporary makes a file under such a name at once).
std::string unpredictable_own_name(std::string_view suffix);
// One rename that never replaces anything: false, with nothing changed, when an entry of the target's name exists.
bool rename_if_free(const Folder& folder, std::string_view from, std::string_view to);
// Whether a file must be closed before it is renamed (Windows) or may stay open, and held, until it is (POSIX).
bool renames_need_closed_files();
// Removes a temporary file of the program's own that no running writer holds any more (one a killed run left);
// false, with nothing changed, while a writer still holds it, or when it is gone or not an ordinary file.
bool remove_if_abandoned(const Folder& folder, std::string_view relative);
// The names of a folder (the working folder itself for "") on the disk: what was created, renamed or removed in it
// survives a power cut once this returns.
void sync_folder(const Folder& folder, std::string_view relative_folder);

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
// A disk that fails for good: while a Failing guard lives, every call from the from_call-th on fails, the undoing
// of what went before included.
class Failing {
public:
    Failing(int from_call, int code);
    ~Failing();
    Failing(const Failing&) = delete;
    Failing& operator=(const Failing&) = delete;
};
// The kill mode: while a Killing guard lives, the call-th call ends the process at once with kKilledStatus, before
// it does anything, as a kill at that moment would: no destructor, no clean-up, no buffer written.
inline constexpr int kKilledStatus = 86;
class Killing {
public:
    explicit Killing(int call);
    ~Killing();
    Killing(const Killing&) = delete;
    Killing& operator=(const Killing&) = delete;
};
// Calls made since the last guard was made or went away.
int calls();
// Counts one call; throws FileError when it is the armed one.
void check(std::string_view path, FileAction action);
} // namespace fault

// What reached the disk, for tests that rebuild a folder as a power cut would leave it: while a Recording lives,
// every change this layer makes is written down in order, once the system has done it. Data written to a file
// reaches the disk at the file's next flush; a name created, renamed or removed in a folder at the folder's next
// sync_folder.
namespace journal {
enum class StepKind { Open, Write, Resize, Flush, Rename, Remove, MakeFolder, RemoveFolder, SyncFolder };
struct Step {
    StepKind kind = StepKind::Open;
    std::filesystem::path root{}; // the folder the path is relative to
    std::string path{};           // the program's form; "" for the root itself
    std::string to{};             // Rename: the new name
    std::uint64_t file = 0;       // Open, Write, Resize, Flush: which open file
    std::uint64_t offset = 0;     // Write: where; Resize: the new length
    std::string bytes{};          // Write: what
};
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    // The steps so far.
    std::vector<Step> steps() const;
};
// Called by the layer after each change it made; cheap when nothing records.
bool recording();
void record(Step step);
} // namespace journal

// A clean-up step after a failure (removing a new file, putting old bytes back): its own failure must not hide
// the failure the member is told of, so it is dropped.
template <class Step> void best_effort(Step&& step) {
    try {
        step();
    } catch (const FileError&) {
    }
}

} // namespace records
