// A search of every card on each keystroke costs several passes over all the bytes; the index instead keeps, per
// row, which byte values and which (hashed) pairs of neighbouring bytes its fields hold, so that a word rules out
// most rows from a few bits and only the rows left are searched. A one-byte word is decided by its bit alone. The
// search of a row is written by hand as well, to look at sixteen bytes at once (SSE2, which every x86-64 processor
// has; elsewhere a byte at a time) without a second, lower-cased copy of every card.
#include "tools/client_search.h"

#include "records/cp1251.h"
#include "records/numbers.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define LADDERWISE_SSE2 1
#endif

namespace tools {

using records::Field;

namespace {

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr std::size_t kRowBytes = 158; // the six fields at full width, each with its closing zero byte

void set_bit(std::array<std::uint64_t, 8>& bits, unsigned bit) {
    bits[bit >> 6] |= std::uint64_t{1} << (bit & 63);
}

bool equal_folded(const char* bytes, std::string_view word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (fold(bytes[i]) != word[i]) {
            return false;
        }
    }
    return true;
}

void prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

unsigned pair_bit(char a, char b) {
    const std::uint32_t pair =
        static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 8 | static_cast<unsigned char>(b);
    return (pair * 0x9E3779B1u) >> 24;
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
        const records::StoredText stored = records::cp1251::stored_text(word);
        // A character outside windows-1251 (or a malformed sequence) does not come back unchanged.
        if (records::cp1251::utf8_text(stored) != word) {
            return false;
        }
        std::string bytes = stored.bytes();
        std::transform(bytes.begin(), bytes.end(), bytes.begin(), fold);
        words.push_back(std::move(bytes));
    }
    // The longest word first: it usually leaves the fewest rows for the others.
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return true;
}

// Sort keys whose byte order is the alphabetical order: Latin and Cyrillic letters of both cases share a key,
// Cyrillic after Latin and Ё right after Е; a run of digits becomes '0', its count of significant digits and
// those digits, so that runs compare by their value ("key1_2" before "key1_10").
struct KeyBytes {
    std::array<unsigned char, 256> of{};
    KeyBytes() {
        for (int b = 0; b < 256; ++b) {
            of[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b < 0x80 ? fold(static_cast<char>(b)) : b);
        }
        for (int i = 0; i < 32; ++i) {
            const auto key = static_cast<unsigned char>(0xC0 + i + (i > 5 ? 1 : 0));
            of[0xC0 + static_cast<std::size_t>(i)] = key;
            of[0xE0 + static_cast<std::size_t>(i)] = key;
        }
        of[0xA8] = of[0xB8] = 0xC6; // Ё, ё
    }
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

void append_sort_key(std::string& key, std::string_view text) {
    static const KeyBytes table;
    for (std::size_t i = 0; i < text.size();) {
        if (!is_digit(text[i])) {
            key.push_back(static_cast<char>(table.of[static_cast<unsigned char>(text[i++])]));
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && is_digit(text[end])) {
            ++end;
        }
        while (i + 1 < end && text[i] == '0') {
            ++i; // leading zeros do not change the value
        }
        key.push_back('0');
        key.push_back(static_cast<char>(end - i)); // at most a field's width
        key.append(text.substr(i, end - i));
        i = end;
    }
}

} // namespace

ClientIndex ClientIndex::build(const records::ClientBase& base) {
    ClientIndex index;
    const auto count = base.whole_count();
    index.reserve(static_cast<std::size_t>(count));
    base.scan(count, [&](std::int64_t, const records::ClientRecordView& record) {
        index.add(record);
        return true;
    });
    return index;
}

ClientIndex ClientIndex::from_bytes(std::string_view base_bytes) {
    ClientIndex index;
    const std::size_t count = base_bytes.size() / records::kClientRecord;
    index.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        index.add(records::ClientRecordView(base_bytes.data() + i * records::kClientRecord));
    }
    return index;
}

void ClientIndex::reserve(std::size_t rows) {
    // Room for full-width rows costs no memory until written, and spares the copies of growing.
    text_.reserve(rows * kRowBytes);
    rows_.reserve(rows);
    levels_.reserve(rows);
    for (std::size_t k = 0; k < byte_sets_.size(); ++k) {
        byte_sets_[k].reserve(rows);
        pair_sets_[k].reserve(rows);
    }
}

