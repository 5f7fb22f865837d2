// A level file of any bytes: every card, the order date and count, the order decision and the order text.
#include "fuzz_support.h"

#include "records/level_file.h"
#include "workflow/ordering.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::put("keys\\key1.lvk", data, size);
    const auto level = records::LevelFile::open(fuzzing::folder(), 1, false);
    for (int record = 1; record <= 10; ++record) {
        (void)records::shown_texts(level.card(record));
    }
    const double date = level.order_date();
    const std::int16_t count = level.order_count();
    for (const bool next_held : {false, true}) {
        const auto decision = workflow::decide_order(next_held, date, count, 46378.0);
        if (decision == workflow::OrderDecision::Order) {
            (void)workflow::order_text(level.card(records::kFirstUplineRecord + count));
        }
    }
    return 0;
}
