#include "app/working_folder.h"

#include <system_error>

namespace app {

std::optional<std::string> enter_working_folder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path full = fs::absolute(folder, error);
    if (error) {
        return "Не удалось создать папку " + folder.string() + ": " + error.message();
    }
    fs::create_directories(full, error);
    if (!error && !fs::is_directory(full, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return "Не удалось создать папку " + full.string() + ": " + error.message();
    }
    fs::current_path(full, error);
    if (error) {
        return "Не удалось перейти в папку " + full.string() + ": " + error.message();
    }
    return std::nullopt;
}

} // namespace app