void ClientIndex::add(const records::ClientRecordView& record) {
    Row row;
    const std::size_t start = text_.size();
    row.start = static_cast<std::uint32_t>(start);
    levels_.push_back(record.stored_level());
    const auto package = records::trim_spaces(record.stored_package_path());
    row.package_size = static_cast<std::uint8_t>(package.size());
    std::copy(package.begin(), package.end(), row.package.begin());
    text_.resize(start + kRowBytes);
    char* text = text_.data() + start;
    std::size_t at = 0;
    std::array<std::uint64_t, 8> bits{}; // the row's byte set, then its pair set
    for (const Field f : records::kCardFields) {
        const char* field = record.card().data() + records::field_offset(f);
        std::size_t first = 0;
        std::size_t last = records::field_width(f);
        while (first < last && field[first] == ' ') {
            ++first;
        }
        while (last > first && field[last - 1] == ' ') {
            --last;
        }
        for (std::size_t i = first; i < last; ++i) {
            const char c = fold(field[i]);
            text[at] = field[i];
            set_bit(bits, static_cast<unsigned char>(c));
            if (i > first) {
                set_bit(bits, 256 + pair_bit(fold(field[i - 1]), c));
            }
            ++at;
        }
        text[at] = '\0';
        row.end_of[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(at);
        ++at;
    }
    text_.resize(start + at);
    for (std::size_t k = 0; k < byte_sets_.size(); ++k) {
        byte_sets_[k].push_back(bits[k]);
        pair_sets_[k].push_back(bits[4 + k]);
    }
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

bool ClientIndex::inside_one_field(const Row& row, std::size_t offset, std::size_t length) {
    for (std::size_t f = 0; f < row.end_of.size(); ++f) {
        if (offset < row.end_of[f]) {
            return offset >= field_start(row, f) && offset + length <= row.end_of[f];
        }
    }
    return false;
}

// A query word with the bits a row must have to hold it: its byte for a one-byte word (which the bit then
// decides), else its hashed pairs.
struct ClientIndex::Word {
    std::string bytes;
    std::array<char, 16> head{}; // the first sixteen bytes, for comparing in one step
    std::array<std::uint64_t, 4> bits{};
    bool decided_by_bits = false;

    explicit Word(std::string folded) : bytes(std::move(folded)), decided_by_bits(bytes.size() == 1) {
        std::copy_n(bytes.begin(), std::min(bytes.size(), head.size()), head.begin());
        if (decided_by_bits) {
            const auto b = static_cast<unsigned char>(bytes[0]);
            bits[b >> 6] |= std::uint64_t{1} << (b & 63);
            return;
        }
        for (std::size_t i = 1; i < bytes.size(); ++i) {
            const unsigned bit = pair_bit(bytes[i - 1], bytes[i]);
            bits[bit >> 6] |= std::uint64_t{1} << (bit & 63);
        }
    }
};

#ifdef LADDERWISE_SSE2
namespace {
__m128i load16(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// A..Z lowered in sixteen bytes; bytes from 0x80 on are negative here and so never taken for letters.
__m128i fold16(__m128i v) {
    const __m128i upper =
        _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('A' - 1)), _mm_cmpgt_epi8(_mm_set1_epi8('Z' + 1), v));
    return _mm_or_si128(v, _mm_and_si128(upper, _mm_set1_epi8(0x20)));
}
} // namespace
#endif

bool ClientIndex::row_holds(std::size_t row, const Word& word) const {
    const Row& r = rows_[row];
    const char* bytes = text_.data() + r.start;
    const std::size_t size = row_end(row) - r.start;
    const std::size_t m = word.bytes.size();
    std::size_t at = 0;
#ifdef LADDERWISE_SSE2
    // Sixteen places at a time where the first and the last byte of the word agree, then the whole word in one
    // comparison. Loads may read past the row into the next ones, never past the text.
    const std::size_t readable = text_.size() - r.start;
    // A lower-case Latin letter of the word agrees with both cases of a byte once its 0x20 bit is set, which
    // changes no other byte into that letter.
    const auto anchor = [](char c) { return _mm_set1_epi8(c >= 'a' && c <= 'z' ? 0x20 : 0); };
    const __m128i first = _mm_set1_epi8(word.bytes.front());
    const __m128i first_case = anchor(word.bytes.front());
    const __m128i last = _mm_set1_epi8(word.bytes.back());
    const __m128i last_case = anchor(word.bytes.back());
    const __m128i head = load16(word.head.data());
    const unsigned full = m >= 16 ? 0xFFFFu : (1u << m) - 1u;
    for (; at + 16 <= size && at + m + 15 <= readable; at += 16) {
        const __m128i a = _mm_cmpeq_epi8(_mm_or_si128(load16(bytes + at), first_case), first);
        const __m128i b = _mm_cmpeq_epi8(_mm_or_si128(load16(bytes + at + m - 1), last_case), last);
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(a, b))); mask != 0; mask &= mask - 1) {
            const std::size_t q = at + static_cast<std::size_t>(std::countr_zero(mask));
            if (q + m > size) {
                return false;
            }
            const bool equal =
                m <= 16 && q + 16 <= readable
                    ? (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(fold16(load16(bytes + q)), head))) &
                       full) == full
                    : equal_folded(bytes + q, word.bytes);
            if (equal && inside_one_field(r, q, m)) {
                return true;
            }
        }
    }
