// A client base of any bytes: the duplicate scan, every list and the detail lookup of every listed name.
#include "fuzz_support.h"

#include "records/client_base.h"
#include "tools/client_queries.h"
#include "workflow/registration.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::put("base.lvk", data, size);
    const records::StoredText typed(
        std::string_view(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 20)));
    const auto base = records::ClientBase::open(fuzzing::folder());
    (void)workflow::name_taken(base, typed);
    for (int level = tools::kAllLevels; level <= 7; ++level) {
        (void)tools::list_names(base, level);
    }
    const auto names = tools::list_names(base, tools::kAllLevels).value;
    for (std::size_t i = 0; i < names.size() && i < 16; ++i) {
        (void)tools::find_details(base, names[i].text());
    }
    (void)tools::find_details(base, typed);
    return 0;
}
