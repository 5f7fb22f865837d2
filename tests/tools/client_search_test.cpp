// The client search over a client base on disk: which rows a query keeps, and the order of a sort.
#include "records/cp1251.h"
#include "tests/support/printable.h"
#include "tests/support/temp_folder.h"
#include "tools/client_search.h"

#include <gtest/gtest.h>
#include <random>

using namespace records;
using namespace testing_support;
using namespace tools;

namespace {

// A client as a test writes it, with texts in UTF-8 that are converted to stored bytes when the
// client is added.
struct Client {
    int level;
    std::array<std::string, 6> utf8; // Name..Other
    std::string package = "clients\\key1_1.lvk";
};

void add(const TempFolder& t, const Client& c) {
    ClientRecord r;
    r.level = static_cast<std::int16_t>(c.level);
    r.store_package_path(c.package);
    CardTexts stored;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i] = cp1251::stored_text(c.utf8[i]);
    }
    r.card = card_from_texts(stored);
    auto base = ClientBase::open(t.folder());
    // value() throws when the base has no free slot, which ends the test instead of writing to a
    // wrong place.
    base.append(base.free_slot().value(), r);
}

// Appends the clients in order and then reads the base once, so in a fresh folder row i is
// clients[i].
ClientIndex index_of(const TempFolder& t, const std::vector<Client>& clients) {
    for (const auto& c : clients) {
        add(t, c);
    }
    return ClientIndex::build(ClientBase::open(t.folder()));
}

// The expected rows are positions in this list, so new clients belong at the end. The fourth name
// fills its 20 characters and is followed directly by an address starting with uvw, which would
// expose a word matched across two fields. The fifth has spaces around its name and the one
// question mark.
const std::vector<Client> kClients = {
    {1, {"Ivan Petrov", "ivan@mail.example", "", "123456789", "", "likes skiing"}},
    {2, {"Мария", "MARIA@Example.ORG", "", "", "", "звонить вечером"}},
    {1, {"ПЕТР", "petr@example.org", "", "", "", "two\r\nlines"}},
    {3, {"abcdefghijklmnopqrst", "uvw@example.org", "", "", "", "pays in €uro"}},
    {1, {"  padded  ", "", "", "", "", "what?"}},
};

struct QueryCase {
    const char* query;
    int level;
    std::vector<std::int32_t> rows;
};

// Lets a failure show the query readably; bytes outside printable ASCII appear as codes.
void PrintTo(const QueryCase& c, std::ostream* out) {
    *out << '"' << testing_support::printable(c.query) << "\" level " << c.level;
}

class Search : public ::testing::TestWithParam<QueryCase> {};

TEST_P(Search, KeepsTheRowsHoldingEveryWord) {
    TempFolder t;
    const auto index = index_of(t, kClients);
    const auto& c = GetParam();
    EXPECT_EQ(index.filter(c.query, c.level), c.rows) << "query \"" << c.query << "\" level " << c.level;
}

