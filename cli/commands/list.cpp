// list: the client base in stored order, for people (text) or in a format of other programs.
#include "cli/client_selection.h"
#include "cli/command.h"
#include "cli/values.h"
#include "exchange/export_format.h"

#include <ostream>

namespace cli {
namespace {

constexpr OptionSpec kOptions[] = {{"--level", true}, {"--match", true}, {"--format", true}};

int run(Context& context, const Arguments& arguments) {
    const auto level = level_option(arguments);
    // The names export takes in a build without spreadsheets, plus text; xlsx is not accepted here
    // in any build.
    const auto format = format_option(arguments, {"text", "csv", "csv-excel", "vcard", "json"});
    // When both are wrong, only the level's problem is told, as it comes first.
    for (const auto* problem : {std::get_if<messages::Message>(&level), std::get_if<messages::Message>(&format)}) {
        if (problem) {
            return context.console.wrong(*problem, context.usage);
        }
    }
    const auto rows =
        select_clients(context, std::get<std::optional<int>>(level), arguments.value("--match").value_or(""));
    if (!rows) {
        return kCouldNotRun;
    }
    const std::string& name = std::get<std::string>(format);
    // text is the table for people and does not go through format_named; the other four do, and
    // the result is dereferenced unchecked, so a name added to the list above must be known there
    // too.
    if (name == "text") {
        context.console.out() << client_table(rows->rows, context.console.language());
    } else {
        context.console.out() << exchange::write_export(rows->rows, *exchange::format_named(name));
    }
    // A selection that comes back with no clients ends here as well, with kDone.
    return kDone;
}

} // namespace

extern const Command kList{
    .name = "list",
    .synopsis = catalogue::Phrase::ListSynopsis,
    .summary = catalogue::Phrase::ListSummary,
    .details = catalogue::Phrase::ListDetails,
    .options = kOptions,
    .run = run,
};

} // namespace cli
