// Level files that appear in keys while a window runs (copied there by hand, saved from a mail program): each is
// checked as "Добавить файл уровня" checks a received level file (read_received_level_file), once its bytes have
// stayed the same from one look to the next, so that a copy still being written is neither taken nor refused
// half way. Nothing is copied or moved: the file is in place already, and what changes is that the window takes
// the level as held. A level the window holds is not looked at; which files count as held is the scan's rule.
#pragma once

#include "messages/outcome.h"
#include "records/folder.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace health {

class LevelArrivals {
public:
    struct Arrival {
        int level = 0;
        // Done with NoticeLevelTaken; Refused with the received file's refusal, or Failed, each naming the level
        // file as keys\key<N>.lvk. Each file is told once until its bytes change.
        messages::Outcome outcome;
    };

    // shown[n]: the window holds level n (1..7).
    std::vector<Arrival> look(const records::Folder& folder, const std::array<bool, 8>& shown);

private:
    struct Seen {
        std::string signature; // the bytes read, or the refusal in place of unreadable ones
        bool told = false;
    };
    std::array<std::optional<Seen>, 8> seen_{};
};

} // namespace health
