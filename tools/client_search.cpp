// The substring scan is written by hand: the standard searchers cost several times one pass over the bytes, and
// the search must stay close to that pass. On x86-64 it compares the first and the last byte of a word at sixteen
// positions at once (SSE2, part of every x86-64 processor) and checks the bytes between only where both agree.
#include "tools/client_search.h"

#include "records/cp1251.h"
#include "records/numbers.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define LADDERWISE_SSE2 1
#endif

namespace tools {

using records::Field;

namespace {

constexpr std::size_t kCardOffset = 24;
constexpr std::size_t kPackageOffset = 4;
constexpr std::size_t kNoMore = static_cast<std::size_t>(-1);

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Calls hit(p) for every p at which word occurs in bytes[from, size); hit returns where to go on (at least
// p + 1), or kNoMore to stop.
template <class Hit> void find_all(std::string_view bytes, std::size_t from, std::string_view word, Hit&& hit) {
    const std::size_t m = word.size();
    if (m == 0 || m > bytes.size()) {
        return;
    }
    const char* hay = bytes.data();
    const std::size_t last_start = bytes.size() - m;
    const std::size_t middle = m > 2 ? m - 2 : 0;
    std::size_t p = from;
#ifdef LADDERWISE_SSE2
    const __m128i first = _mm_set1_epi8(word.front());
    const __m128i last = _mm_set1_epi8(word.back());
    // Each block tests the sixteen starts p..p+15; the second load ends at p + m + 14 <= size - 1.
    while (p + 15 <= last_start) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + p + m - 1));
        auto mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        std::size_t next = p + 16;
        while (mask != 0) {
            const std::size_t q = p + static_cast<std::size_t>(std::countr_zero(mask));
            mask &= mask - 1;
            if (std::memcmp(hay + q + 1, word.data() + 1, middle) != 0) {
                continue;
            }
            const std::size_t go_on = hit(q);
            if (go_on == kNoMore) {
                return;
            }
            if (go_on > q + 1) {
                next = std::max(go_on, q + 1);
                break;
            }
        }
        p = next;
    }
#endif
    while (p <= last_start) {
        if (hay[p] == word.front() && hay[p + m - 1] == word.back() &&
            std::memcmp(hay + p + 1, word.data() + 1, middle) == 0) {
            const std::size_t go_on = hit(p);
            if (go_on == kNoMore) {
                return;
            }
            p = std::max(go_on, p + 1);
        } else {
            ++p;
        }
    }
}

// The query's words in windows-1251 with Latin letters lowered; false when a word cannot match anything.
bool query_words(std::string_view utf8_query, std::vector<std::string>& words) {
    std::size_t at = 0;
    while (at < utf8_query.size()) {
        const std::size_t space = std::min(utf8_query.find(' ', at), utf8_query.size());
        const std::string_view word = utf8_query.substr(at, space - at);
        at = space + 1;
        if (word.empty()) {
            continue;
        }
        std::string bytes = records::cp1251::from_utf8(word);
        // A character outside windows-1251 (or a malformed sequence) does not come back unchanged.
        if (records::cp1251::to_utf8(bytes) != word) {
            return false;
        }
        std::transform(bytes.begin(), bytes.end(), bytes.begin(), fold);
        words.push_back(std::move(bytes));
    }
    // The longest word first: it usually leaves the fewest rows for the others.
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return true;
}

// Sort ranks of windows-1251 bytes: Latin and Cyrillic letters of both cases share a rank, Cyrillic after Latin,
// Ё right after Е.
struct Ranks {
    std::array<std::uint16_t, 256> of{};
    Ranks() {
        for (int b = 0; b < 256; ++b) {
            of[static_cast<std::size_t>(b)] =
                static_cast<std::uint16_t>(b < 0x80 ? fold(static_cast<char>(b)) : 0x100 + b);
        }
        for (int i = 0; i < 32; ++i) {
            const auto rank = static_cast<std::uint16_t>(0x300 + 2 * i + (i > 5 ? 2 : 0));
            of[static_cast<std::size_t>(0xC0 + i)] = rank;
            of[static_cast<std::size_t>(0xE0 + i)] = rank;
        }
        of[0xA8] = of[0xB8] = static_cast<std::uint16_t>(of[0xC5] + 1); // Ё, ё after Е
    }
};

const Ranks& ranks() {
    static const Ranks table;
    return table;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Alphabetical comparison with digit runs compared by value ("key1_2" before "key1_10").
int compare_texts(std::string_view a, std::string_view b) {
    const auto& rank = ranks().of;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            std::size_t i_end = i;
            std::size_t j_end = j;
            while (i_end < a.size() && is_digit(a[i_end])) {
                ++i_end;
            }
            while (j_end < b.size() && is_digit(b[j_end])) {
                ++j_end;
            }
            // Leading zeros do not change a value.
            std::size_t i_from = i;
            std::size_t j_from = j;
            while (i_from + 1 < i_end && a[i_from] == '0') {
                ++i_from;
            }
            while (j_from + 1 < j_end && b[j_from] == '0') {
                ++j_from;
            }
            if (i_end - i_from != j_end - j_from) {
                return i_end - i_from < j_end - j_from ? -1 : 1;
            }
            if (const int c = a.substr(i_from, i_end - i_from).compare(b.substr(j_from, j_end - j_from)); c != 0) {
                return c;
            }
            i = i_end;
            j = j_end;
            continue;
        }
        const auto ra = rank[static_cast<unsigned char>(a[i])];
        const auto rb = rank[static_cast<unsigned char>(b[j])];
        if (ra != rb) {
            return ra < rb ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}

} // namespace

