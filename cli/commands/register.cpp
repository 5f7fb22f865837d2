// register: what "Create key" does, with the values as typed into the client entry's boxes, then the refresh
// of the own card that follows it in the window.
#include "cli/command.h"
#include "cli/values.h"
#include "cli/working_folder.h"
#include "workflow/import.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"

#include <ostream>

namespace cli {
namespace {

using messages::MessageId;
using messages::Outcome;

constexpr OptionSpec kOptions[] = {{"--name", true}, {"--email1", true}, {"--email2", true}, {"--icq", true},
                                   {"--wmid", true}, {"--other", true},  {"--level", true}};
constexpr const char* kFieldOptions[] = {"--name", "--email1", "--email2", "--icq", "--wmid", "--other"};

int run(Context& context, const Arguments& arguments) {
    Console& console = context.console;
    if (!arguments.has("--name")) {
        return console.wrong({.id = MessageId::MissingOption, .reason = "--name"}, context.usage);
    }
    const auto level = level_option(arguments);
    if (const auto* problem = std::get_if<messages::Message>(&level)) {
        return console.wrong(*problem, context.usage);
    }
    std::array<std::string, 6> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = arguments.value(kFieldOptions[i]).value_or("");
    }
    // A box holds no more than its field: a longer value is a wrong argument, never cut.
    const workflow::TypedContact typed = workflow::typed_contact(values, workflow::Spaces::AsTyped);
    for (const records::Field f : records::kCardFields) {
        if (typed.longer[static_cast<std::size_t>(f)]) {
            return console.wrong(workflow::too_long(f), context.usage);
        }
    }

    workflow::OpeningPlan plan = plan_for(context, Use::Write);
    plan.make_folders = true;
    auto start = start_session(context, plan, std::get<std::optional<int>>(level));
    if (!start.session) {
        return start.status;
    }
    // The rule is judged on the characters as given, before a character windows-1251 lacks would become a "?"
    // that passes it.
    const Outcome registered =
        workflow::register_client(context.folder, *start.session, typed.texts, typed.outside_rule.has_value());
    const int status = console.report(registered);
    if (!registered.succeeded()) {
        return status;
    }
    console.out() << registered.message->path << '\n';
    const auto refreshed = workflow::refresh(context.folder, *start.session);
    for (const messages::Message& notice : refreshed.notices) {
        console.tell(notice);
    }
    return refreshed.failure.went_wrong() ? console.report(refreshed.failure) : kDone;
}

} // namespace

extern const Command kRegister{
    .name = "register",
    .synopsis = catalogue::Phrase::RegisterSynopsis,
    .summary = catalogue::Phrase::RegisterSummary,
    .details = catalogue::Phrase::RegisterDetails,
    .options = kOptions,
    .run = run,
};

} // namespace cli
