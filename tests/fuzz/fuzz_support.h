// One working folder for the whole fuzzing run, in the temporary folder.
#pragma once

#include "records/file_system.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fuzzing {

inline const records::Folder& folder() {
    static const records::Folder made = [] {
        std::random_device rd;
        const auto root = std::filesystem::temp_directory_path() / ("ladderwise-fuzz-" + std::to_string(rd()));
        std::filesystem::create_directories(root / "keys");
        std::filesystem::create_directories(root / "clients");
        return records::Folder(root);
    }();
    return made;
}

inline void put(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(folder().native(relative), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzzing
