// Making the working folder's program files exactly a given set, as one operation that a failure, a kill or a power
// cut leaves as before or as after: the restore of a backup (backups/restore.h) uses it, and the next start's
// recovery settles what an ended run left of it.
//
// The steps, each made to last before the next depends on it:
//   1. every new file is written and flushed under a temporary name of the program's own beside its target, with
//      the permission bits of the file it replaces; the folders are synced;
//   2. an intent record in the working folder lists them, and every old program file with the name it is to be
//      moved aside to; it is synced: from here on the operation is settled forward or back, never left between;
//   3. every old program file is moved aside, the folders synced; every new file is renamed over its target, the
//      folders synced;
//   4. the old files moved aside are removed (the safety backup, made before any of this, holds them), the folders
//      synced, then the intent record removed and the working folder synced.
// A failing call in 1 removes what 1 made; in 3 it undoes 3 (each new file back under its temporary name, each old
// one back in place) and then removes the new files and the record. Whatever ends the run, the next start finishes
// the operation when every new file is still whole, under its temporary name or in place, and otherwise puts back
// every old file there is still aside and removes the rest: only the names this record lists are touched.
#pragma once

#include "records/file_system.h"
#include "records/intent.h"

#include <set>
#include <string>
#include <vector>

namespace workflow {

struct NewProgramFile {
    std::string path; // the program's form: "keys\key1.lvk", "base.lvk"
    const std::string* bytes = nullptr;
};

// old_files: the program files present now; wanted: what they are to become (a file of old_files not in wanted is
// removed). Throws the records::FileError that stopped it, with every file as before (or, when the undoing failed
// too, the intent record left for the next start, which settles it).
void replace_program_files(const records::Folder& folder, const std::vector<std::string>& old_files,
                           const std::vector<NewProgramFile>& wanted);

// The recovery's part: finishes or undoes the operation a restore's intent record describes, by the names it lists
// only, telling each new file from an old one by its hash; the caller then removes the record. A record that lists
// no new file is none of the program's and is not acted on. Adds the folders whose names it changed to changed (for
// the caller to sync).
enum class Settled { Nothing, Finished, Undone };
Settled settle_replacement(const records::Folder& folder, const records::Intent& intent,
                           std::set<std::string>& changed);

// The suffix of the names old files are set aside under: a file of the program's own named so that no record
// accounts for any more (its record damaged) holds a member's old file, and is kept, never removed.
inline constexpr const char* kSetAsideSuffix = ".old";

} // namespace workflow