// Some rows guard against particular mistakes. "what✓" would find "what?" if the missing character
// were turned into a question mark. The lone byte FF is invalid UTF-8, but taken as windows-1251
// it is the last letter of Мария and would find row 1. "stuv" and "tu" would match where the
// fourth name meets its address. "petr" finds row 0 through Petrov and row 2 through the address,
// not through the Cyrillic name.
INSTANTIATE_TEST_SUITE_P(
    Queries, Search,
    ::testing::Values(
        // empty and blank queries, level filter
        QueryCase{"", kAllLevels, {0, 1, 2, 3, 4}}, QueryCase{"   ", kAllLevels, {0, 1, 2, 3, 4}},
        QueryCase{"", 1, {0, 2, 4}}, QueryCase{"", 5, {}}, QueryCase{"", 0, {}}, QueryCase{"example", 2, {1}},
        QueryCase{"example", 6, {}},
        // Latin letters ignore case, in the query and in the card
        QueryCase{"ivan", kAllLevels, {0}}, QueryCase{"IVAN", kAllLevels, {0}}, QueryCase{"maria", kAllLevels, {1}},
        QueryCase{"eXaMpLe.OrG", kAllLevels, {1, 2, 3}}, QueryCase{"IVAN@MAIL.EXAMPLE", kAllLevels, {0}},
        QueryCase{"ivan@mail.examplf", kAllLevels, {}}, QueryCase{"abcdefghijklmnopqrst", kAllLevels, {3}},
        QueryCase{"abcdefghijklmnopqrstu", kAllLevels, {}},
        // several words: each found, in any field and any order
        QueryCase{"petr", kAllLevels, {0, 2}}, QueryCase{"ivan petrov", kAllLevels, {0}},
        QueryCase{"  petrov   ivan ", kAllLevels, {0}}, QueryCase{"example maria", kAllLevels, {1}},
        QueryCase{"maria ivan", kAllLevels, {}}, QueryCase{"two lines", kAllLevels, {2}}, QueryCase{"petr", 1, {0, 2}},
        QueryCase{"petr lines", 1, {2}},
        // digits, and a word inside a line of Other
        QueryCase{"456", kAllLevels, {0}}, QueryCase{"ines", kAllLevels, {2}},
        // Cyrillic letters compare exactly, case included
        QueryCase{"Мария", kAllLevels, {1}}, QueryCase{"ария", kAllLevels, {1}}, QueryCase{"мария", kAllLevels, {}},
        QueryCase{"МАРИЯ", kAllLevels, {}}, QueryCase{"ПЕТР", kAllLevels, {2}}, QueryCase{"петр", kAllLevels, {}},
        QueryCase{"вечером Мария", 2, {1}},
        // the upper half of windows-1251 beyond letters; characters it lacks match nothing, not even "?"
        QueryCase{"€uro", kAllLevels, {3}}, QueryCase{"€", kAllLevels, {3}}, QueryCase{"?", kAllLevels, {4}},
        QueryCase{"✓", kAllLevels, {}}, QueryCase{"what✓", kAllLevels, {}}, QueryCase{"ivan ✓", kAllLevels, {}},
        QueryCase{"\xff", kAllLevels, {}},
        // a word never spans two fields, and the padding of a field is not searched
        QueryCase{"rst", kAllLevels, {3}}, QueryCase{"uvw", kAllLevels, {3}}, QueryCase{"stuv", kAllLevels, {}},
        QueryCase{"tu", kAllLevels, {}}, QueryCase{"padded", kAllLevels, {4}}));

TEST(SearchIndex, HoldsWholeRecordsOnlyWithTheirShownTexts) {
    TempFolder t;
    // Called for the base it writes; the index it returns is not needed.
    index_of(t, {kClients[0], kClients[4]});
    std::string bytes = t.read("base.lvk");
    // 2 * 176 + 100 = 452 bytes are 2.57 records. The index rounds down to 2, unlike the details
    // lookup, which rounds to the nearest.
    bytes += std::string(100, 'x'); // a trailing fragment is not a client
    const auto index = ClientIndex::from_bytes(bytes);
    ASSERT_EQ(index.size(), 2);
    EXPECT_EQ(index.text(1, Field::Name), "padded");
    EXPECT_EQ(index.text(0, Field::Email2), "");
    EXPECT_EQ(index.text(0, Field::ICQ), "123456789");
    EXPECT_EQ(index.package(0), "clients\\key1_1.lvk");
    EXPECT_EQ(index.level(0), 1);
    // Rows count from 0 and records from 1.
    EXPECT_EQ(index.record_number(1), 2);
    EXPECT_EQ(index.filter("zz"), std::vector<std::int32_t>{});
}

