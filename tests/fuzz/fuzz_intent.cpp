// Intent records of any bytes before a start-up's recovery: the record's own reader, and recovery acting on
// fields of any value in a record that is whole (the input as "<name> <value>" lines, encoded with a valid check).
#include "fuzz_support.h"

#include "records/intent.h"
#include "samples/sample_files.h"
#include "workflow/recovery.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A folder in use, laid down anew before each input: what recovery may find and act on.
void lay_folder() {
    const auto& s = fuzzing::scratch();
    s.write("keys/key1.lvk", samples::level_file_bytes({.records = 9}));
    s.write("base.lvk", samples::client_base_bytes(1));
    s.write("clients/key1_1.lvk", std::string(1064, 'p'));
    s.write("level2.txt", "an order");
    s.write("~ladderwise-00000000000000f1.tmp", "a staged order");
    s.write("keys/key2.lvk.new~", "a restored level");
}

records::Intent fields_of(std::string_view text) {
    records::Intent intent;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const auto space = line.find(' ');
        intent.fields[std::string(line.substr(0, space))] =
            space == std::string_view::npos ? std::string() : std::string(line.substr(space + 1));
    }
    return intent;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)records::decode_intent(bytes);
    lay_folder();
    fuzzing::put("clients/~ladderwise-00000000000000f0.intent", data, size);
    fuzzing::scratch().write("~ladderwise-00000000000000f2.intent", records::encode_intent(fields_of(bytes)));
    (void)workflow::recover_folder(fuzzing::folder());
    return 0;
}
