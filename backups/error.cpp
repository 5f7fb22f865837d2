/*
 * Builds the one Error record out of a file layer error or an archive refusal, setting only the
 * fields that go with its kind and leaving the others at their defaults.
 */
#include "backups/error.h"

namespace backups {

Error Error::file_system(const records::FileError& error, std::string path) {
    Error made;
    made.kind = ErrorKind::FileSystem;
    made.path = std::move(path);
    made.action = error.action();
    made.code = error.code();
    made.reason = error.reason();
    made.obstacle = error.obstacle();
    return made;
}

Error Error::refused(const archive::Refusal& refusal, std::string path) {
    Error made;
    made.kind = ErrorKind::Archive;
    made.problem = refusal.problem;
    made.entry = refusal.entry;
    made.path = std::move(path);
    made.reason = refusal.detail;
    return made;
}

} // namespace backups
