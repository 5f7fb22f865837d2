#include "records/file_replacement.h"

#include "records/file_names.h"
#include "records/folder_lock.h"
#include "records/hash.h"
#include "records/intent.h"
#include "records/level_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace records {

namespace {

constexpr std::string_view kTemporary = ".tmp";

// ".<8 hex digits of the target's name>.tmp": what ties a temporary file to the target it was written for.
std::string tagged_suffix(std::string_view target) {
    const std::string name(target.substr(target.find_last_of("\\/") + 1));
    std::string suffix = ".";
    suffix += hex_digits(fnv1a_64(listing_form(name)), 8);
    suffix += kTemporary;
    return suffix;
}

bool hex(std::string_view digits) {
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// "~ladderwise-" and 16 hex digits, then exactly the suffix.
bool temporary_for(std::string_view name, std::string_view suffix) {
    const std::string_view prefix = kOwnPrefix;
    return name.size() == prefix.size() + 16 + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix) &&
           hex(name.substr(prefix.size(), 16));
}

// "~ladderwise-", 16 hex digits, "." and the 8 hex digits of any target's tag, ".tmp".
bool temporary_for_any(std::string_view name) {
    const std::string_view prefix = kOwnPrefix;
    if (name.size() != prefix.size() + 16 + 1 + 8 + kTemporary.size() || !name.starts_with(prefix) ||
        !name.ends_with(kTemporary)) {
        return false;
    }
    const std::string_view rest = name.substr(prefix.size());
    return hex(rest.substr(0, 16)) && rest[16] == '.' && hex(rest.substr(17, 8));
}

template <class Ours> void remove_abandoned(const Folder& folder, std::string_view in, Ours&& ours) {
    for (const Entry& entry : list_entries(folder, in)) {
        if (entry.kind == EntryKind::File && ours(entry.name)) {
            remove_if_abandoned(folder, in.empty() ? entry.name : std::string(in) + "\\" + entry.name);
        }
    }
}

} // namespace

std::string folder_of(std::string_view relative) {
    const auto cut = relative.find_last_of("\\/");
    return cut == std::string_view::npos ? std::string() : std::string(relative.substr(0, cut));
}

void write_whole_file(const Folder& folder, std::string_view relative, std::string_view content) {
    try {
        File file = File::open(folder, relative, OpenMode::ReadWriteCreate);
        file.resize(0);
        file.write_at(0, content.data(), content.size());
        file.flush();
    } catch (const FileError& error) {
        // Nothing was opened through a link or into a folder: there is nothing of ours to remove.
        if (error.obstacle() == Obstacle::None) {
            best_effort([&] { remove_file(folder, relative); });
        }
        throw;
    }
}

StagedFile::StagedFile(const Folder& folder, std::string target, std::string_view content, Leftovers leftovers)
    : folder_(folder), target_(std::move(target)) {
    if (const auto kind = entry_kind(folder_, target_); kind && *kind != EntryKind::File) {
        throw FileError::refused(target_, FileAction::Write,
                                 *kind == EntryKind::Link ? Obstacle::Link : Obstacle::NotAFile);
    }
    File file = File::create_temporary(folder_, folder_of(target_),
                                       leftovers == Leftovers::NextWrite ? tagged_suffix(target_) : kTemporary);
    temporary_ = file.path();
    try {
        file.write_at(0, content.data(), content.size());
        file.take_permissions_of(folder_, target_);
        file.flush();
    } catch (const FileError&) {
        { File closing = std::move(file); } // closed before the remove, which Windows needs
        best_effort([&] { remove_file(folder_, temporary_); });
        throw;
    }
    // Held open, and so kept from remove_if_abandoned, until the moment it is renamed.
    file_.emplace(std::move(file));
}

StagedFile::~StagedFile() {
    if (!placed_ && !left_) {
        file_.reset();
        best_effort([&] { remove_file(folder_, temporary_); });
    }
}

void StagedFile::place() {
    if (renames_need_closed_files()) {
        file_.reset();
    }
    rename_file(folder_, temporary_, target_);
    placed_ = true;
    file_.reset();
}

