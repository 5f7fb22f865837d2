// One finding of a folder check: what is wrong with which file, in the catalogue's terms, and what a repair would
// do about it.
#pragma once

#include "messages/message.h"

#include <string>

namespace health {

// What a repair does about a problem. Nothing is ever deleted, and a whole package is never moved: it is a sale.
enum class Fix {
    None,        // the member decides: the repair leaves it as it is
    Move,        // a stale temporary file, or an entry in the way of a package number: moved into recovered
    CutFragment, // the trailing fragment of the client base: cut into recovered\base-tail-<time>.bin
    CopyCard,    // record 3 of a level file brought into line as the refresh does; the old file kept in recovered
    AddRecord,   // a base record for a whole package that no record names: added when the member confirms
    AtStart,     // what an ended run left half done, or its temporary file: the opening of the folder finishes,
                 // undoes or removes it (workflow/opening.h), the repair's included, before anything else
};

struct Problem {
    // The problem in the catalogue's terms: its id, path the file concerned (program form), number and entry as
    // the id says. The text leaves the file out, so that a list can show it beside.
    messages::Message what;
    Fix fix = Fix::None;

    const std::string& file() const { return what.path; }
    friend bool operator==(const Problem&, const Problem&) = default;
};

// What a repair would do about the problem, in the catalogue's terms.
messages::Message fix_message(const Problem& problem);

} // namespace health
