// What the program exports, its own readers take back with the same six texts.
#include "exchange/csv.h"
#include "exchange/export_format.h"
#include "exchange/vcard.h"
#include "tests/exchange/exchange_support.h"
#include "tests/exchange/import_text.h"

#include <gtest/gtest.h>

using namespace exchange;
using namespace exchange_testing;

namespace {

// The samples and texts that test each format's quoting: separators, quotes, apostrophes before formula
// characters, backslashes, line breaks at either end, a name of 20 characters.
std::vector<SampleClient> clients() {
    auto all = sample_clients();
    all.push_back({3, {"'=not a formula", "''@x", "a;b,c\"d", "\\", "\\n", "\r\nstarts and ends\r\n"}, "p"});
    all.push_back({4, {"Twenty characters!!!", "-", "=", "'", "+", "; , \\; \\, \"\" '"}, "p"});
    return all;
}

class RoundTrip : public ::testing::TestWithParam<ExportFormat> {};

TEST_P(RoundTrip, GivesTheSameSixTexts) {
    testing_support::TempFolder t;
    write_base(t, clients());
    const auto rows = read_client_rows(records::ClientBase::open(t.folder())).rows;
    const std::string file = write_export(rows, GetParam());
    const auto parsed = GetParam() == ExportFormat::VCard ? parse_vcard(file) : parse_csv(file);
    ASSERT_TRUE(parsed.ok()) << exchange_testing::import_text(*parsed.error);
    ASSERT_EQ(parsed.contacts.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(parsed.contacts[i].texts, rows[i].card) << "client " << i + 1;
        EXPECT_EQ(parsed.contacts[i].number, static_cast<std::int64_t>(i + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip,
                         ::testing::Values(ExportFormat::Csv, ExportFormat::CsvExcel, ExportFormat::VCard),
                         [](const auto& info) {
                             return info.param == ExportFormat::Csv        ? std::string("CSV")
                                    : info.param == ExportFormat::CsvExcel ? std::string("CsvExcel")
                                                                           : std::string("vCard");
                         });

} // namespace
