#include "workflow/refresh.h"

#include "workflow/folder_guard.h"

#include "records/file_system.h"
#include "records/level_file.h"

#include <map>
#include <optional>

namespace workflow {

using messages::MessageId;
using records::FileError;
using records::Folder;
using records::LevelFile;

namespace {

// Record 3 of every held level file, or nothing where the file is damaged.
std::map<int, std::optional<records::ContactCard>> held_cards(const Folder& folder) {
    std::map<int, std::optional<records::ContactCard>> cards;
    for (const int n : records::held_levels(folder)) {
        const auto reading = LevelFile::open(folder, n, false);
        // A damaged file keeps its key with an empty value, which is how the later steps tell a
        // damaged level from one that is not held.
        cards[n] = reading.holds_card(records::kHolderRecord) ? std::optional(reading.card(records::kHolderRecord))
                                                              : std::nullopt;
    }
    return cards;
}

// The card every held level file is to hold, when there is one to take.
std::optional<records::ContactCard> master_card(const std::map<int, std::optional<records::ContactCard>>& cards,
                                                const Session& session) {
    std::map<int, bool> whole;
    for (const auto& [n, card] : cards) {
        whole[n] = card.has_value();
    }
    const auto from_file = [&]() -> std::optional<records::ContactCard> {
        const auto level = master_level(whole);
        return level ? cards.at(*level) : std::nullopt;
    };
    if (cards.count(records::kLowestLevel)) {
        return from_file();
    }
    // Without level file 1 the card stays the one the scan or the editor gave; but a card never loaded (the scan
    // found no whole one) must not be copied over one that a file holds.
    if (session.own_card == records::ContactCard::blank()) {
        if (const auto found = from_file()) {
            return found;
        }
    }
    return session.own_card;
}

} // namespace

RefreshResult refresh(const Folder& folder, Session& session) {
    RefreshResult result;
    if (session.working_level == 0) {
        return result;
    }
    result.ran = true;
    const FolderWork work;
    try {
        const auto cards = held_cards(folder);
        const auto master = master_card(cards, session);
        if (master) {
            session.own_card = *master;
        }
        for (const auto& [n, held] : cards) {
            const std::string path = records::level_file_path(n);
            if (!master) {
                if (!held) {
                    result.notices.push_back({.id = MessageId::LevelFileDamaged, .path = path});
                }
                continue;
            }
            if (held == master) {
                continue;
            }
            try {
                auto writing = LevelFile::open(folder, n, true);
                writing.write_card(records::kHolderRecord, *master);
                writing.flush();
            } catch (const FileError& error) {
                if (error.obstacle() == records::Obstacle::None) {
                    throw;
                }
                result.notices.push_back(error.message());
                continue;
            }
            if (!held) {
                result.notices.push_back({.id = MessageId::LevelFileRepaired, .path = path});
            }
        }
    } catch (const FileError& error) {
        result.failure = records::outcome_of(error);
    }
    result.shown = records::shown_texts(session.own_card);
    return result;
}

std::optional<int> master_level(const std::map<int, bool>& holds_card) {
    if (const auto first = holds_card.find(records::kLowestLevel); first != holds_card.end() && first->second) {
        return records::kLowestLevel;
    }
    for (auto it = holds_card.rbegin(); it != holds_card.rend(); ++it) {
        if (it->second) {
            return it->first;
        }
    }
    return std::nullopt;
}

} // namespace workflow
