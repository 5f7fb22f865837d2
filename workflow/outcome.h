// What an operation tells the window at its end: whether anything happened and the message to show, if any.
#pragma once

#include "records/file_system.h"

#include <string>

namespace workflow {

struct Outcome {
    enum class Kind {
        Nothing, // ended silently
        Done,    // did its work; message may be empty
        Refused, // a condition the member can correct; nothing written
        Failed,  // the file system failed; every file as before
    };
    Kind kind = Kind::Nothing;
    std::string message; // UTF-8; empty when there is nothing to show

    static Outcome nothing() { return {}; }
    static Outcome done(std::string message = {}) { return {Kind::Done, std::move(message)}; }
    static Outcome refused(std::string message) { return {Kind::Refused, std::move(message)}; }
    static Outcome failed(const records::FileError& error);

    bool succeeded() const { return kind == Kind::Done; }
};

} // namespace workflow
