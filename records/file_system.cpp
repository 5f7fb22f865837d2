#include "records/file_system.h"

#include <atomic>
#include <system_error>

namespace records {

FileError::FileError(std::string path, FileAction action, int code, std::string reason)
    : std::runtime_error(path + ": " + reason), path_(std::move(path)), action_(action), code_(code),
      reason_(std::move(reason)) {}

namespace fault {
namespace {
// Atomic: work done in the background calls this layer from a thread of its own while other calls go on.
std::atomic<int> armed_call = 0;
std::atomic<int> armed_code = 0;
std::atomic<int> call_count = 0;

void arm(int call, int code) {
    armed_call = call;
    armed_code = code;
    call_count = 0;
}
} // namespace

Armed::Armed(int call, int code) {
    arm(call, code);
}

Armed::~Armed() {
    arm(0, 0);
}

int calls() {
    return call_count;
}

void check(std::string_view path, FileAction action) {
    const int call = ++call_count;
    if (armed_call != 0 && call == armed_call) {
        throw FileError(std::string(path), action, armed_code, std::system_category().message(armed_code));
    }
}
} // namespace fault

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
    }
    return {.id = id, .path = path_, .reason = reason_};
}

} // namespace records
