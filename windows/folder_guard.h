// One piece of work on the working folder at a time within the process. The folder lock keeps other processes
// out; this keeps the program's own background work (the check and the automatic backup after start) apart from
// the operations the member starts, so that a backup never reads a folder half way through a change and a check
// never reports the middle of one. Every operation that writes holds a FolderGuard for its whole run, and so does
// the background work; nested guards on one thread share the hold.
#pragma once

#include <mutex>

namespace windows {

class FolderGuard {
public:
    FolderGuard();
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;

private:
    std::unique_lock<std::recursive_mutex> hold_;
};

} // namespace windows
