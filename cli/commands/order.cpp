// order: the eligibility check the main window runs on activation, and when it opens the order, what "Order next
// level" does.
#include "cli/command.h"
#include "cli/local_time.h"
#include "cli/values.h"
#include "cli/working_folder.h"
#include "workflow/ordering.h"

#include <ostream>

namespace cli {
namespace {

using messages::MessageId;
using messages::Outcome;

constexpr OptionSpec kOptions[] = {{"--level", true}};

int run(Context& context, const Arguments& arguments) {
    Console& console = context.console;
    const auto level = level_option(arguments);
    if (const auto* problem = std::get_if<messages::Message>(&level)) {
        return console.wrong(*problem, context.usage);
    }
    const auto start = start_session(context, plan_for(context, Use::Write), std::get<std::optional<int>>(level));
    if (!start.session) {
        return start.status;
    }
    const int working = start.session->working_level;
    const Outcome eligibility = workflow::check_eligibility(context.folder, working);
    // A check that failed is told as it is. Any other outcome short of success is replaced by that
    // of why_not_eligible, a second call that looks for the reason.
    if (eligibility.kind == Outcome::Kind::Failed) {
        return console.report(eligibility);
    }
    if (!eligibility.succeeded()) {
        return console.report(workflow::why_not_eligible(context.folder, working));
    }
    // The status returned is not used: from here on the ordering decides how the command ends.
    console.report(eligibility);
    const Outcome ordered = workflow::order_next_level(context.folder, working, local_today());
    // Nothing to order becomes a refusal, so that the member gets a message that says so and a
    // script the status of a refusal.
    if (ordered.kind == Outcome::Kind::Nothing) {
        return console.report(Outcome::refused({.id = MessageId::NothingLeftToOrder}));
    }
    const int status = console.report(ordered);
    if (ordered.succeeded()) {
        // The path goes to standard output on a line by itself, where a script can take it; this
        // relies on a successful order carrying a message.
        console.out() << ordered.message->path << '\n';
    }
    return status;
}

} // namespace

extern const Command kOrder{
    .name = "order",
    .synopsis = catalogue::Phrase::OrderSynopsis,
    .summary = catalogue::Phrase::OrderSummary,
    .details = catalogue::Phrase::OrderDetails,
    .options = kOptions,
    .run = run,
};

} // namespace cli
