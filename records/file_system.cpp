/*
 * Holds the platform-independent part of the file layer: building and retelling errors, making
 * chosen calls fail for tests, recording changes, and naming and splitting paths. The platform
 * side passes its calls through fault::check, which counts them and may throw or end the process,
 * and after a change that succeeded hands a Step to journal::record. A failure travels as a
 * FileError, which outcome_of turns into a refused or a failed outcome by its obstacle. The fault
 * settings and the step list are shared by the whole process, the first as atomics, the second
 * behind a mutex.
 */
#include "records/file_system.h"

#include "records/file_system_detail.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <random>
#include <system_error>

namespace records {

std::string unpredictable_own_name(std::string_view suffix) {
    return detail::unpredictable_name(suffix);
}

// The base text is built from path and reason before either is moved, since a base class is
// initialised ahead of the members.
FileError::FileError(std::string path, FileAction action, int code, std::string reason)
    : std::runtime_error(path + ": " + reason), path_(std::move(path)), action_(action), code_(code),
      reason_(std::move(reason)) {}

FileError FileError::refused(std::string path, FileAction action, Obstacle obstacle) {
    FileError error(std::move(path), action, 0, obstacle == Obstacle::Link ? "a link" : "not an ordinary file");
    error.obstacle_ = obstacle;
    return error;
}

// The constructor takes no obstacle, so it is carried over by hand; without it a retold refusal
// would reach outcome_of as a failure.
FileError FileError::told_as(std::string path) const {
    FileError error(std::move(path), action_, code_, reason_);
    error.obstacle_ = obstacle_;
    return error;
}

messages::Outcome outcome_of(const FileError& error) {
    return error.obstacle() == Obstacle::None ? messages::Outcome::failed(error.message())
                                              : messages::Outcome::refused(error.message());
}

namespace fault {
namespace {
// Atomic: work done in the background calls this layer from a thread of its own while other calls go on.
std::atomic<int> armed_call = 0;
std::atomic<int> armed_code = 0;
std::atomic<bool> armed_on = false; // every call from the armed one on fails
std::atomic<int> kill_call = 0;
std::atomic<int> call_count = 0;

// There is one set of settings, so guards do not nest: the end of an inner one also disarms the
// outer one and restarts the count.
void arm(int call, int code, int kill, bool on = false) {
    armed_call = call;
    armed_code = code;
    armed_on = on;
    kill_call = kill;
    call_count = 0;
}
} // namespace

Armed::Armed(int call, int code) {
    arm(call, code, 0);
}

Armed::~Armed() {
    arm(0, 0, 0);
}

Failing::Failing(int from_call, int code) {
    arm(from_call, code, 0, true);
}

Failing::~Failing() {
    arm(0, 0, 0);
}

Killing::Killing(int call) {
    arm(0, 0, call);
}

Killing::~Killing() {
    arm(0, 0, 0);
}

int calls() {
    return call_count;
}

void check(std::string_view path, FileAction action) {
    // Counting starts at 1, so a setting of 0 matches no call. Armed(3, code) fails call 3 and
    // lets call 4 through; Failing(3, code) fails call 4 and later ones too.
    const int call = ++call_count;
    if (kill_call != 0 && call == kill_call) {
        std::_Exit(kKilledStatus);
    }
    if (armed_call != 0 && (call == armed_call || (armed_on && call > armed_call))) {
        throw FileError(std::string(path), action, armed_code, std::system_category().message(armed_code));
    }
}
} // namespace fault

namespace journal {
namespace {
std::atomic<bool> on{false};
std::mutex guard;
std::vector<Step>& log() {
    static std::vector<Step> steps;
    return steps;
}
} // namespace

Recording::Recording() {
    const std::scoped_lock lock(guard);
    // Cleared here as well as at the end: a record() that saw the flag set just before the last
    // Recording ended can still have added its step afterwards.
    log().clear();
    on = true;
}

Recording::~Recording() {
    const std::scoped_lock lock(guard);
    on = false;
    log().clear();
}

std::vector<Step> Recording::steps() const {
    const std::scoped_lock lock(guard);
    return log();
}

bool recording() {
    return on;
}

void record(Step step) {
    if (!on) {
        return;
    }
    const std::scoped_lock lock(guard);
    log().push_back(std::move(step));
}
} // namespace journal

std::string listing_form(std::string_view name) {
    std::string form(name);
    if (names_ignore_case()) {
        for (char& c : form) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    return form;
}

messages::Message FileError::message() const {
    using messages::MessageId;
    // The obstacle is asked before the action, because a refusal has code 0 and no reason from the
    // system to tell.
    if (obstacle_ == Obstacle::Link) {
        return {.id = MessageId::LinkNotWritten, .path = path_};
    }
    if (obstacle_ == Obstacle::NotAFile) {
        return {.id = MessageId::NotAPlainFile, .path = path_};
    }
    MessageId id = MessageId::CannotLookUp;
    switch (action_) {
    case FileAction::Create:
        id = MessageId::CannotCreateFile;
        break;
    case FileAction::Open:
        id = MessageId::CannotOpenFile;
        break;
    case FileAction::Read:
        id = MessageId::CannotReadFile;
        break;
    case FileAction::Write:
        id = MessageId::CannotWriteFile;
        break;
    case FileAction::Flush:
        id = MessageId::CannotFlushFile;
        break;
    case FileAction::Resize:
        id = MessageId::CannotResizeFile;
        break;
    case FileAction::Rename:
        id = MessageId::CannotRenameFile;
        break;
    case FileAction::Remove:
        id = MessageId::CannotRemove;
        break;
    case FileAction::MakeFolder:
        id = MessageId::CannotMakeFolder;
        break;
    case FileAction::Lookup:
        id = MessageId::CannotLookUp;
        break;
    case FileAction::SyncFolder:
        id = MessageId::CannotSyncFolder;
        break;
    }
    return {.id = id, .path = path_, .reason = reason_};
}

} // namespace records

namespace records::detail {

std::string unpredictable_name(std::string_view suffix) {
    static std::mutex guard;
    static std::random_device source;
    std::uint64_t bits = 0;
    {
        // The one random_device is shared by all callers, and two threads may not draw from it at
        // once.
        const std::scoped_lock lock(guard);
        bits = (static_cast<std::uint64_t>(source()) << 32) ^ source();
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name = "~ladderwise-";
    // Sixteen digits, the highest four bits first: 0x0123456789abcdef gives
    // "~ladderwise-0123456789abcdef" and then the suffix.
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += kDigits[(bits >> shift) & 0xF];
    }
    name += suffix;
    return name;
}

std::vector<std::string> components(std::string_view relative) {
    std::vector<std::string> parts;
    std::string part;
    const auto finish = [&] {
        if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (const char c : relative) {
        if (c == '\\' || c == '/') {
            finish();
        } else {
            part += c;
        }
    }
    // The last name has no separator after it, so it is finished here: "a\.//b" gives "a" and "b".
    finish();
    return parts;
}

std::string joined(const std::vector<std::string>& parts, std::size_t count) {
    std::string path;
    for (std::size_t i = 0; i < count && i < parts.size(); ++i) {
        if (i > 0) {
            path += '\\';
        }
        path += parts[i];
    }
    return path;
}

std::string folder_shown(const std::filesystem::path& root, std::string_view relative) {
    if (!components(relative).empty()) {
        return std::string(relative);
    }
    std::error_code no_current_folder;
    // An empty root stands for the current folder. When that cannot be found out, the root is
    // shown as it was given.
    const std::filesystem::path full = std::filesystem::absolute(root.empty() ? "." : root, no_current_folder);
    const std::u8string text = (no_current_folder ? root : full).lexically_normal().u8string();
    return std::string(text.begin(), text.end());
}

std::uint64_t next_serial() {
    static std::atomic<std::uint64_t> serial{0};
    // The first number is 1, which leaves 0 to the steps that belong to no open file.
    return ++serial;
}

} // namespace records::detail
