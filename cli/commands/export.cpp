// export: the client base, or the part --level and --match choose, in a format of other programs, to a file
// written whole or not at all, or to standard output.
#include "cli/client_selection.h"
#include "cli/command.h"
#include "cli/file_output.h"
#include "cli/values.h"
#include "exchange/export_format.h"

#ifdef LADDERWISE_WITH_SPREADSHEET
#include "spreadsheet/export_file.h"
#endif

#include <cerrno>
#include <ostream>
#include <system_error>

namespace cli {
namespace {

constexpr OptionSpec kOptions[] = {{"--format", true}, {"--level", true}, {"--match", true}, {"-o", true}};

int run(Context& context, const Arguments& arguments) {
    // Checked here because export, unlike list and balance, demands an explicit format.
    if (!arguments.has("--format")) {
        return context.console.wrong({.id = messages::MessageId::MissingOption, .reason = "--format"}, context.usage);
    }
    const auto level = level_option(arguments);
#ifdef LADDERWISE_WITH_SPREADSHEET
    // xlsx is accepted only in a build with the spreadsheet code, whose export_bytes then takes
    // the place of write_export for every format.
    const auto format = format_option(arguments, {"csv", "csv-excel", "vcard", "json", "xlsx"});
#else
    const auto format = format_option(arguments, {"csv", "csv-excel", "vcard", "json"});
#endif
    for (const auto* problem : {std::get_if<messages::Message>(&level), std::get_if<messages::Message>(&format)}) {
        if (problem) {
            return context.console.wrong(*problem, context.usage);
        }
    }
    // The target is settled before the clients are selected, so an unusable name ends the command
    // without reading them. Left empty, it means standard output.
    std::optional<NamedFile> target;
    if (const auto output = arguments.value("-o")) {
        target = named_file(*output);
        if (!target) {
            // No file has been tried yet, so there is no system error to quote; the text for
            // EINVAL gives the reason.
            context.console.tell({.id = messages::MessageId::CannotCreateFile,
                                  .path = *output,
                                  .reason = std::generic_category().message(EINVAL)});
            return kCouldNotRun;
        }
    }
    const auto rows =
        select_clients(context, std::get<std::optional<int>>(level), arguments.value("--match").value_or(""));
    if (!rows) {
        return kCouldNotRun;
    }
    // The result is dereferenced unchecked, so each name in the lists above must be one
    // format_named knows.
    const exchange::ExportFormat chosen = *exchange::format_named(std::get<std::string>(format));
#ifdef LADDERWISE_WITH_SPREADSHEET
    const auto made = spreadsheet::export_bytes(rows->rows, chosen, target ? target->shown : std::string("-"));
    if (made.failure.kind != messages::Outcome::Kind::Nothing) {
        return context.console.report(made.failure);
    }
    // Refers into made, which lives until run returns; the other branch declares a value of the
    // same name, so that the output below is shared.
    const std::string& bytes = made.value;
#else
    const std::string bytes = exchange::write_export(rows->rows, chosen);
#endif
    // The bytes are complete by now, so a failed conversion has left standard output and the file
    // untouched.
    if (!target) {
        context.console.out() << bytes;
        return kDone;
    }
    return context.console.report(write_named_file(*target, bytes, context.folder));
}

} // namespace

extern const Command kExport{
    .name = "export",
    .synopsis = catalogue::Phrase::ExportSynopsis,
    .summary = catalogue::Phrase::ExportSummary,
    .details = catalogue::Phrase::ExportDetails,
    .options = kOptions,
    .run = run,
};

} // namespace cli
