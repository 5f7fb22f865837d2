#include "records/file_system.h"

#include <system_error>

namespace records {

FileError::FileError(std::string path, FileAction action, int code, std::string reason)
    : std::runtime_error(path + ": " + reason), path_(std::move(path)), action_(action), code_(code),
      reason_(std::move(reason)) {}

std::filesystem::path Folder::native(std::string_view relative) const {
    std::string converted(relative);
    for (char& c : converted) {
        if (c == '\\') {
            c = '/';
        }
    }
    return root_ / std::filesystem::path(converted).make_preferred();
}

namespace fault {
namespace {
int armed_call = 0;
int armed_code = 0;
int call_count = 0;
} // namespace

void arm(int call, int code) {
    armed_call = call;
    armed_code = code;
    call_count = 0;
}

void disarm() {
    arm(0, 0);
}

int calls() {
    return call_count;
}

void check(std::string_view path, FileAction action) {
    ++call_count;
    if (armed_call != 0 && call_count == armed_call) {
        throw FileError(std::string(path), action, armed_code, std::system_category().message(armed_code));
    }
}
} // namespace fault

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

void replace_file(const Folder& folder, std::string_view relative, std::string_view content) {
    const std::string temporary = std::string(relative) + ".tmp~";
    write_whole_file(folder, temporary, content);
    try {
        rename_file(folder, temporary, relative);
    } catch (const FileError&) {
        best_effort([&] { remove_file(folder, temporary); });
        throw;
    }
}

std::string describe(const FileError& error) {
    const char* what = "";
    switch (error.action()) {
    case FileAction::Create:
        what = "Не удалось создать файл ";
        break;
    case FileAction::Open:
        what = "Не удалось открыть файл ";
        break;
    case FileAction::Read:
        what = "Не удалось прочитать файл ";
        break;
    case FileAction::Write:
        what = "Не удалось записать файл ";
        break;
    case FileAction::Flush:
        what = "Не удалось сохранить на диск файл ";
        break;
    case FileAction::Resize:
        what = "Не удалось изменить размер файла ";
        break;
    case FileAction::Rename:
        what = "Не удалось переименовать файл ";
        break;
    case FileAction::Remove:
        what = "Не удалось удалить ";
        break;
    case FileAction::MakeFolder:
        what = "Не удалось создать папку ";
        break;
    case FileAction::Lookup:
        what = "Не удалось проверить наличие файла ";
        break;
    }
    return what + error.path() + ": " + error.reason();
}

} // namespace records
