// What an ended run left half done: the program's own intent records, each told as the operation it describes,
// and its other temporary files. The opening of the folder (workflow/opening.h) finishes, undoes or removes each of
// them, so a check that writes nothing only says so; in a folder reached through a link nothing is the program's to
// act on, and what lies there is left to the member.
#include "health/check_parts.h"

#include "records/intent.h"
#include "records/level_file.h"
#include "workflow/ordering.h"
#include "workflow/registration.h"
#include "workflow/restoring.h"

namespace health::parts {

using messages::MessageId;

namespace {

messages::Message what_is_pending(const records::Intent& intent) {
    const std::string* operation = intent.find(records::kOperationField);
    if (operation && *operation == workflow::registration_intent::kOperation) {
        const std::string* package = intent.find(workflow::registration_intent::kPackage);
        return {.id = MessageId::PendingRegistration, .entry = package ? *package : std::string()};
    }
    if (operation && *operation == workflow::order_intent::kOperation) {
        const std::string* order_file = intent.find(workflow::order_intent::kOrderFile);
        return {.id = MessageId::PendingOrder, .entry = order_file ? *order_file : std::string()};
    }
    if (operation && *operation == records::kRestoreOperation) {
        return {.id = MessageId::PendingRestore};
    }
    return {.id = MessageId::PendingOperation};
}

} // namespace

void check_pending(const records::Folder& folder, const Survey& survey, std::vector<Problem>& problems) {
    for (const auto& [in, entries, acted_on] :
         {std::tuple{std::string_view("."), &survey.root, true},
          std::tuple{std::string_view(records::kKeysFolder), &survey.keys, survey.keys_writable()},
          std::tuple{std::string_view(records::kClientsFolder), &survey.clients, survey.clients_writable()}}) {
        for (const Entry& entry : *entries) {
            if (!records::own_name(entry.name)) {
                continue;
            }
            const std::string path = joined(in, entry.name);
            const Fix fix = acted_on ? Fix::AtStart : Fix::None;
            if (entry.kind != EntryKind::File && entry.kind != EntryKind::Link) {
                // The program makes no folder of that name: someone else's, in the way of nothing.
                problems.push_back({{.id = MessageId::NotARegularFile, .path = path}, Fix::None});
                continue;
            }
            if (entry.kind == EntryKind::File && entry.name.ends_with(workflow::kSetAsideSuffix)) {
                problems.push_back({{.id = MessageId::SetAsideFile, .path = path}, fix});
                continue;
            }
            std::optional<records::Intent> intent;
            if (entry.kind == EntryKind::File && entry.name.ends_with(records::kIntentSuffix)) {
                intent = records::read_intent(folder, path);
            }
            messages::Message what = intent ? what_is_pending(*intent) : messages::Message{MessageId::ProgramLeftover};
            what.path = path;
            problems.push_back({what, fix});
        }
    }
}

} // namespace health::parts
