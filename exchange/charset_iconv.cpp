// The decoding of charset.h through glibc's iconv, which knows every set a contact file may name.
#include "exchange/charset.h"

#include <cerrno>
#include <iconv.h>

namespace exchange {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

class Converter {
public:
    explicit Converter(const std::string& from) : handle_(::iconv_open("UTF-8", from.c_str())) {}
    ~Converter() {
        if (valid()) {
            ::iconv_close(handle_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // iconv_open's failure value is (iconv_t)-1 by its definition; there is no other way to tell it.
    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); } // NOLINT(performance-no-int-to-ptr)

    // The whole input converted; a sequence iconv refuses, or one cut short at the end, is one U+FFFD and the
    // conversion goes on after its first byte.
    std::string convert(std::string_view bytes) {
        std::string out;
        out.reserve(bytes.size() * 2 + 16);
        char buffer[4096];
        char* in = const_cast<char*>(bytes.data());
        std::size_t in_left = bytes.size();
        while (in_left > 0) {
            char* target = buffer;
            std::size_t target_left = sizeof buffer;
            const std::size_t done = ::iconv(handle_, &in, &in_left, &target, &target_left);
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(target - buffer));
            if (done != static_cast<std::size_t>(-1)) {
                break;
            }
            if (error == E2BIG) {
                continue;
            }
            // EILSEQ, or EINVAL for a sequence the input ends inside: skip one byte, start afresh.
            out += kReplacement;
            ++in;
            --in_left;
            ::iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        // A stateful set (ISO-2022-JP) may owe a last shift.
        char* target = buffer;
        std::size_t target_left = sizeof buffer;
        ::iconv(handle_, nullptr, nullptr, &target, &target_left);
        out.append(buffer, static_cast<std::size_t>(target - buffer));
        return out;
    }

private:
    iconv_t handle_;
};

} // namespace

std::optional<std::string> decode_charset(std::string_view bytes, std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    Converter converter{std::string(name)};
    if (!converter.valid()) {
        return std::nullopt;
    }
    return converter.convert(bytes);
}

std::optional<std::string> system_charset() {
    return std::nullopt;
}

} // namespace exchange
