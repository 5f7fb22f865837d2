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

// How many guards this thread holds (folder_guard.cpp).
int& folder_work_depth();

// Whether this thread is inside a piece of work on the folder. A window's timer that an event loop runs in the
// middle of one (a progress dialog lets events through) would nest a change of its own into it: it leaves its work
// for its next turn instead.
inline bool inside_folder_work() {
    return folder_work_depth() > 0;
}

// The guard held for a scope.
class FolderWork {
public:
    FolderWork() : lock_(folder_guard()) { ++folder_work_depth(); }
    ~FolderWork() { --folder_work_depth(); }
    FolderWork(const FolderWork&) = delete;
    FolderWork& operator=(const FolderWork&) = delete;
    FolderWork(FolderWork&&) = delete;
    FolderWork& operator=(FolderWork&&) = delete;

private:
    std::scoped_lock<std::recursive_mutex> lock_;
};

} // namespace workflow
