/*
 * Makes a randomly named folder under the system's temporary one, reads and writes files in it,
 * and deletes it when the object goes. The helpers resolve their relative paths through native and
 * throw on failure, whereas the destructor ignores errors. snapshot turns the whole tree into a
 * map, so two states can be compared with ==.
 */
#include "samples/scratch_folder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace samples {

namespace fs = std::filesystem;

namespace {
fs::path fresh_directory(std::string_view purpose) {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto path = fs::temp_directory_path() /
                    ("ladderwise-" + std::string(purpose) + "-" + std::to_string(rd()) + std::to_string(rd()));
        // Returns false when the folder already exists, so only one made by this very call is
        // handed out; a clash leads to another try with new random numbers.
        if (fs::create_directory(path)) {
            return path;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream content;
    // An empty file inserts nothing and sets the failbit of content, but str() still returns the
    // empty string.
    content << in.rdbuf();
    return content.str();
}
} // namespace

ScratchFolder::ScratchFolder(std::string_view purpose) : folder_(fresh_directory(purpose)) {}

ScratchFolder::~ScratchFolder() {
    // Taken by the calls below so that they report errors here and do not throw: an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    // Read-only entries made by a test must not keep the folder from going away.
    for (auto it = fs::recursive_directory_iterator(folder_.root(), ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        // Rights are added before the iterator steps on, so a folder that was closed to its owner
        // can be entered by the next increment.
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(folder_.root(), ignored);
}

void ScratchFolder::write(const std::string& relative, std::string_view bytes) const {
    const auto path = native(relative);
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string ScratchFolder::read(const std::string& relative) const {
    return contents(native(relative));
}

bool ScratchFolder::exists(const std::string& relative) const {
    return fs::exists(native(relative));
}

void ScratchFolder::make_dirs(const std::string& relative) const {
    fs::create_directories(native(relative));
}

std::map<std::string, std::string> ScratchFolder::snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder_.root())) {
        const auto relative = fs::relative(entry.path(), folder_.root()).generic_string();
        // Folders get an entry of their own, so even an empty one that appears or vanishes changes
        // the map.
        files[relative] = entry.is_directory() ? "<dir>" : contents(entry.path());
    }
    return files;
}

} // namespace samples
