// One working folder for the whole fuzzing run, in the temporary folder.
#pragma once

#include "samples/scratch_folder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzing {

inline const samples::ScratchFolder& scratch() {
    static const samples::ScratchFolder made("fuzz");
    return made;
}

inline const records::Folder& folder() {
    return scratch().folder();
}

inline void put(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    scratch().write(relative, std::string_view(reinterpret_cast<const char*>(data), size));
}

} // namespace fuzzing
