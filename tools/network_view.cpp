/*
 * Builds the view in three separate reads: the chain's cards from the working level's file, the
 * client names from the base, and one order state per held level file. Each read writes straight
 * into the view and runs under a handler that turns a FileError into an entry in failures, so one
 * unreadable file does not keep the others out. Whatever a read had added before it failed stays
 * in the view.
 */
#include "tools/network_view.h"

#include "records/client_base.h"
#include "records/level_file.h"
#include "records/numbers.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tools {

using records::FileError;
using records::Folder;

namespace {

// Records count from 1: with records of 152 bytes, record 3 starts at byte 304. A file of 400
// bytes has 96 bytes from there on, so no more than 96 bytes of the card are kept, and whole stays
// false until the file reaches 456 bytes.
ChainCard chain_card(const records::LevelFile& file, int record) {
    ChainCard c;
    c.record = record;
    c.card = file.card(record);
    const std::uint64_t start = static_cast<std::uint64_t>(record - 1) * records::kLevelRecord;
    // The sizes are unsigned, so the subtraction is made only when the file reaches past start;
    // otherwise it would wrap to a huge count.
    const std::uint64_t held =
        file.size() > start ? std::min<std::uint64_t>(file.size() - start, records::kCardSize) : 0;
    std::fill(c.card.bytes.begin() + static_cast<std::ptrdiff_t>(held), c.card.bytes.end(), ' ');
    c.whole = file.size() >= start + records::kLevelRecord;
    return c;
}

void read_chain(const Folder& folder, NetworkView& view) {
    const auto file = records::LevelFile::open(folder, view.working_level, false);
    view.member = chain_card(file, records::kHolderRecord);
    for (std::size_t i = 0; i < view.above.size(); ++i) {
        view.above[i] = chain_card(file, records::kSponsorRecord + static_cast<int>(i));
    }
}

void read_clients(const Folder& folder, NetworkView& view) {
    // Opened for reading only: a viewer never creates the base, nor needs the right to write it.
    if (!records::is_present(folder, records::kClientBasePath)) {
        return;
    }
    const auto file = records::File::open(folder, records::kClientBasePath, records::OpenMode::ReadOnly);
    const std::uint64_t whole = file.size() / records::kClientRecord;
    constexpr std::uint64_t kBlock = 2048;
    std::string block(kBlock * records::kClientRecord, '\0');
    for (std::uint64_t first = 0; first < whole; first += kBlock) {
        const std::uint64_t n = std::min(kBlock, whole - first);
        const std::size_t wanted = static_cast<std::size_t>(n) * records::kClientRecord;
        const std::size_t got = file.read_at(first * records::kClientRecord, block.data(), wanted);
        // The file may have shrunk since its size was taken: only the records read whole count.
        for (std::size_t i = 0; i < got / records::kClientRecord; ++i) {
            const auto record = records::ClientRecord::from_bytes(block.data() + i * records::kClientRecord);
            if (record.level >= records::kLowestLevel && record.level <= records::kHighestLevel) {
                view.clients[static_cast<std::size_t>(record.level - 1)].names.push_back(
                    record.card.shown(records::Field::Name));
            } else {
                ++view.other_clients;
            }
        }
        // A short read means the file now ends inside this block, so the blocks after it are not
        // tried.
        if (got < wanted) {
            break;
        }
    }
}

OrderState order_state(const Folder& folder, int level, double today) {
    OrderState s;
    s.level = level;
    s.has_next_level = level < records::kHighestLevel;
    const auto file = records::LevelFile::open(folder, level, false);
    s.order_date = file.order_date();
    s.orders_made = file.order_count();
    s.last_order = s.order_date == 0.0 ? std::nullopt : records::calendar_date(s.order_date);
    // The order of the && matters: at the highest level nobody asks for a level file above it.
    const bool next_held = s.has_next_level && records::level_held(folder, level + 1);
    s.decision = workflow::decide_order(next_held, s.order_date, s.orders_made, today);
    s.open = s.has_next_level && s.decision == workflow::OrderDecision::Order;
    return s;
}

} // namespace

NetworkView network_view(const Folder& folder, int working_level, double today) {
    NetworkView view;
    view.working_level = working_level;
    for (std::size_t k = 0; k < view.clients.size(); ++k) {
        view.clients[k].level = static_cast<int>(k) + 1;
    }
    // The record numbers are set before any reading, so the cards carry them even when the chain
    // is skipped or its file fails.
    view.member.record = records::kHolderRecord;
    for (std::size_t i = 0; i < view.above.size(); ++i) {
        view.above[i].record = records::kSponsorRecord + static_cast<int>(i);
    }
    const auto attempt = [&](auto&& step) {
        try {
            step();
        } catch (const FileError& error) {
            view.failures.push_back(error.message());
        }
    };
    if (working_level >= records::kLowestLevel && working_level <= records::kHighestLevel) {
        attempt([&] { read_chain(folder, view); });
    }
    attempt([&] { read_clients(folder, view); });
    // The outer attempt covers listing the levels, the inner one each level file: a failure at
    // level 3 is noted and level 4 is still read.
    attempt([&] {
        for (const int level : records::held_levels(folder)) {
            attempt([&] { view.levels.push_back(order_state(folder, level, today)); });
        }
    });
    return view;
}

} // namespace tools