#endif
    for (; at + m <= size; ++at) {
        if (equal_folded(bytes + at, word.bytes) && inside_one_field(r, at, m)) {
            return true;
        }
    }
    return false;
}

namespace {

// The rows, of the level, whose sets hold every needed bit, written to out without a branch per row; the number
// of tests is a template argument so that the loop over them unrolls.
template <std::size_t N>
std::size_t keep(const std::vector<ClientIndex::Test>& tests, const std::int16_t* levels, int level, std::size_t rows,
                 std::int32_t* out) {
    std::array<const std::uint64_t*, N> sets{};
    std::array<std::uint64_t, N> needed{};
    for (std::size_t t = 0; t < N; ++t) {
        sets[t] = tests[t].set;
        needed[t] = tests[t].needed;
    }
    const bool any_level = level == kAllLevels;
    std::size_t count = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        std::uint64_t missing = 0;
        for (std::size_t t = 0; t < N; ++t) {
            missing |= needed[t] & ~sets[t][row];
        }
        out[count] = static_cast<std::int32_t>(row);
        count += (missing == 0 && (any_level || levels[row] == level)) ? 1 : 0;
    }
    return count;
}

} // namespace

std::size_t ClientIndex::keep_rows(const std::vector<Test>& tests, int level, std::int32_t* out) const {
    const std::int16_t* levels = levels_.data();
    const std::size_t n = rows_.size();
    switch (tests.size()) {
    case 0:
        return keep<0>(tests, levels, level, n, out);
    case 1:
        return keep<1>(tests, levels, level, n, out);
    case 2:
        return keep<2>(tests, levels, level, n, out);
    case 3:
        return keep<3>(tests, levels, level, n, out);
    case 4:
        return keep<4>(tests, levels, level, n, out);
    case 5:
        return keep<5>(tests, levels, level, n, out);
    case 6:
        return keep<6>(tests, levels, level, n, out);
    case 7:
        return keep<7>(tests, levels, level, n, out);
    default:
        return keep<8>(tests, levels, level, n, out);
    }
}

std::vector<std::int32_t> ClientIndex::filter(std::string_view utf8_query, int level) const {
    std::vector<std::int32_t> found;
    std::vector<std::string> texts;
    if (!query_words(utf8_query, texts)) {
        return found;
    }
    std::vector<Word> words;
    words.reserve(texts.size());
    for (auto& text : texts) {
        words.emplace_back(std::move(text));
    }
    // Every word's bits must be in a row, so one pass over the rows tests the union of them all.
    std::array<std::uint64_t, 8> needed{};
    for (const Word& word : words) {
        for (std::size_t k = 0; k < word.bits.size(); ++k) {
            needed[(word.decided_by_bits ? 0 : 4) + k] |= word.bits[k];
        }
    }
    std::vector<Test> tests;
    for (std::size_t k = 0; k < needed.size(); ++k) {
        if (needed[k] != 0) {
            tests.push_back({(k < 4 ? byte_sets_[k] : pair_sets_[k - 4]).data(), needed[k]});
        }
    }
    found.resize(rows_.size());
    found.resize(keep_rows(tests, level, found.data()));
    if (std::all_of(words.begin(), words.end(), [](const Word& w) { return w.decided_by_bits; })) {
        return found;
    }
    // The rows left are far apart in memory: their bytes are asked for a few rows ahead of the search.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i + 32 < found.size()) {
            prefetch(&rows_[static_cast<std::size_t>(found[i + 32])]);
        }
        if (i + 16 < found.size()) {
            prefetch(text_.data() + rows_[static_cast<std::size_t>(found[i + 16])].start);
        }
        const auto row = static_cast<std::size_t>(found[i]);
        if (std::all_of(words.begin(), words.end(),
                        [&](const Word& w) { return w.decided_by_bits || row_holds(row, w); })) {
            found[kept++] = found[i];
        }
    }
    found.resize(kept);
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
    // Below this many rows a sort of their own costs less than a walk over every row of the index.
    constexpr std::size_t kTakenFromOrdering = 512;
    // Rows of this index, each after the one before it (asked only of two rows or more).
    const auto in_stored_order = [&] {
        return std::adjacent_find(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) {
                   return a < 0 || b <= a || b >= size();
               }) == rows.end();
    };
    if (column == Column::Stored || rows.size() < kTakenFromOrdering || !in_stored_order()) {
        sort_afresh(rows, column, order);
        return;
    }
    // The rows in stored order are a stable sort's ties already: the column's order of every row, kept to these
    // rows, is their stable sort; descending, the runs of equal keys go last to first, each in stored order.
    const Ordering& all = ordering(column);
    std::vector<std::uint8_t> kept(static_cast<std::size_t>(size()), 0);
    for (const std::int32_t row : rows) {
        kept[static_cast<std::size_t>(row)] = 1;
    }
    std::size_t out = 0;
    const auto take_run = [&](std::size_t run) {
        for (std::size_t i = all.run_start[run]; i < all.run_start[run + 1]; ++i) {
            const std::int32_t row = all.rows[i];
            if (kept[static_cast<std::size_t>(row)] != 0) {
                rows[out++] = row;
            }
        }
    };
    const std::size_t runs = all.run_start.size() - 1;
    for (std::size_t run = 0; run < runs; ++run) {
        take_run(order == SortOrder::Descending ? runs - 1 - run : run);
    }
}

