// One writer per working folder: an advisory lock that the system drops when the holding process ends in any
// way, so that nothing left behind by a killed process ever blocks anything.
//
// The lock is taken on the working folder itself where the system allows it (POSIX: flock on the folder), so that
// deleting the lock file cannot free a folder that is held; and on the lock file "ladderwise.lock" in it, which
// every version of the program locks (Windows: a byte range of the file, which is opened so that nobody can delete
// it while it is held). The holder writes who it is into the lock file, so that a process that finds the folder
// held can say by whom. The lock file itself is never removed (removing it would let two processes lock two
// different files).
#pragma once

#include "records/file_system.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace records {

inline constexpr const char* kLockFileName = "ladderwise.lock";
// What a window of the program writes as its holder's name; a command of the command line writes its own name.
inline constexpr const char* kWindowHolder = "window";

class FolderLock {
public:
    enum class State {
        Held,          // this object holds the folder
        HeldElsewhere, // another process (or another lock object) holds it
        // Neither the folder nor its lock file can be locked (a file system that locks no folder, and a lock file
        // that cannot be made there); nothing is guarded
        Unavailable,
    };

    // Never waits: a lock held elsewhere is reported at once. holder: who takes it (kWindowHolder or a command's
    // name, letters only), written into the lock file for whoever finds the folder held.
    static FolderLock try_acquire(const Folder& folder, std::string_view holder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    // For Unavailable: the system's error code and reason.
    int code() const { return code_; }
    const std::string& reason() const { return reason_; }
    // For HeldElsewhere: who holds the folder, as its lock file says (kWindowHolder, a command's name), or "" when
    // it does not say (an earlier version of the program, or a lock file removed under a running holder).
    const std::string& holder() const { return holder_; }

private:
    FolderLock(State state, std::intptr_t handle, std::intptr_t folder_handle, int code, std::string reason);
    void release();

    State state_ = State::Unavailable;
    std::intptr_t handle_ = -1;        // the lock file
    std::intptr_t folder_handle_ = -1; // the folder itself, where it can be locked
    int code_ = 0;
    std::string reason_;
    std::string holder_;
};

// The holder's name as a lock file carries it: "ladderwise <holder>" on its first line, or "" for anything else.
std::string holder_of_lock_text(std::string_view text);
std::string lock_text_of(std::string_view holder);

} // namespace records
