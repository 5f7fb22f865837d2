#include "charsets/uchardet_detector.h"

#include <memory>
#include <uchardet/uchardet.h>

namespace charsets {

exchange::CharsetDetector uchardet_detector() {
    return [](std::string_view bytes) -> std::string {
        const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(uchardet_new(),
                                                                                                      uchardet_delete);
        if (!detector) {
            return {};
        }
        if (uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) {
            return {};
        }
        uchardet_data_end(detector.get());
        const char* name = uchardet_get_charset(detector.get());
        return name ? std::string(name) : std::string();
    };
}

} // namespace charsets
