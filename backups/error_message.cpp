/*
 * Turns an Error into the catalogue message that tells of it, and that message into a refused or
 * failed Outcome. message_of picks the message by kind and, for archive problems, by which of
 * entry and path are filled in. File-system errors go back through records::FileError, so their
 * wording stays that of the file layer.
 */
#include "backups/error_message.h"

#include "backups/program_files.h"

namespace backups {

using messages::MessageId;

namespace {

// TooLarge alone depends on names_entry, as it has one wording for an entry and one for the whole
// archive. The return after the switch covers a value that matches no case.
MessageId refusal_id(archive::Problem problem, bool names_entry) {
    switch (problem) {
    case archive::Problem::NotAnArchive:
        return MessageId::ArchiveNotAnArchive;
    case archive::Problem::Damaged:
        return MessageId::ArchiveDamaged;
    case archive::Problem::UnsafeName:
        return MessageId::ArchiveUnsafeName;
    case archive::Problem::Link:
        return MessageId::ArchiveLink;
    case archive::Problem::UnknownFile:
        return MessageId::ArchiveUnknownFile;
    case archive::Problem::Duplicate:
        return MessageId::ArchiveDuplicate;
    case archive::Problem::TooLarge:
        return names_entry ? MessageId::ArchiveEntryTooLarge : MessageId::ArchiveTooLarge;
    case archive::Problem::SizeMismatch:
        return MessageId::ArchiveSizeMismatch;
    case archive::Problem::BadChecksum:
        return MessageId::ArchiveBadChecksum;
    case archive::Problem::Unsupported:
        return MessageId::ArchiveUnsupported;
    case archive::Problem::Empty:
        return MessageId::ArchiveEmpty;
    }
    return MessageId::ArchiveDamaged;
}

} // namespace

messages::Message message_of(const Error& error) {
    switch (error.kind) {
    case ErrorKind::FileSystem:
        // Tested before the obstacle, because an error with this flag set carries an obstacle too
        // and would otherwise get the general obstacle message.
        if (error.working_file) {
            return {.id = MessageId::FileOfTheWorkingFolder, .path = error.path};
        }
        if (error.obstacle != records::Obstacle::None) {
            return records::FileError::refused(error.path, error.action, error.obstacle).message();
        }
        return records::FileError(error.path, error.action, error.code, error.reason).message();
    case ErrorKind::Mismatch:
        return {.id = MessageId::BackupMismatch, .path = error.path};
    case ErrorKind::Build:
        return {.id = MessageId::BackupBuildFailed, .reason = error.reason};
    case ErrorKind::Unsound:
        return {.id = MessageId::ArchiveUnsound, .path = error.path, .details = error.found};
    case ErrorKind::Archive:
        break;
    }
    // A backup that cannot take the folder's files names the file in the folder (or none, for their number); a
    // refused archive names the archive and its entry.
    if (error.problem == archive::Problem::TooLarge) {
        if (error.path.empty() && error.entry.empty()) {
            return {.id = MessageId::BackupTooManyFiles, .reason = error.reason};
        }
        // The path tells a backup from a refused archive. Entry "keys/key1.lvk" with path
        // "keys\key1.lvk" is a file of the folder that is too large to back up; with the archive's
        // own path the two differ, and the general refusal below names both.
        if (!error.entry.empty() && error.path == program_path_of(error.entry)) {
            return {.id = MessageId::BackupFileTooLarge, .path = error.path, .reason = error.reason};
        }
    }
    return {.id = refusal_id(error.problem, !error.entry.empty()),
            .path = error.path,
            .reason = error.reason,
            .entry = error.entry};
}

messages::Outcome outcome_of(const Error& error) {
    // A file-system error counts as refused only when an obstacle is set; without one it is a
    // failure, as Mismatch and Build are.
    const bool refused = error.kind == ErrorKind::Archive || error.kind == ErrorKind::Unsound ||
                         error.obstacle != records::Obstacle::None;
    return refused ? messages::Outcome::refused(message_of(error)) : messages::Outcome::failed(message_of(error));
}

} // namespace backups
