// balance: the figures of the balance window, purchases of the held levels and sales of the packages written.
#include "tools/balance.h"
#include "cli/command.h"
#include "cli/text_columns.h"
#include "cli/values.h"

#include <ostream>
#include <string>

namespace cli {
namespace {

using catalogue::Phrase;

constexpr OptionSpec kOptions[] = {{"--format", true}};

// Entries 0 to 6 of buy and sell are levels 1 to 7, entry 7 the figure for all levels, written
// outside the array. Amounts go out as plain numbers, not through tools::money as in as_text.
std::string as_json(const tools::Balance& balance) {
    std::string out = "{\"levels\":[";
    for (std::size_t i = 0; i < 7; ++i) {
        out += (i == 0 ? "" : ",");
        out += "{\"level\":" + std::to_string(i + 1) + ",\"buy\":" + std::to_string(balance.buy[i]) +
               ",\"sell\":" + std::to_string(balance.sell[i]) + "}";
    }
    out += "],\"buy\":" + std::to_string(balance.buy[7]) + ",\"sell\":" + std::to_string(balance.sell[7]) +
           ",\"total\":" + std::to_string(balance.total) + "}\n";
    return out;
}

std::string as_text(const tools::Balance& balance, const Console& console) {
    const auto row = [](std::string_view caption, const std::string& buy, const std::string& sell) {
        std::string line = pad_left(caption, 12) + pad_right(buy, 10) + pad_right(sell, 10);
        // Cuts the padding at the end, which the Total row has because its sale figure is empty.
        // For a row of spaces alone find_last_not_of gives npos, and npos + 1 is 0, so the whole
        // line would be erased.
        line.erase(line.find_last_not_of(' ') + 1);
        return line + '\n';
    };
    std::string out = row("", console.words(Phrase::Bought), console.words(Phrase::Sold));
    for (std::size_t i = 0; i < 7; ++i) {
        out += row(console.words(Phrase::LevelCaption, static_cast<std::int64_t>(i + 1)), tools::money(balance.buy[i]),
                   tools::money(balance.sell[i]));
    }
    out += row(console.words(Phrase::AllLevels), tools::money(balance.buy[7]), tools::money(balance.sell[7]));
    out += row(console.words(Phrase::Total), tools::money(balance.total), "");
    return out;
}

// A wrong --format is told before the balance is computed; past that check the variant holds the
// name, so std::get cannot throw.
int run(Context& context, const Arguments& arguments) {
    const auto format = format_option(arguments, {"text", "json"});
    if (const auto* problem = std::get_if<messages::Message>(&format)) {
        return context.console.wrong(*problem, context.usage);
    }
    const tools::Balance balance = tools::compute_balance(context.folder);
    context.console.out() << (std::get<std::string>(format) == "json" ? as_json(balance)
                                                                      : as_text(balance, context.console));
    return kDone;
}

} // namespace

// extern, because a const at namespace scope is otherwise local to its file, and the command table
// could not link to it.
extern const Command kBalance{
    .name = "balance",
    .synopsis = catalogue::Phrase::BalanceSynopsis,
    .summary = catalogue::Phrase::BalanceSummary,
    .details = catalogue::Phrase::BalanceDetails,
    .options = kOptions,
    .run = run,
};

} // namespace cli