bool StagedFile::place_if_free(std::string target) {
    if (renames_need_closed_files()) {
        file_.reset();
    }
    target_ = std::move(target);
    placed_ = rename_if_free(folder_, temporary_, target_);
    if (placed_) {
        file_.reset();
    }
    return placed_;
}

void replace_file(const Folder& folder, std::string_view relative, std::string_view content) {
    try {
        StagedFile staged(folder, std::string(relative), content);
        staged.place();
        sync_folder(folder, folder_of(relative));
    } catch (const FileError& error) {
        // Told of the file being replaced, whichever step failed: the temporary file is the program's business,
        // and a folder that cannot be synced is a file that cannot be saved to the disk.
        const FileAction action = error.action() == FileAction::SyncFolder ? FileAction::Flush : error.action();
        if (error.obstacle() != Obstacle::None) {
            throw;
        }
        throw FileError(std::string(relative), action, error.code(), error.reason());
    }
}

std::optional<NamedPlace> named_place(const std::filesystem::path& target) {
    const std::filesystem::path name = target.filename();
    if (name.empty() || name == "." || name == "..") {
        return std::nullopt;
    }
    const std::filesystem::path parent =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::string narrow;
    try {
        narrow = name.string();
    } catch (const std::exception&) {
        return std::nullopt; // a name the narrow form cannot hold (Windows)
    }
    NamedPlace place{Folder(parent), narrow};
    // The file layer takes "\" as a separator and names in the narrow form: a name it would read as another file
    // is refused rather than written elsewhere.
    if (place.folder.native(place.name) != parent / name) {
        return std::nullopt;
    }
    return place;
}

void remove_abandoned_temporaries(const Folder& folder, std::string_view target) {
    const std::string suffix = tagged_suffix(target);
    remove_abandoned(folder, folder_of(target), [&](std::string_view name) { return temporary_for(name, suffix); });
}

void remove_abandoned_temporaries_in(const Folder& folder, std::string_view relative_folder) {
    remove_abandoned(folder, relative_folder, temporary_for_any);
}

bool belongs_to(const Folder& working, const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const auto same = [&](const fs::path& folder) {
        std::error_code no_such;
        return fs::equivalent(parent, folder, no_such);
    };
    std::string name;
    try {
        name = target.filename().string();
    } catch (const std::exception&) {
        return false;
    }
    if (same(working.root())) {
        return is_program_file(name) || listing_form(name) == listing_form(kLockFileName) || own_name(name);
    }
    return same(working.native(kKeysFolder)) || same(working.native(kClientsFolder));
}

messages::Outcome save_file(const std::filesystem::path& target, std::string_view content, const Folder* working) {
    const std::string shown = utf8_path(target);
    if (working && belongs_to(*working, target)) {
        return messages::Outcome::refused({.id = messages::MessageId::FileOfTheWorkingFolder, .path = shown});
    }
    const auto place = named_place(target);
    if (!place) {
        return outcome_of(FileError(shown, FileAction::Create, EINVAL, std::generic_category().message(EINVAL)));
    }
    try {
        remove_abandoned_temporaries(place->folder, place->name);
        StagedFile staged(place->folder, place->name, content, Leftovers::NextWrite);
        staged.place();
        sync_folder(place->folder, "");
    } catch (const FileError& error) {
        // Told of the member's file, whichever step failed: the temporary file is the program's business.
        const FileAction action = error.action() == FileAction::SyncFolder ? FileAction::Flush : error.action();
        if (error.obstacle() != Obstacle::None) {
            return outcome_of(FileError::refused(shown, action, error.obstacle()));
        }
        return outcome_of(FileError(shown, action, error.code(), error.reason()));
    }
    return messages::Outcome::done();
}

std::optional<std::string> read_bounded(const Folder& folder, std::string_view relative, std::uint64_t limit) {
    const File file = File::open(folder, relative, OpenMode::ReadOnly);
    const std::uint64_t size = file.size();
    if (size > limit) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(file.read_at(0, bytes.data(), bytes.size()));
    return bytes;
}

} // namespace records
