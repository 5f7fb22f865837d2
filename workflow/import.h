// Registering many contacts at once: the plan, which says before anything is written what will happen to each
// contact, and its execution, one registration of "Создать ключ" per contact, each durable and whole on its own.
//
// Contacts arrive as the readers of other programs' files give them (UTF-8) and are taken as a member would type
// them into the client entry's boxes: spaces trimmed at both ends (the windows show every field trimmed, and a
// stored name is compared trimmed), line breaks as CR LF, and the same rules in the same order as the button:
// a name must be given, no text may be longer than its field, every character must keep the rule, the name must
// not be in the base or registered earlier from the same file, the base must have room. A longer Other is cut to
// its field instead, which the plan notes; a cut name or address would be a wrong one, so those are refused.
#pragma once

#include "workflow/session.h"

#include "messages/outcome.h"
#include "records/contact_card.h"
#include "records/file_system.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace workflow {

// A contact's six texts as typed, from UTF-8.
struct TypedContact {
    records::CardTexts texts;     // windows-1251, trimmed, line breaks CR LF, each at most its field's width
    std::array<bool, 6> longer{}; // the text was longer than its field, and is cut in texts
    // A character the rule refuses: anything but ASCII (Cyrillic, or a character windows-1251 lacks, which the
    // windows would store as "?"), or a control character other than the line breaks and tabs of Other. Judged on
    // the texts as cut.
    bool outside_rule = false;
};

// A contact file's texts are trimmed as the windows show every field; what the member types is kept as typed,
// spaces at its ends included, as a box stores it.
enum class Spaces { Trimmed, AsTyped };

// utf8: Name, Email1, Email2, ICQ, WMID, Other. Malformed UTF-8 counts as characters outside the rule.
TypedContact typed_contact(const std::array<std::string, 6>& utf8, Spaces spaces = Spaces::Trimmed);

// "The text of the field is longer than its width": NameTooLong .. OtherTooLong with the field's width.
messages::Message too_long(records::Field field);

// One contact of a file.
struct ImportContact {
    std::array<std::string, 6> texts; // UTF-8, Name..Other
    std::int64_t line = 0;            // where it begins in its file, from 1
};

struct PlannedContact {
    std::int64_t number = 0; // its place among the file's contacts, from 1
    std::int64_t line = 0;
    records::CardTexts typed; // what is registered
    bool registers = false;
    std::string package; // registers: the package it will be, "clients\key<L>_<M>.lvk"
    // Not registering: why, with the window's own message. Registering: the cut of Other when there was one.
    std::optional<messages::Message> message;
};

struct ImportPlan {
    int level = 0;
    std::vector<PlannedContact> contacts;
    // Refused: the level is not held (LevelNotHeld). Failed: the folder could not be read; contacts are empty.
    messages::Outcome failure;
    std::int64_t registering() const;
};

// The levels a contact file can be registered at: the held ones, lowest first (Failed when the folder's keys could
// not be listed).
messages::Result<std::vector<int>> import_levels(const records::Folder& folder);

// Reads the client base, the level's level file presence and its packages; writes nothing, creates nothing.
ImportPlan plan_import(const records::Folder& folder, int level, const std::vector<ImportContact>& contacts);

struct ImportReport {
    // Per planned contact, in order: Done with PackageReady and the package written, Refused with the reason
    // (planned or found when registering), Failed for the registration the file system failed (nothing of it
    // written), Nothing when not tried (after a failure or a stop).
    std::vector<messages::Outcome> outcomes;
    std::int64_t registered = 0;
    std::int64_t refused = 0;
    // The first failure of the file system: of a registration (the import stops there) or of the refresh.
    messages::Outcome failure;
    bool stopped = false; // progress asked to stop before every contact was tried
    // What the refresh after the registrations told, for the member: a damaged level file it wrote anew, say.
    std::vector<messages::Message> notices;
};

// Called after each contact with how many have been tried; false stops the import after that contact.
using ImportProgress = std::function<bool(std::size_t tried)>;

// Registers the planned contacts at the plan's level with register_client, then runs the refresh of the own card
// once when any was registered, as after "Создать ключ" (a registration changes no level file, so one refresh at
// the end leaves the files as one after each would). The caller holds the folder lock.
ImportReport run_import(const records::Folder& folder, Session& session, const ImportPlan& plan,
                        const ImportProgress& progress = {});

} // namespace workflow
