// simulate: runs of the calculator's process, each from its own generator stream of the seed, summed up as means
// and percentiles per level and for the total. One run is exactly the calculator's run.
#include "cli/command.h"
#include "cli/json_text.h"
#include "cli/text_columns.h"
#include "cli/values.h"
#include "tools/projection.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace cli {
namespace {

using catalogue::Phrase;
using messages::MessageId;

// Only --clients is required; run supplies the values for the other three.
constexpr OptionSpec kOptions[] = {{"--clients", true}, {"--runs", true}, {"--seed", true}, {"--format", true}};

// Shared by the clients and dollars of each level and by the total, so these objects all have the
// same four keys.
std::string spread_json(const tools::Spread& s) {
    return "{\"mean\":" + json_number(s.mean) + ",\"p5\":" + std::to_string(s.p5) +
           ",\"p50\":" + std::to_string(s.p50) + ",\"p95\":" + std::to_string(s.p95) + "}";
}

// The JSON is put together by hand. The starting clients, runs and seed are written out with the
// results, so the output alone is enough to run the same simulation again, even when the seed came
// from the clock.
std::string as_json(const tools::ProjectionRequest& request, const tools::Projection& p) {
    std::string out = "{\"clients\":" + std::to_string(request.starting) + ",\"runs\":" + std::to_string(request.runs) +
                      ",\"seed\":" + std::to_string(request.seed) + ",\"levels\":[";
    // The comma goes before each element but the first, so none trails and an empty list gives a
    // valid "levels":[]. Levels are numbered from 1 while the index starts at 0: p.levels[0] is
    // written as level 1.
    for (std::size_t i = 0; i < p.levels.size(); ++i) {
        out += (i == 0 ? "{\"level\":" : ",{\"level\":") + std::to_string(i + 1) +
               ",\"clients\":" + spread_json(p.levels[i].clients) + ",\"dollars\":" + spread_json(p.levels[i].dollars) +
               "}";
    }
    return out + "],\"total\":{\"dollars\":" + spread_json(p.total.dollars) + "}}\n";
}

// The widths 14, 12, 12 and 12 must match those of head in as_text, or the figures no longer stand
// under their headings.
std::string spread_text(const tools::Spread& s) {
    char mean[32];
    // snprintf never writes past the 32 bytes and always ends the text with a null; a mean of
    // 1234.5 becomes "1234.50".
    std::snprintf(mean, sizeof mean, "%.2f", s.mean);
    return pad_right(mean, 14) + pad_right(std::to_string(s.p5), 12) + pad_right(std::to_string(s.p50), 12) +
           pad_right(std::to_string(s.p95), 12);
}

std::string as_text(const tools::ProjectionRequest& request, const tools::Projection& p, const Console& console) {
    std::string out = console.words(Phrase::SimulationHeading, {.number = request.starting,
                                                                .reason = std::to_string(request.seed),
                                                                .entry = std::to_string(request.runs)}) +
                      "\n\n";
    const std::string head =
        pad_right(console.words(Phrase::Mean), 14) + pad_right("5%", 12) + pad_right("50%", 12) + pad_right("95%", 12);
    const auto level = [&console](std::size_t i) {
        return pad_left(console.words(Phrase::LevelCaption, static_cast<std::int64_t>(i + 1)), 12);
    };
    out += pad_left(console.words(Phrase::Clients), 12) + head + '\n';
    for (std::size_t i = 0; i < p.levels.size(); ++i) {
        out += level(i) + spread_text(p.levels[i].clients) + '\n';
    }
    out += '\n' + pad_left(console.words(Phrase::Dollars), 12) + head + '\n';
    for (std::size_t i = 0; i < p.levels.size(); ++i) {
        out += level(i) + spread_text(p.levels[i].dollars) + '\n';
    }
    out += pad_left(console.words(Phrase::Total), 12) + spread_text(p.total.dollars) + '\n';
    return out;
}

// One run as the calculator shows it (the calculator's own text, in the words its window shows), with the seed that
// makes it again.
std::string calculator_text(const tools::ProjectionRequest& request, const Console& console) {
    tools::Generator generator(request.seed);
    std::string text = tools::result_text(tools::simulate(request.starting, generator));
    std::string out;
    for (const char c : text) {
        if (c != '\r') {
            out += c;
        }
    }
    return out + '\n' + console.words(Phrase::SimulationSeed, {.entry = std::to_string(request.seed)}) + '\n';
}

int run(Context& context, const Arguments& arguments) {
    Console& console = context.console;
    const auto clients = arguments.value("--clients");
    if (!clients) {
        return console.wrong({.id = MessageId::MissingOption, .reason = "--clients"}, context.usage);
    }
    tools::ProjectionRequest request;
    // The calculator's box: its own reading of the text, and its own message for what it refuses.
    const auto starting = tools::parse_quantity(*clients);
    if (!starting) {
        return console.wrong({.id = MessageId::EnterQuantity}, context.usage);
    }
    request.starting = *starting;
    request.runs = 1;
    if (const auto runs = arguments.value("--runs")) {
        const auto n = decimal(*runs);
        if (!n || *n < static_cast<std::uint64_t>(tools::kFewestRuns) ||
            *n > static_cast<std::uint64_t>(tools::kMostRuns)) {
            return console.wrong({.id = MessageId::RunsOutOfRange, .reason = *runs}, context.usage);
        }
        request.runs = static_cast<std::int64_t>(*n);
    }
    request.seed = tools::clock_seed();
    if (const auto seed = arguments.value("--seed")) {
        const auto n = tools::parse_seed(*seed);
        if (!n) {
            return console.wrong({.id = MessageId::BadSeed, .reason = *seed}, context.usage);
        }
        request.seed = *n;
    }
    const auto format = format_option(arguments, {"text", "json"});
    if (const auto* problem = std::get_if<messages::Message>(&format)) {
        return console.wrong(*problem, context.usage);
    }
    const bool json = std::get<std::string>(format) == "json";
    if (!json && request.runs == 1) {
        console.out() << calculator_text(request, console);
        return kDone;
    }
    const tools::Projection projection = tools::project(request);
    console.out() << (json ? as_json(request, projection) : as_text(request, projection, console));
    return kDone;
}

} // namespace

extern const Command kSimulate{
    .name = "simulate",
    .synopsis = catalogue::Phrase::SimulateSynopsis,
    .summary = catalogue::Phrase::SimulateSummary,
    .details = catalogue::Phrase::SimulateDetails,
    .options = kOptions,
    .uses_folder = false,
    .run = run,
};

} // namespace cli