TEST(SearchIndex, ReadsTheFullBaseAndAnEmptyOne) {
    TempFolder t;
    EXPECT_EQ(ClientIndex::build(ClientBase::open(t.folder())).size(), 0);
    EXPECT_TRUE(ClientIndex::build(ClientBase::open(t.folder())).filter("a").empty());
    // Every record in use, every field at full width: the row offsets must not wrap.
    ClientRecord r;
    r.level = 7;
    r.store_package_path("clients\\key7_1000.lvk");
    // These lengths are the full field widths, so no padding separates one field from the next.
    r.card = card(std::string(20, 'N'), std::string(30, 'E'), std::string(30, 'F'), std::string(10, '1'),
                  std::string(12, '2'), std::string(49, 'O') + "!");
    std::string bytes(static_cast<std::size_t>(kMaxClients) * kClientRecord, '\0');
    for (std::int64_t i = 0; i < kMaxClients; ++i) {
        r.number = static_cast<std::int16_t>(i + 1);
        // Just the number changes from record to record; the rest of the bytes repeat.
        r.to_bytes(bytes.data() + i * kClientRecord);
    }
    const auto index = ClientIndex::from_bytes(bytes);
    ASSERT_EQ(index.size(), kMaxClients);
    EXPECT_EQ(index.text(kMaxClients - 1, Field::Other), std::string(49, 'O') + "!");
    EXPECT_EQ(index.package(kMaxClients - 1), "clients\\key7_1000.lv");
    // "o!" matches the last two bytes of each record, so the search has to reach the very end of
    // the data, ignoring case on the way.
    EXPECT_EQ(index.filter("o!", 7).size(), static_cast<std::size_t>(kMaxClients));
    // N ends Name and E begins Email1, so "NE" exists solely across the border of two fields.
    EXPECT_TRUE(index.filter("NE").empty());
}

// Turns rows into UTF-8 names, so that orders can be compared as readable lists.
std::vector<std::string> names(const ClientIndex& index, const std::vector<std::int32_t>& rows) {
    std::vector<std::string> out;
    for (const auto row : rows) {
        out.push_back(cp1251::utf8_text(StoredText(index.text(row, Field::Name))));
    }
    return out;
}

