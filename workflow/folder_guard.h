// Inside one process, one piece of work on the working folder at a time: every operation of workflow/ that writes
// holds this guard while it runs, and so does every other work the program does on the folder, a window's
// operations, the background check and the automatic backup, so that a backup never reads a folder half way
// through a change and a check never reports the middle of one. Guards nest on one thread: an operation of a window
// that holds one runs workflow/ operations that take it again. Between processes the folder lock
// (records/folder_lock.h) does the same.
#pragma once

#include <mutex>

namespace workflow {

std::recursive_mutex& folder_guard();

// The guard held for a scope.
class FolderWork {
public:
    FolderWork() : lock_(folder_guard()) {}
    FolderWork(const FolderWork&) = delete;
    FolderWork& operator=(const FolderWork&) = delete;

private:
    std::scoped_lock<std::recursive_mutex> lock_;
};

} // namespace workflow
