// What an operation of the core tells its caller at its end: whether anything happened, and the message for the
// member if there is one. Every operation that can refuse or fail returns one, so that every caller reports alike.
#pragma once

#include "messages/message.h"

#include <optional>
#include <utility>

namespace messages {

struct Outcome {
    enum class Kind {
        Nothing, // ended silently
        Done,    // did its work; the message may be absent
        Refused, // a condition the member can correct; nothing written
        Failed,  // the file system failed; every file as before
    };
    Kind kind = Kind::Nothing;
    std::optional<Message> message; // absent when there is nothing to show

    static Outcome nothing() { return {}; }
    static Outcome done() { return {Kind::Done, std::nullopt}; }
    static Outcome done(Message message) { return {Kind::Done, std::move(message)}; }
    static Outcome refused(Message message) { return {Kind::Refused, std::move(message)}; }
    static Outcome failed(Message message) { return {Kind::Failed, std::move(message)}; }

    bool succeeded() const { return kind == Kind::Done; }
    // Refused or Failed: what a report's failure field holds when the work was cut short, whichever the file
    // layer's error was (a link in the way is refused, a failing call failed: records::outcome_of).
    bool went_wrong() const { return kind == Kind::Refused || kind == Kind::Failed; }
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// A value read from the working folder, with the failure that cut the reading short (Nothing when there was none).
template <class Value> struct Result {
    Value value{};
    Outcome failure;
};

} // namespace messages