TEST(SearchSort, OrdersAlphabeticallyIgnoringCaseAndKeepsTiesInStoredOrder) {
    TempFolder t;
    std::vector<Client> clients;
    int level = 1;
    for (const char* name : {"bob", "Alice", "Жук", "Ёж", "alice", "Еда", "абв", "ёлка", "Bob"}) {
        clients.push_back({level, {name, "", "", "", "", ""}});
        // Levels run 1, 2, 3, 1, 2, 3 and so on, which gives three clients per level for the sort
        // by level.
        level = level % 3 + 1;
    }
    const auto index = index_of(t, clients);
    auto rows = index.filter("");
    // Ё belongs between Е and Ж, although its windows-1251 code lies before А, so comparing bytes
    // would misplace it.
    index.sort(rows, Column::Name);
    EXPECT_EQ(names(index, rows),
              (std::vector<std::string>{"Alice", "alice", "bob", "Bob", "абв", "Еда", "Ёж", "ёлка", "Жук"}));
    // Descending is not the ascending list reversed: bob still comes before Bob, and Alice before
    // alice, because ties keep their stored order.
    index.sort(rows, Column::Name, SortOrder::Descending);
    EXPECT_EQ(names(index, rows),
              (std::vector<std::string>{"Жук", "ёлка", "Ёж", "Еда", "абв", "bob", "Bob", "Alice", "alice"}));
    // Sorting by Stored undoes the earlier sorts and gives the rows as the filter returned them.
    index.sort(rows, Column::Stored);
    EXPECT_EQ(rows, index.filter(""));
    index.sort(rows, Column::Level);
    EXPECT_EQ(names(index, rows),
              (std::vector<std::string>{"bob", "Ёж", "абв", "Alice", "alice", "ёлка", "Жук", "Еда", "Bob"}));
    index.sort(rows, Column::Stored, SortOrder::Descending);
    EXPECT_EQ(rows, (std::vector<std::int32_t>{8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST(SearchSort, ComparesRunsOfDigitsByValue) {
    TempFolder t;
    const auto index = index_of(t, {{1, {"a", "", "", "0100", "", ""}, "clients\\key1_10.lvk"},
                                    {1, {"b", "", "", "99", "", ""}, "clients\\key1_2.lvk"},
                                    {1, {"c", "", "", "", "", ""}, "clients\\key1_1.lvk"},
                                    {1, {"d", "", "", "100", "", ""}, "clients\\key1_1000.lvk"}});
    auto rows = index.filter("");
    // By value the package numbers are 1, 2, 10 and 1000. Compared as text, 10 and 1000 would come
    // before 2.
    index.sort(rows, Column::Package);
    EXPECT_EQ(names(index, rows), (std::vector<std::string>{"c", "b", "a", "d"}));
    // The empty text comes first, then 99, then the tie of 0100 and 100 in stored order. As text,
    // 0100 and 100 would both precede 99.
    index.sort(rows, Column::ICQ);
    EXPECT_EQ(names(index, rows), (std::vector<std::string>{"c", "b", "a", "d"})) << "0100 and 100 tie";
}

TEST(SearchSort, SortsWhatTheFilterKept) {
    TempFolder t;
    const auto index = index_of(t, kClients);
    auto rows = index.filter("example");
    // With case respected, MARIA would come before ivan. The fifth client has no address and is
    // not among the rows.
    index.sort(rows, Column::Email1);
    EXPECT_EQ(names(index, rows), (std::vector<std::string>{"Ivan Petrov", "Мария", "ПЕТР", "abcdefghijklmnopqrst"}));
}

// A keystroke's many rows take the order a sort of every row made once; that must be the stable sort of those
// rows: kept to any few of them, it is the order those few get from a sort of their own. Short texts of few
// letters and digits give long runs of equal keys, where the stored order of ties shows.
TEST(SearchSort, ManyRowsGetTheOrderFewRowsGetOfTheirOwn) {
    // A fixed seed, with remainders instead of library distributions, gives the same data on each
    // run and platform.
    std::mt19937 random(20261222);
    // E0 and C0 are the small and capital form of one Cyrillic letter in windows-1251, so they
    // should tie in a sort, as a and A do.
    const std::string alphabet = "aAb1 \xe0\xc0";
    constexpr std::size_t kRows = 3000;
    std::string bytes(kRows * kClientRecord, '\0');
    for (std::size_t i = 0; i < kRows; ++i) {
        ClientRecord r;
        r.level = static_cast<std::int16_t>(1 + random() % 3);
        CardTexts texts;
        for (const Field f : kCardFields) {
            std::string text;
            // Texts have 0 to 3 characters, so empty and repeated ones are frequent.
            for (std::size_t k = random() % 4; k > 0; --k) {
                text += alphabet[random() % alphabet.size()];
            }
            texts[static_cast<std::size_t>(f)] = StoredText(text);
        }
        r.card = card_from_texts(texts);
        r.store_package_path("clients\\key1_" + std::to_string(random() % 40) + ".lvk");
        r.to_bytes(bytes.data() + i * kClientRecord);
    }
    const auto index = ClientIndex::from_bytes(bytes);
    for (const Column column : {Column::Level, Column::Name, Column::Email1, Column::Email2, Column::ICQ, Column::WMID,
                                Column::Other, Column::Package}) {
        for (const SortOrder order : {SortOrder::Ascending, SortOrder::Descending}) {
            SCOPED_TRACE(testing::Message()
                         << "column " << static_cast<int>(column) << ", order " << static_cast<int>(order));
            std::vector<std::int32_t> many;
            for (std::int32_t row = 0; row < static_cast<std::int32_t>(kRows); ++row) {
                // Keeps about two rows in three, some 2000 of 3000, in stored order as a filter
                // would return them.
                if (random() % 3 != 0) {
                    many.push_back(row);
                }
            }
            ASSERT_GT(many.size(), 1000u);
            index.sort(many, column, order);
            for (int round = 0; round < 5; ++round) {
                std::vector<std::int32_t> few;
                std::vector<bool> in_few(kRows);
                for (const std::int32_t row : many) {
                    // Marks about one row in twenty of those in many, roughly 100. Rows outside
                    // many stay unmarked.
                    in_few[static_cast<std::size_t>(row)] = random() % 20 == 0;
                }
                // Going by row number puts few back into stored order; taking the rows from the
                // sorted list would hand the sort its answer.
                for (std::int32_t row = 0; row < static_cast<std::int32_t>(kRows); ++row) {
                    if (in_few[static_cast<std::size_t>(row)]) {
                        few.push_back(row);
                    }
                }
                // Together with the check on many above, this keeps the two groups far apart in
                // size, so the comparison stays one of a large sort with a small one.
                ASSERT_LT(few.size(), 200u);
                std::vector<std::int32_t> kept;
                // Drops the unmarked rows from the large result and leaves the order of the rest
                // as it was.
                std::copy_if(many.begin(), many.end(), std::back_inserter(kept),
                             [&](std::int32_t row) { return in_few[static_cast<std::size_t>(row)]; });
                index.sort(few, column, order);
                // If many came out as 7, 2, 9, 4 and the marked rows are 2, 4 and 7, then sorting
                // 2, 4, 7 alone must give 7, 2, 4. This holds for ties too.
                EXPECT_EQ(kept, few);
            }
        }
    }
}

// Cards of a small alphabet give many near matches at every offset, where a fast scan goes wrong first; the
// answer must equal the plain field-by-field search of every record.
TEST(SearchIndex, AgreesWithAPlainSearchOfEveryField) {
    std::mt19937 random(20240611);
    const std::string alphabet = "abAB \xe0\xc0";
    std::string bytes(600 * kClientRecord, '\0');
    for (std::size_t i = 0; i < 600; ++i) {
        ClientRecord r;
        r.level = static_cast<std::int16_t>(1 + random() % 3);
        CardTexts texts;
        for (const Field f : kCardFields) {
            // Lengths run from 0 to the full width, so some fields are empty and some touch the
            // next one without padding.
            const std::size_t length = random() % (field_width(f) + 1);
            std::string text;
            for (std::size_t k = 0; k < length; ++k) {
                text += alphabet[random() % alphabet.size()];
            }
            texts[static_cast<std::size_t>(f)] = StoredText(text);
        }
        r.card = card_from_texts(texts);
        r.to_bytes(bytes.data() + i * kClientRecord);
    }
    const auto index = ClientIndex::from_bytes(bytes);
    // Lowers the Latin letters alone. The bytes C0 and E0 stay different, because the search
    // compares Cyrillic letters exactly.
    const auto lower = [](std::string s) {
        for (char& c : s) {
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return s;
    };
    for (int round = 0; round < 300; ++round) {
        std::string query;
        // Queries have 1 to 7 characters, spaces included, so some are blank and some hold several
        // words.
        const std::size_t length = 1 + random() % 7;
        for (std::size_t k = 0; k < length; ++k) {
            query += alphabet[random() % alphabet.size()];
        }
        // 0 stands for no level filter; 1 to 3 are the levels in the data.
        const auto pick = static_cast<int>(random() % 4);
        const int level = pick == 0 ? kAllLevels : pick;
        std::vector<std::int32_t> expected;
        for (std::int32_t row = 0; row < 600; ++row) {
            const auto card = ClientRecord::from_bytes(bytes.data() + row * kClientRecord).card;
            bool all = true;
            // Splits at single spaces and skips the empty pieces. In "ab  B" the first space is at
            // 2, giving "ab"; the next piece is empty, and the last is "b" up to the end. A blank
            // query has no words, so all stays true and the row is kept.
            for (std::size_t at = 0; at < query.size();) {
                const std::size_t space = std::min(query.find(' ', at), query.size());
                const std::string word = lower(query.substr(at, space - at));
                at = space + 1;
                if (word.empty()) {
                    continue;
                }
                // Fields are searched one at a time in their shown form, so a word cannot match
                // across two fields or in padding.
                all = all && std::any_of(kCardFields.begin(), kCardFields.end(), [&](Field f) {
                          return lower(card.shown(f).bytes()).find(word) != std::string::npos;
                      });
            }
            if (all && (level == kAllLevels || index.level(row) == level)) {
                expected.push_back(row);
            }
        }
        // The query was made of windows-1251 bytes, while the filter takes UTF-8.
        const std::string utf8 = cp1251::utf8_text(StoredText(query));
        // Rows are collected in ascending order, so the comparison also pins the order in which
        // the filter returns them.
        ASSERT_EQ(index.filter(utf8, level), expected) << "query \"" << utf8 << "\" level " << level;
    }
}

} // namespace
