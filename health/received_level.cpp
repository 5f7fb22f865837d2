/*
 * Reads a level file from a given path, judges where it would go in the working folder and puts it
 * there. Reading checks only the length, and leaves the bytes empty whenever there is a refusal.
 * level_place compares the bytes with what the folder holds; find_level_place hands its answer to
 * a window, and add_level_file asks it again before changing anything. What is displaced goes to
 * recovered before the new bytes arrive, and a failure before they are in place is undone step by
 * step.
 */
#include "health/received_level.h"

#include "health/entries.h"
#include "records/file_names.h"
#include "records/file_replacement.h"
#include "records/file_system.h"
#include "records/level_file.h"
#include "workflow/folder_guard.h"
#include "workflow/recovered.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace health {

using messages::MessageId;
using messages::Outcome;

namespace {

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The whole held file, to keep in recovered; one far beyond any level file is not copied.
std::string read_held(const records::Folder& folder, std::string_view relative) {
    // 16 MiB, or 16,777,216 bytes. The size is checked before the buffer is made, so a huge file
    // costs no memory; the EFBIG error then ends the adding before the old file is touched.
    constexpr std::uint64_t kLongestKept = 16ull << 20;
    const records::File file = records::File::open(folder, relative, records::OpenMode::ReadOnly);
    const std::uint64_t size = file.size();
    if (size > kLongestKept) {
        throw records::FileError(std::string(relative), records::FileAction::Read, EFBIG,
                                 std::system_category().message(EFBIG));
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Shortened to what was really read, should the file have shrunk since its size was taken.
    bytes.resize(file.read_at(0, bytes.data(), bytes.size()));
    return bytes;
}

} // namespace

std::optional<int> level_in_file_name(std::string_view name) {
    std::string lower(name);
    // Only A to Z are lowered, whatever the locale, so KEY3.LVK is judged as key3.lvk and other
    // bytes stay as they are.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return records::level_file_level(lower);
}

ReceivedLevelFile read_received_level_file(const std::filesystem::path& file) {
    ReceivedLevelFile received;
    const std::string shown = utf8(file);
    const records::Folder folder(file.parent_path());
    const std::u8string name = file.filename().u8string();
    try {
        // Read up to one byte past the limit, so a longer file is told from one of exactly the limit.
        const records::File source =
            records::File::open(folder, std::string(name.begin(), name.end()), records::OpenMode::ReadOnly);
        received.bytes.resize(static_cast<std::size_t>(kLongestLevelFile + 1));
        received.bytes.resize(source.read_at(0, received.bytes.data(), received.bytes.size()));
    } catch (const records::FileError& error) {
        received.bytes.clear();
        // The error is built again with the full path, since the file was opened by its bare name
        // within its own folder.
        received.refusal =
            Outcome::failed(records::FileError(shown, error.action(), error.code(), error.reason()).message());
        return received;
    }
    if (received.bytes.size() > kLongestLevelFile) {
        received.refusal = Outcome::refused({.id = MessageId::LevelFileTooLarge,
                                             .path = shown,
                                             .number = static_cast<std::int64_t>(kLongestLevelFile)});
    } else if (received.bytes.size() < records::kPackageSize) {
        received.refusal = Outcome::refused({.id = MessageId::LevelFileTooShort,
                                             .path = shown,
                                             .number = static_cast<std::int64_t>(received.bytes.size())});
    }
    if (!received.ok()) {
        received.bytes.clear();
    }
    return received;
}

// Goes from the outside in: keys itself, then the name inside it, then the bytes. A missing keys
// is no obstacle, since the target is then missing too and the place is Free. A held file for
// which read_bounded returns nothing counts as Held, so the member is still asked.
LevelPlace level_place(const records::Folder& folder, int level, std::string_view bytes) {
    const auto keys = records::entry_kind(folder, records::kKeysFolder);
    if (keys && *keys != EntryKind::Folder) {
        return LevelPlace::NoKeysFolder;
    }
    const std::string target = records::level_file_path(level);
    const auto kind = records::entry_kind(folder, target);
    if (!kind) {
        return LevelPlace::Free;
    }
    if (*kind != EntryKind::File) {
        return LevelPlace::InTheWay;
    }
    const auto held = records::read_bounded(folder, target, kLongestLevelFile);
    return held && *held == bytes ? LevelPlace::Same : LevelPlace::Held;
}

messages::Result<LevelPlace> find_level_place(const records::Folder& folder, int level, std::string_view bytes) {
    const workflow::FolderWork work;
    try {
        return {level_place(folder, level, bytes), Outcome::nothing()};
    } catch (const records::FileError& error) {
        return {LevelPlace::Free, records::outcome_of(error)};
    }
}

Outcome add_level_file(const records::Folder& folder, int level, std::string_view bytes, double now) {
    const workflow::FolderWork work;
    const std::string target = records::level_file_path(level);
    bool made_keys = false;
    std::optional<std::string> moved, copied;
    try {
        // Worked out anew, as the folder may have changed since the caller asked. Held and
        // InTheWay are not refused here: the member's consent is taken as given.
        const LevelPlace place = level_place(folder, level, bytes);
        if (place == LevelPlace::NoKeysFolder) {
            return Outcome::refused({.id = MessageId::KeysNotAFolder, .path = records::kKeysFolder});
        }
        if (place == LevelPlace::Same) {
            return {Outcome::Kind::Nothing,
                    messages::Message{.id = MessageId::LevelFileSame, .path = target, .number = level}};
        }
        // Noted in made_keys so that a later failure takes away only a folder made by this call.
        if (!records::exists_any(folder, records::kKeysFolder)) {
            records::make_folder(folder, records::kKeysFolder);
            made_keys = true;
        }
        workflow::RecoveredPlace recovered(folder, now);
        if (place == LevelPlace::Held) {
            // Copied, not moved: the level stays held with its old bytes until the new ones replace them at once.
            copied = recovered.save_copy(target, read_held(folder, target));
        } else if (place == LevelPlace::InTheWay) {
            moved = recovered.move_in(target); // a link goes itself, its target is never touched
        }
        records::replace_file(folder, target, bytes);
    } catch (const records::FileError& error) {
        // The replacement fails after its rename only when the folder cannot be synced: the new file is in place
        // (though perhaps not yet on the disk), and what was there before stays in recovered, its only copy.
        bool placed = false;
        // Same has already returned above, so finding the new bytes here means the replacement
        // went through.
        records::best_effort([&] {
            const auto held = records::read_bounded(folder, target, kLongestLevelFile);
            placed = held && *held == bytes;
        });
        if (placed) {
            return records::outcome_of(error);
        }
        // Nothing was replaced, so the steps are taken back: the moved entry returns to its name,
        // or the copy, needless beside the untouched original, is removed. At most one of the two
        // is set. The error returned is the one that stopped the work, not one met while undoing.
        if (moved) {
            records::best_effort([&] { records::rename_file(folder, *moved, target); });
        }
        if (copied) {
            records::best_effort([&] { records::remove_file(folder, *copied); });
        }
        if (made_keys) {
            records::best_effort([&] { records::remove_folder(folder, records::kKeysFolder); });
        }
        return records::outcome_of(error);
    }
    return Outcome::done({.id = MessageId::LevelFileAdded, .path = target, .number = level});
}

} // namespace health
