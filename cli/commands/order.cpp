// order: the eligibility check the main window runs on activation, and when it opens the order, what "Заказать
// новый уровень" does.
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
    if (eligibility.kind == Outcome::Kind::Failed) {
        return console.report(eligibility);
    }
    if (!eligibility.succeeded()) {
        return console.report(workflow::why_not_eligible(context.folder, working));
    }
    console.report(eligibility);
    const Outcome ordered = workflow::order_next_level(context.folder, working, local_today());
    if (ordered.kind == Outcome::Kind::Nothing) {
        return console.report(Outcome::refused({.id = MessageId::NothingLeftToOrder}));
    }
    const int status = console.report(ordered);
    if (ordered.succeeded()) {
        console.out() << ordered.message->path << '\n';
    }
    return status;
}

} // namespace

extern const Command kOrder{
    .name = "order",
    .synopsis = "[--level N]",
    .summary = "Orders the next level as \"Заказать новый уровень\" does, once the eligibility check allows it.",
    .details = "  --level N  the level to order from; the highest held without it\n"
               "Writes the order file level<N+1>.txt with the next upline's contacts and prints its name.",
    .options = kOptions,
    .run = run,
};

} // namespace cli
