// balance and simulate: the figures of the balance window and of the projection for a seed, read back by
// Python's json module; one run is the calculator's own.
#include "tests/cli/cli_runner.h"
#include "tests/exchange/python_check.h"
#include "tools/balance.h"
#include "tools/projection.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace cli_testing;
using exchange_testing::run_python;

namespace {

// Seventeen significant digits are enough for a double to be read back as the same value, so
// Python can compare the means with == and needs no tolerance: 0.1 is written 0.10000000000000001
// and parses to the same double.
std::string python_number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

TEST(Balance, JsonHoldsTheBalanceWindowsFigures) {
    testing_support::TempFolder t;
    lay_member_folder(t, 3);
    // Level 1 has packages 1, 2, 3 and 5, with 4 left out on purpose; key3_2 likewise stands
    // without a key3_1.
    for (const char* package : {"key1_1", "key1_2", "key1_3", "key1_5", "key2_1", "key3_2"}) {
        t.write(std::string("clients/") + package + ".lvk", std::string(1064, '\0'));
    }
    const tools::Balance balance = tools::compute_balance(t.folder());
    // The other expected figures come from compute_balance itself, so this one is worked by hand:
    // packages 1 to 3 count at 10 each, 30 in all, and key1_5 after the gap adds nothing.
    ASSERT_EQ(balance.sell[0], 3 * 10) << "the run of packages stops at the gap";
    const CliRun run = run_in(t, {"balance", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    t.write("balance.json", run.out);
    std::string levels = "[";
    // Indexes 0 to 6 are levels 1 to 7; index 7, used below, holds the column's sum. The comma
    // after the last entry is allowed in a Python list, so the loop needs no special case.
    for (int i = 0; i < 7; ++i) {
        levels += "{'level': " + std::to_string(i + 1) + ", 'buy': " + std::to_string(balance.buy[i]) +
                  ", 'sell': " + std::to_string(balance.sell[i]) + "},";
    }
    // Comparing dicts ignores the order of their keys, so the order of the top-level keys is
    // asserted separately.
    const auto python = run_python(t,
                                   "import json, sys\n"
                                   "got = json.loads(open(sys.argv[1], encoding='utf-8').read())\n"
                                   "expected = {'levels': " +
                                       levels + "], 'buy': " + std::to_string(balance.buy[7]) + ", 'sell': " +
                                       std::to_string(balance.sell[7]) + ", 'total': " + std::to_string(balance.total) +
                                       "}\n"
                                       "assert got == expected, got\n"
                                       "assert list(got.keys()) == ['levels', 'buy', 'sell', 'total']\n",
                                   "balance.json");
    EXPECT_EQ(python.status, 0) << python.output;

    // The text form is checked only for the total's label and its amount, not for its layout.
    const CliRun text = run_in(t, {"balance"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find(words(catalogue::Phrase::Total)), std::string::npos);
    EXPECT_NE(text.out.find(tools::money(balance.total)), std::string::npos) << text.out;
}

// The projection's figures for a request, as a Python dict literal in the json's layout.
std::string expected_projection(const tools::ProjectionRequest& request) {
    // The projection is run again here, in the test's own process; the figures can match the
    // program's only because the seed fixes the random draws.
    const tools::Projection p = tools::project(request);
    const auto spread = [](const tools::Spread& s) {
        return "{'mean': " + python_number(s.mean) + ", 'p5': " + std::to_string(s.p5) +
               ", 'p50': " + std::to_string(s.p50) + ", 'p95': " + std::to_string(s.p95) + "}";
    };
    // The clients and runs come from the request, so the json must report the values after
    // parsing: 2 for " 2.5 ", and 1 run where --runs is not given.
    std::string out = "{'clients': " + std::to_string(request.starting) + ", 'runs': " + std::to_string(request.runs) +
                      ", 'seed': " + std::to_string(request.seed) + ", 'levels': [";
    for (std::size_t i = 0; i < p.levels.size(); ++i) {
        out += "{'level': " + std::to_string(i + 1) + ", 'clients': " + spread(p.levels[i].clients) +
               ", 'dollars': " + spread(p.levels[i].dollars) + "},";
    }
    return out + "], 'total': {'dollars': " + spread(p.total.dollars) + "}}";
}

TEST(Simulate, JsonHoldsTheProjectionsFiguresForTheSeed) {
    testing_support::TempFolder t;
    // Each case pairs the arguments with the request they must amount to. The second seed is 2^64
    // - 1, the largest a 64-bit unsigned number holds, and a double could not carry it exactly;
    // the third leaves out --runs and takes a negative number of clients.
    const struct {
        std::vector<std::string> args;
        tools::ProjectionRequest request;
    } cases[] = {
        {{"--clients", "4", "--runs", "2000", "--seed", "42"}, {.starting = 4, .runs = 2000, .seed = 42}},
        // As the calculator's box takes it: spaces around, and a half rounded to the even neighbour.
        {{"--clients", " 2.5 ", "--runs", "7", "--seed", "18446744073709551615"},
         {.starting = 2, .runs = 7, .seed = 18446744073709551615u}},
        {{"--clients", "-3", "--seed", "0"}, {.starting = -3, .runs = 1, .seed = 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        std::vector<std::string> args = {"simulate", "--format", "json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = run_cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        t.write("simulate.json", run.out);
        const auto python = run_python(t,
                                       "import json, sys\n"
                                       "got = json.loads(open(sys.argv[1], encoding='utf-8').read())\n"
                                       "expected = " +
                                           expected_projection(c.request) + "\nassert got == expected, got\n",
                                       "simulate.json");
        EXPECT_EQ(python.status, 0) << python.output;
    }
}

// No seed is given to the first run, so the program chooses one and prints it. The test reads that
// seed back, repeats the run through the calculator's own functions, then through the program with
// --seed.
TEST(Simulate, OneRunIsTheCalculatorsRunAndItsSeedMakesItAgain) {
    const CliRun run = run_cli({"simulate", "--clients", "7"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The seed's line, the seed left out: the words before it.
    const std::string seed_words = words(catalogue::Phrase::SimulationSeed, {.entry = ""});
    // The last occurrence is taken because the seed's line follows the run's text; what comes
    // before it is compared whole below.
    const std::size_t at = run.out.rfind(seed_words);
    ASSERT_NE(at, std::string::npos) << run.out;
    // stoull stops at the first character that is not a digit, so the line's end does no harm.
    const std::uint64_t seed = std::stoull(run.out.substr(at + seed_words.size()));
    tools::Generator generator(seed);
    std::string calculator = tools::result_text(tools::simulate(7, generator));
    // The calculator's text has carriage returns, while the program's output is expected with bare
    // newlines.
    std::erase(calculator, '\r');
    EXPECT_EQ(run.out.substr(0, at), calculator + "\n");
    // Given its seed, the run must print the same text to the byte, the seed's line included.
    EXPECT_EQ(run_cli({"simulate", "--clients", "7", "--seed", std::to_string(seed)}).out, run.out);
}

TEST(Simulate, TextOfManyRunsShowsTheSpreads) {
    const CliRun run = run_cli({"simulate", "--clients", "4", "--runs", "100", "--seed", "9"});
    ASSERT_EQ(run.status, 0) << run.err;
    // With the same seed the percentile is a fixed number, so it can be looked for in the text as
    // it stands.
    const tools::Projection p = tools::project({.starting = 4, .runs = 100, .seed = 9});
    EXPECT_TRUE(run.out.starts_with(
        words(catalogue::Phrase::SimulationHeading, {.number = 4, .reason = "9", .entry = "100"}) + "\n\n"))
        << run.out;
    EXPECT_NE(run.out.find(std::to_string(p.total.dollars.p95)), std::string::npos) << run.out;
}

} // namespace
