// Inside one process, one writer of the working folder at a time: every operation of workflow/ that writes it holds
// this guard while it runs, and so must any work the program does on the folder in the background (a backup, a
// check), so that such work never reads a half-made change nor writes while an operation writes. Between
// processes the folder lock (records/folder_lock.h) does the same.
#pragma once

#include <mutex>

namespace workflow {

std::mutex& folder_guard();

// The guard held for a scope.
class FolderWork {
public:
    FolderWork() : lock_(folder_guard()) {}

private:
    std::scoped_lock<std::mutex> lock_;
};

} // namespace workflow
