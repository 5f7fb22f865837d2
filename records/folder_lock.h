// One writer per working folder: an advisory lock on a lock file in the folder. The system drops the lock when
// the holding process ends in any way, so a lock file left behind by a killed process never blocks anything, and
// the lock file itself is never removed (removing it would let two processes lock two different files).
#pragma once

#include "records/file_system.h"

#include <cstdint>
#include <string>

namespace records {

inline constexpr const char* kLockFileName = "ladderwise.lock";

class FolderLock {
public:
    enum class State {
        Held,          // this object holds the folder
        HeldElsewhere, // another process (or another lock object) holds it
        Unavailable,   // the lock file cannot be made or opened (a read-only folder, for one); nothing is guarded
    };

    // Never waits: a lock held elsewhere is reported at once.
    static FolderLock try_acquire(const Folder& folder);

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

private:
    FolderLock(State state, std::intptr_t handle, int code, std::string reason)
        : state_(state), handle_(handle), code_(code), reason_(std::move(reason)) {}
    void release();

    State state_ = State::Unavailable;
    std::intptr_t handle_ = -1;
    int code_ = 0;
    std::string reason_;
};

} // namespace records
