#include "records/file_replacement.h"

#include <utility>

namespace records {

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

StagedFile::StagedFile(const Folder& folder, std::string target, std::string_view content)
    : folder_(folder), target_(std::move(target)) {
    if (const auto kind = entry_kind(folder_, target_); kind && *kind != EntryKind::File) {
        throw FileError::refused(target_, FileAction::Write,
                                 *kind == EntryKind::Link ? Obstacle::Link : Obstacle::NotAFile);
    }
    File file = File::create_temporary(folder_, folder_of(target_), ".tmp");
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
}

StagedFile::~StagedFile() {
    if (!placed_) {
        best_effort([&] { remove_file(folder_, temporary_); });
    }
}

void StagedFile::place() {
    rename_file(folder_, temporary_, target_);
    placed_ = true;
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
