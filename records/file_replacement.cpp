#include "records/file_replacement.h"

#include <utility>

namespace records {

void write_whole_file(const Folder& folder, std::string_view relative, std::string_view content) {
    try {
        File file = File::open(folder, relative, OpenMode::ReadWriteCreate);
        file.resize(0);
        file.write_at(0, content.data(), content.size());
        file.flush();
    } catch (const FileError&) {
        best_effort([&] { remove_file(folder, relative); });
        throw;
    }
}

FileReplacement::FileReplacement(const Folder& folder, std::string relative, std::string_view content)
    : folder_(folder), name_(std::move(relative)), temporary_(name_ + ".tmp~"), backup_(name_ + ".old~") {
    write_whole_file(folder_, temporary_, content);
    try {
        had_old_ = exists_any(folder_, name_);
        if (had_old_) {
            rename_file(folder_, name_, backup_);
        }
    } catch (const FileError&) {
        best_effort([&] { remove_file(folder_, temporary_); });
        throw;
    }
    try {
        rename_file(folder_, temporary_, name_);
    } catch (const FileError&) {
        best_effort([&] { remove_file(folder_, temporary_); });
        bring_back_old();
        throw;
    }
}

FileReplacement::~FileReplacement() {
    if (!committed_) {
        best_effort([&] { remove_file(folder_, name_); });
        bring_back_old();
    }
}

void FileReplacement::commit() {
    committed_ = true;
    // A backup left behind by a failure here does no harm: the new file is in place.
    if (had_old_) {
        best_effort([&] { remove_file(folder_, backup_); });
    }
}

void FileReplacement::bring_back_old() {
    if (had_old_) {
        best_effort([&] { rename_file(folder_, backup_, name_); });
    }
}

void replace_file(const Folder& folder, std::string_view relative, std::string_view content) {
    FileReplacement(folder, std::string(relative), content).commit();
}

} // namespace records