const ClientIndex::Ordering& ClientIndex::ordering(Column column) const {
    const auto at = static_cast<std::size_t>(column);
    Orderings& orderings = *orderings_;
    std::call_once(orderings.made[at], [&] {
        Ordering& made = orderings.by_column[at];
        made.rows.resize(static_cast<std::size_t>(size()));
        std::iota(made.rows.begin(), made.rows.end(), 0);
        sort_afresh(made.rows, column, SortOrder::Ascending, &made.run_start);
    });
    return orderings.by_column[at];
}

void ClientIndex::sort_afresh(std::vector<std::int32_t>& rows, Column column, SortOrder order,
                              std::vector<std::size_t>* run_start) const {
    const bool descending = order == SortOrder::Descending;
    // Where each run of equal keys begins in the sorted rows, and their end.
    const auto mark_runs = [&](const auto& same) {
        if (!run_start) {
            return;
        }
        run_start->assign(1, 0);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (!same(i - 1, i)) {
                run_start->push_back(i);
            }
        }
        run_start->push_back(rows.size());
    };
    if (column == Column::Stored) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](std::int32_t a, std::int32_t b) { return descending ? b < a : a < b; });
        mark_runs([](std::size_t, std::size_t) { return false; });
        return;
    }
    if (column == Column::Level) {
        std::stable_sort(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) {
            return descending ? level(b) < level(a) : level(a) < level(b);
        });
        mark_runs([&](std::size_t a, std::size_t b) { return level(rows[a]) == level(rows[b]); });
        return;
    }
    // Each row's key is made once; most comparisons are then decided by its first eight bytes.
    struct Keyed {
        std::uint64_t head;
        std::uint32_t at;
        std::uint32_t size;
        std::int32_t row;
    };
    std::string keys;
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (const std::int32_t row : rows) {
        const auto at = keys.size();
        append_sort_key(keys, sort_text(row, column));
        std::uint64_t head = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            head = head << 8 | (at + i < keys.size() ? static_cast<unsigned char>(keys[at + i]) : 0u);
        }
        keyed.push_back({head, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(keys.size() - at), row});
    }
    const auto less = [&](const Keyed& a, const Keyed& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        return std::string_view(keys).substr(a.at, a.size) < std::string_view(keys).substr(b.at, b.size);
    };
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const Keyed& a, const Keyed& b) { return descending ? less(b, a) : less(a, b); });
    std::transform(keyed.begin(), keyed.end(), rows.begin(), [](const Keyed& k) { return k.row; });
    mark_runs([&](std::size_t a, std::size_t b) { return !less(keyed[a], keyed[b]) && !less(keyed[b], keyed[a]); });
}

messages::Result<ClientIndex> index_clients(const records::ClientBase& base) {
    try {
        return {ClientIndex::build(base), messages::Outcome::nothing()};
    } catch (const records::FileError& error) {
        return {ClientIndex{}, records::outcome_of(error)};
    }
}

messages::Result<BaseIndex> read_client_index(const records::Folder& folder) {
    messages::Result<BaseIndex> read;
    try {
        const records::ClientBaseBytes base = records::read_client_base_bytes(folder);
        read.value.index = ClientIndex::from_bytes(base.bytes);
        read.value.too_long = base.too_long;
    } catch (const records::FileError& error) {
        read.failure = records::outcome_of(error);
    }
    return read;
}

} // namespace tools
