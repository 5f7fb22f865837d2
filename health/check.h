// The check of a working folder: every problem of its files that the program can see, each with the file it
// concerns, what it means for the member (problem.h) and what a repair would do. Nothing is written.
//
// It looks at
// - the level files: too short for record 3, records 4 to 7 empty, record 3 not the member's card (the card of
//   keys\key1.lvk, or of the highest level file holding record 3 whole when that one does not), an order date that
//   is not a finite date or lies in the future, an order count outside 0..3;
// - the order files: one without a matching stamp in the level file it is ordered from, or not holding the
//   contact the stamp says was handed out; a stamp without its order file while the next level is not held yet;
// - the client base: a length that is not a whole number of records, more records than a base may hold, a Number
//   that is not the record's position, a Level outside 1..7, a PackagePath that is not the stored path of a package
//   of that level (cut at 20 characters from package 1000 on), the same name (trimmed) stored twice;
// - the packages: not 1064 bytes, a client card that differs from every base record naming the package, or no
//   base record naming it at all (still a sale: only the member can judge it). Records 4 to 7 of a package are the
//   member's chain when it was written and may rightly differ from today's level file, so they are not looked at;
// - what an ended run left half done: each of the program's intent records as the operation it describes, and the
//   program's other temporary files ("~ladderwise-" names), all of which the opening of the folder finishes, undoes
//   or removes (workflow/opening.h); a check writes nothing and only says so;
// - the entries: names like temporary files that are not the program's (".tmp~", ".old~", ".new~", which earlier
//   versions used), anything in keys or clients (or named like a program file in the working folder) that is not a
//   regular file, a link named like a package, a folder named like one, which is in the way of the next package
//   number; keys or clients themselves not being folders.
#pragma once

#include "health/problem.h"
#include "messages/outcome.h"
#include "records/file_system.h"

#include <stop_token>
#include <vector>

namespace health {

struct CheckReport {
    std::vector<Problem> problems;
    // Failed (or Refused, for something in the way) when a file could not be looked up or read: the folder was
    // not checked to the end (problems found until then are kept). A folder that does not exist cannot be checked
    // either.
    messages::Outcome failure;
    bool stopped = false; // a stop was asked for: not checked to the end
    bool checked() const { return !failure.went_wrong() && !stopped; }
    bool clean() const { return checked() && problems.empty(); }
};

// today: the local calendar date as a day number (an order date from the next day on lies in the future).
CheckReport check_folder(const records::Folder& folder, double today, const std::stop_token& stop = {});

// The check's summary line: its failure, or that it found nothing, or how many problems it found.
messages::Message summary(const CheckReport& report);

} // namespace health
