// What went wrong in a backup or a restore, as data: the text a member reads comes from the message catalogue.
#pragma once

#include "archive/zip_reader.h"
#include "records/file_system.h"

#include <string>
#include <vector>

namespace backups {

enum class ErrorKind {
    Archive,    // the archive was refused, or a file is beyond what an archive may hold: problem, entry, path
    FileSystem, // a file-system call failed: path, action, code, reason
    Mismatch,   // the archive read back does not hold the folder's files: entry, path (the archive)
    Build,      // libzip could not build the archive in memory: reason
    Unsound,    // the archive's files are not those of a sound folder: path (the archive), found
};

struct Error {
    ErrorKind kind = ErrorKind::FileSystem;
    archive::Problem problem = archive::Problem::Damaged; // with ErrorKind::Archive
    std::string entry; // the archive entry concerned ("keys/key1.lvk"); empty for the archive as a whole
    // The file concerned: a file of the working folder in the program's form ("keys\key1.lvk"), any other file
    // (an archive, a backup folder) as its full path.
    std::string path;
    records::FileAction action = records::FileAction::Read; // with ErrorKind::FileSystem
    int code = 0;                                           // the system's error code, with ErrorKind::FileSystem
    records::Obstacle obstacle = records::Obstacle::None;   // with ErrorKind::FileSystem: an entry in the way
    bool working_file = false; // with an obstacle: the file named is one of the working folder's own
    std::string reason;        // the system's reason text (FileSystem), libzip's or the sizes (Archive, Build), English
    // With ErrorKind::Unsound: what is wrong with the archive's files, each naming its file as a check would.
    std::vector<messages::Message> found;

    static Error file_system(const records::FileError& error, std::string path);
    static Error refused(const archive::Refusal& refusal, std::string path);
};

} // namespace backups
