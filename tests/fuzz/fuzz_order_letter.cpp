// Order files of any bytes before the order letter is written: level<N>.txt sits in the working folder, where a
// member's editor or another program may have changed it; the reader of its addresses and the letter made from it.
#include "fuzz_support.h"

#include "mail/order_letter.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)mail::order_contacts(bytes);
    fuzzing::put("level3.txt", data, size);
    (void)mail::order_letter(fuzzing::folder(), 3, mail::default_template(mail::LetterKind::Order, {}), "Член сети");
    return 0;
}