ClientIndex ClientIndex::build(const records::ClientBase& base) {
    ClientIndex index;
    const auto count = base.whole_count();
    index.rows_.reserve(static_cast<std::size_t>(count));
    base.scan(count, [&](std::int64_t, std::string_view record) {
        index.add(record);
        return true;
    });
    return index;
}

ClientIndex ClientIndex::from_bytes(std::string_view base_bytes) {
    ClientIndex index;
    const std::size_t count = base_bytes.size() / records::kClientRecord;
    index.rows_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        index.add(base_bytes.substr(i * records::kClientRecord, records::kClientRecord));
    }
    return index;
}

void ClientIndex::add(std::string_view record) {
    Row row;
    row.start = static_cast<std::uint32_t>(text_.size());
    row.level = records::read_int16(record.data() + 2);
    const auto package = records::trim_spaces(record.substr(kPackageOffset, records::kPackagePathWidth));
    row.package_size = static_cast<std::uint8_t>(package.size());
    std::copy(package.begin(), package.end(), row.package.begin());
    for (const Field f : records::kCardFields) {
        const auto shown =
            records::trim_spaces(record.substr(kCardOffset + records::field_offset(f), records::field_width(f)));
        text_.append(shown);
        text_.push_back('\0');
        row.end_of[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(text_.size() - 1 - row.start);
    }
    folded_.resize(text_.size());
    std::transform(text_.begin() + row.start, text_.end(), folded_.begin() + row.start, fold);
    rows_.push_back(row);
}

std::string_view ClientIndex::text(std::int32_t row, Field field) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    const auto f = static_cast<std::size_t>(field);
    const std::size_t from = field_start(r, f);
    return std::string_view(text_).substr(r.start + from, r.end_of[f] - from);
}

std::string_view ClientIndex::package(std::int32_t row) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    return {r.package.data(), r.package_size};
}

bool ClientIndex::inside_one_field(const Row& row, std::size_t offset, std::size_t length) const {
    for (std::size_t f = 0; f < row.end_of.size(); ++f) {
        if (offset < row.end_of[f]) {
            return offset >= field_start(row, f) && offset + length <= row.end_of[f];
        }
    }
    return false;
}

bool ClientIndex::row_holds(std::size_t row, std::string_view word) const {
    const Row& r = rows_[row];
    const std::string_view bytes = std::string_view(folded_).substr(r.start, row_end(row) - r.start);
    for (std::size_t at = bytes.find(word); at != std::string_view::npos; at = bytes.find(word, at + 1)) {
        if (inside_one_field(r, at, word.size())) {
            return true;
        }
    }
    return false;
}

std::vector<std::int32_t> ClientIndex::filter(std::string_view utf8_query, int level) const {
    std::vector<std::int32_t> found;
    std::vector<std::string> words;
    if (!query_words(utf8_query, words)) {
        return found;
    }
    const auto wanted = [&](std::size_t row) { return level == kAllLevels || rows_[row].level == level; };
    if (words.empty()) {
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            if (wanted(row)) {
                found.push_back(static_cast<std::int32_t>(row));
            }
        }
        return found;
    }
    // One pass over all cards for the first word; the rows it leaves are then tested for the other words.
    std::size_t row = 0;
    find_all(folded_, 0, words.front(), [&](std::size_t at) {
        while (row_end(row) <= at) {
            ++row;
        }
        const Row& r = rows_[row];
        if (!wanted(row)) {
            return static_cast<std::size_t>(row_end(row));
        }
        if (!inside_one_field(r, at - r.start, words.front().size())) {
            return at + 1;
        }
        found.push_back(static_cast<std::int32_t>(row));
        return static_cast<std::size_t>(row_end(row));
    });
    if (words.size() > 1) {
        std::erase_if(found, [&](std::int32_t candidate) {
            return !std::all_of(words.begin() + 1, words.end(), [&](const std::string& word) {
                return row_holds(static_cast<std::size_t>(candidate), word);
            });
        });
    }
    return found;
}

std::string_view ClientIndex::sort_text(std::int32_t row, Column column) const {
    switch (column) {
    case Column::Name:
        return text(row, Field::Name);
    case Column::Email1:
        return text(row, Field::Email1);
    case Column::Email2:
        return text(row, Field::Email2);
    case Column::ICQ:
        return text(row, Field::ICQ);
    case Column::WMID:
        return text(row, Field::WMID);
    case Column::Other:
        return text(row, Field::Other);
    case Column::Package:
        return package(row);
    case Column::Stored:
    case Column::Level:
        break;
    }
    return {};
}

void ClientIndex::sort(std::vector<std::int32_t>& rows, Column column, SortOrder order) const {
    const bool descending = order == SortOrder::Descending;
    if (column == Column::Stored) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](std::int32_t a, std::int32_t b) { return descending ? b < a : a < b; });
        return;
    }
    if (column == Column::Level) {
        std::stable_sort(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) {
            return descending ? level(b) < level(a) : level(a) < level(b);
        });
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) {
        const int c = compare_texts(sort_text(a, column), sort_text(b, column));
        return descending ? c > 0 : c < 0;
    });
}

} // namespace tools
