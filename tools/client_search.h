// The client search: an index of the client base built once, then filtered on every keystroke and sorted by any
// column. Texts stay in windows-1251 as stored; the query arrives as UTF-8 and is converted once per call.
#pragma once

#include "messages/outcome.h"
#include "records/client_base.h"
#include "records/contact_card.h"
#include "tools/client_queries.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The columns a list of clients can be sorted by; Stored is the order of the records in the base.
enum class Column { Stored, Level, Name, Email1, Email2, ICQ, WMID, Other, Package };
enum class SortOrder { Ascending, Descending };

class ClientIndex {
public:
    // One row per whole record of the base, row i being record i + 1; a trailing fragment is not a client.
    // Throws records::FileError when the base cannot be read; index_clients tells it as an Outcome instead.
    static ClientIndex build(const records::ClientBase& base);
    // The same from the bytes of a base held in memory.
    static ClientIndex from_bytes(std::string_view base_bytes);

    std::int32_t size() const { return static_cast<std::int32_t>(rows_.size()); }
    std::int64_t record_number(std::int32_t row) const { return static_cast<std::int64_t>(row) + 1; }
    std::int16_t level(std::int32_t row) const { return levels_[static_cast<std::size_t>(row)]; }
    // The field as the windows show it (spaces trimmed), windows-1251.
    std::string_view text(std::int32_t row, records::Field field) const;
    // The stored PackagePath with its spaces trimmed, windows-1251.
    std::string_view package(std::int32_t row) const;

    // The rows, in stored order, of the given level (kAllLevels: every level) whose card matches the query: each
    // space-separated word of it is found in one of the six fields, Latin letters compared without regard to case,
    // every other character exactly. An empty query matches every row; a word holding a character that
    // windows-1251 cannot represent matches none.
    std::vector<std::int32_t> filter(std::string_view utf8_query, int level = kAllLevels) const;

    // Stable sort of rows (as filter returned them) by a column: texts in alphabetical order with Latin and
    // Cyrillic letters compared without regard to case and runs of digits by their value; rows that compare
    // equal keep their order. Many rows in stored order (a keystroke's) take the column's order of every row,
    // made at the first such sort, instead of being sorted afresh.
    void sort(std::vector<std::int32_t>& rows, Column column, SortOrder order = SortOrder::Ascending) const;

    // The cards' bytes a filter searches, each field followed by a zero byte.
    std::string_view search_bytes() const { return text_; }

    // One test of a filter's pass over the rows: the bits a row's set must hold.
    struct Test {
        const std::uint64_t* set;
        std::uint64_t needed;
    };

private:
    struct Row {
        std::uint32_t start = 0;              // where the row's six fields begin in text_
        std::array<std::uint8_t, 6> end_of{}; // offset of the zero byte closing each field, from start
        std::uint8_t package_size = 0;
        std::array<char, records::kPackagePathWidth> package{};
    };
    // 256 bits, one per byte value or per hashed pair of neighbouring bytes.
    using Bits = std::array<std::uint64_t, 4>;
    struct Word;

    void reserve(std::size_t rows);
    void add(const records::ClientRecordView& record);
    std::uint32_t row_end(std::size_t row) const { return rows_[row].start + rows_[row].end_of[5] + 1u; }
    static std::size_t field_start(const Row& row, std::size_t field) {
        return field == 0 ? 0 : row.end_of[field - 1] + 1u;
    }
    static bool inside_one_field(const Row& row, std::size_t offset, std::size_t length);
    bool row_holds(std::size_t row, const Word& word) const;
    std::size_t keep_rows(const std::vector<Test>& tests, int level, std::int32_t* out) const;
    std::string_view sort_text(std::int32_t row, Column column) const;
    // The stable sort itself; with run_start, also where each run of equal keys begins in the result.
    void sort_afresh(std::vector<std::int32_t>& rows, Column column, SortOrder order,
                     std::vector<std::size_t>* run_start = nullptr) const;

    // Every row in a column's ascending order, and where each run of equal keys begins in it (with the end).
    struct Ordering {
        std::vector<std::int32_t> rows;
        std::vector<std::size_t> run_start;
    };
    static constexpr std::size_t kColumns = 9;
    struct Orderings {
        std::array<std::once_flag, kColumns> made;
        std::array<Ordering, kColumns> by_column;
    };
    const Ordering& ordering(Column column) const;

    std::vector<Row> rows_;
    std::vector<std::int16_t> levels_;
    std::string text_; // the shown fields as stored
    // Per row, the byte values and the hashed byte pairs its fields hold (A..Z lowered), word k of the 256 bits in
    // byte_sets_[k][row]: a word whose bytes or pairs a row lacks is ruled out without reading the row.
    std::array<std::vector<std::uint64_t>, 4> byte_sets_;
    std::array<std::vector<std::uint64_t>, 4> pair_sets_;
    // Made when first needed, from the rows above, which do not change after the index is built; copies of an
    // index share them.
    std::shared_ptr<Orderings> orderings_ = std::make_shared<Orderings>();
};

// The index of the base for a window: an empty one and the failure when the base cannot be read.
messages::Result<ClientIndex> index_clients(const records::ClientBase& base);

// The client base indexed as a reader that writes nothing takes it: without a base.lvk, no clients (none is made);
// at most the records a base may hold, too_long when the file holds more. Failed when it cannot be read.
struct BaseIndex {
    ClientIndex index;
    bool too_long = false;
};
messages::Result<BaseIndex> read_client_index(const records::Folder& folder);

} // namespace tools
