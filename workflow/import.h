// Registering many contacts at once: the plan, which says before anything is written what will happen to each
// contact, and its execution, the registrations of the whole file as one operation (import_batch.h) that leaves
// the same files as registering the contacts one "Создать ключ" after another.
//
// Contacts arrive as the readers of other programs' files give them (UTF-8) and are taken as a member would type
// them into the client entry's boxes: spaces trimmed at both ends (the windows show every field trimmed, and a
// stored name is compared trimmed), line breaks as CR LF, and the same rules in the same order as the button:
// a name must be given, no text may be longer than its field, every character must keep the rule, the name must
// not be in the base or registered earlier from the same file, the base must have room. A longer Other is cut to
// its field instead, which the plan notes; a cut address would be a wrong one, so that is refused. A contact
// without a name is offered the part of its e-mail before the "@", and a name longer than its field the same cut
// Other gets; each is applied only when the member accepts it (ImportOptions). Whatever of the contact the card has
// no room for (a third e-mail, a second ICQ) is named on its line.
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
    // The first character the rule refuses, in the order the button checks the fields (Email1, Email2, ICQ, WMID,
    // Name, Other): anything but ASCII (Cyrillic, or a character windows-1251 lacks, which the windows would store
    // as "?"), or a control character other than the line breaks and tabs of Other. Judged on the texts as cut.
    struct Refused {
        records::Field field;
        char32_t character;
    };
    std::optional<Refused> outside_rule;
};

// A contact file's texts are trimmed as the windows show every field; what the member types is kept as typed,
// spaces at its ends included, as a box stores it.
enum class Spaces { Trimmed, AsTyped };

// utf8: Name, Email1, Email2, ICQ, WMID, Other. Malformed UTF-8 counts as characters outside the rule.
TypedContact typed_contact(const std::array<std::string, 6>& utf8, Spaces spaces = Spaces::Trimmed);

// "The text of the field is longer than its width": NameTooLong .. OtherTooLong with the field's width.
messages::Message too_long(records::Field field);
// "<field>: the character ... is not allowed": NameBadCharacter .. OtherBadCharacter.
messages::Message bad_character(records::Field field, char32_t character);

// One contact of a file.
struct ImportContact {
    std::array<std::string, 6> texts; // UTF-8, Name..Other
    std::int64_t line = 0;            // where it begins in its file, from 1
    struct LeftOut {
        records::Field field; // Email1 for any e-mail
        std::string value;    // UTF-8
    };
    std::vector<LeftOut> left_out{}; // what the file gives that no field of the card takes
};

// What the member accepts of the offers a plan makes.
struct ImportOptions {
    bool name_from_email = false; // a contact without a name is named by its e-mail's part before the "@"
    bool cut_long_names = false;  // a name longer than its field is cut to it
    friend bool operator==(const ImportOptions&, const ImportOptions&) = default;
};

struct PlannedContact {
    std::int64_t number = 0; // its place among the file's contacts, from 1
    std::int64_t line = 0;
    records::CardTexts typed; // what is registered
    bool registers = false;
    std::string package; // registers: the package it will be, "clients\key<L>_<M>.lvk"
    // Not registering: why, with the window's own message, or one naming the field and the character.
    std::optional<messages::Message> refusal;
    // What the contact loses or has changed, and what it is offered: the cut of Other, each value no field takes,
    // a name taken from the e-mail or cut, or the offer of either.
    std::vector<messages::Message> notes;
    friend bool operator==(const PlannedContact&, const PlannedContact&) = default;
};

struct ImportPlan {
    int level = 0;
    ImportOptions options;
    std::vector<PlannedContact> contacts;
    // Refused: the level is not held (LevelNotHeld), or its level file holds no card of the member's
    // (LevelFileDamaged). Failed: the folder could not be read; contacts are empty.
    messages::Outcome failure;
    std::int64_t registering() const;
    // How many contacts are offered a name from the e-mail, and how many the cut of a long name.
    std::int64_t offered(messages::MessageId offer) const;
};

// The levels a contact file can be registered at: the held ones, lowest first (Failed when the folder's keys could
// not be listed).
messages::Result<std::vector<int>> import_levels(const records::Folder& folder);

// Reads the client base, the level's level file and one listing of clients; writes nothing, creates nothing.
ImportPlan plan_import(const records::Folder& folder, int level, const std::vector<ImportContact>& contacts,
                       const ImportOptions& options = {});

struct ImportReport {
    // Per planned contact, in order: Done with PackageReady and the package written, Refused with the reason
    // (planned or found when registering), Failed for the contact the file system failed at (nothing of it
    // written), Nothing when not written (after a failure or a stop).
    std::vector<messages::Outcome> outcomes;
    std::int64_t registered = 0;
    std::int64_t refused = 0;
    // The failure of the file system that ended the import, or of the refresh after it.
    messages::Outcome failure;
    bool stopped = false; // progress asked to stop before every contact was written
    // What the refresh after the registrations told, for the member: a damaged level file it wrote anew, say.
    std::vector<messages::Message> notices;
};

// Called after each contact the import has dealt with (written, or refused), with how many it has; false stops
// the import there: the packages written so far are registered, the rest are not.
using ImportProgress = std::function<bool(std::size_t done)>;

// Registers the planned contacts at the plan's level as one operation (import_batch.h): what the checks of the
// button find at this moment refuses a contact as it would refuse it; a failure of the file system while the
// packages are written keeps the whole ones written before it, registered, and one while the records go to the base
// undoes the whole import. Then runs the refresh of the own card once when any was registered, as after
// "Создать ключ" (a registration changes no level file, so one refresh at the end leaves the files as one after
// each would). The caller holds the folder lock.
ImportReport run_import(const records::Folder& folder, Session& session, const ImportPlan& plan,
                        const ImportProgress& progress = {});

} // namespace workflow
