// The two pieces of state the member's work runs on, kept by the caller between operations and passed to each.
#pragma once

#include "records/contact_card.h"

#include <cstdint>

namespace workflow {

struct Session {
    std::int16_t working_level = 0; // 0 while no level is held, otherwise a held level 1..7
    records::ContactCard own_card = records::ContactCard::blank();
};

} // namespace workflow
