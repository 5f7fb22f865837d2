// Text as the files store it: windows-1251 bytes. Every other text of the program is UTF-8; a type of its own keeps
// the two apart, so that passing one where the other belongs does not compile. cp1251.h converts between them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace records {

class StoredText {
public:
    StoredText() = default;
    explicit StoredText(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit StoredText(std::string_view bytes) : bytes_(bytes) {}
    explicit StoredText(const char* bytes) : bytes_(bytes) {}

    const std::string& bytes() const { return bytes_; }
    std::string_view view() const { return bytes_; }
    bool empty() const { return bytes_.empty(); }
    std::size_t size() const { return bytes_.size(); }

    StoredText& operator+=(const StoredText& more) {
        bytes_ += more.bytes_;
        return *this;
    }
    friend StoredText operator+(StoredText left, const StoredText& right) { return left += right; }
    friend bool operator==(const StoredText&, const StoredText&) = default;

private:
    std::string bytes_;
};

} // namespace records
