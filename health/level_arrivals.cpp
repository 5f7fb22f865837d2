/*
 * Polls the level files the window does not hold and returns an outcome for each one that has
 * settled. A look reduces a file to a signature and compares it with the one seen_ kept from the
 * look before: a new or changed signature is stored and nothing is told, an unchanged one is told
 * once. Arrivals therefore need repeated calls on the same object.
 */
#include "health/level_arrivals.h"

#include "health/received_level.h"
#include "records/file_system.h"
#include "records/level_file.h"

namespace health {

using messages::MessageId;
using messages::Outcome;

namespace {

// The refusal of read_received_level_file names the file by its full path; the member knows it as keys\key<N>.lvk.
Outcome named_in_folder(Outcome outcome, const std::string& relative) {
    if (outcome.message) {
        outcome.message->path = relative;
    }
    return outcome;
}

// The prefixes keep accepted bytes, refusals and the failures added by look apart, so a file
// passing from one to another counts as changed. A refusal must carry a message.
std::string signature_of(const ReceivedLevelFile& received) {
    if (received.ok()) {
        return "bytes:" + received.bytes;
    }
    const auto& refusal = *received.refusal.message;
    return "refused:" + std::to_string(static_cast<int>(refusal.id)) + ":" + std::to_string(refusal.number) + ":" +
           refusal.reason;
}

} // namespace

std::vector<LevelArrivals::Arrival> LevelArrivals::look(const records::Folder& folder,
                                                        const std::array<bool, 8>& shown) {
    std::vector<Arrival> arrivals;
    for (int n = records::kLowestLevel; n <= records::kHighestLevel; ++n) {
        auto& seen = seen_[static_cast<std::size_t>(n)];
        const std::string relative = records::level_file_path(n);
        std::string signature;
        Outcome outcome;
        try {
            // Forgetting the state makes a file that vanishes and comes back settle over two looks
            // again.
            if (shown[static_cast<std::size_t>(n)] || !records::level_held(folder, n)) {
                seen.reset();
                continue;
            }
            const ReceivedLevelFile received = read_received_level_file(folder.native(relative));
            signature = signature_of(received);
            outcome = received.ok() ? Outcome::done({.id = MessageId::NoticeLevelTaken, .path = relative, .number = n})
                                    : named_in_folder(received.refusal, relative);
        } catch (const records::FileError& error) {
            // A failure has to settle as well: a file unreadable for a single look is not told.
            outcome = named_in_folder(records::outcome_of(error), relative);
            signature = "failed:" + error.message().reason;
        }
        if (!seen || seen->signature != signature) {
            seen = Seen{signature, false}; // first seen, or still changing: looked at again next time
            continue;
        }
        if (!seen->told) {
            seen->told = true;
            arrivals.push_back({n, outcome});
        }
    }
    return arrivals;
}

} // namespace health
