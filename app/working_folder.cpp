/*
 * Makes the path absolute, creates it, checks that it is a folder and enters it, stopping at the
 * first step that fails. Each step reports through one std::error_code, which a shared helper
 * turns into the member's message.
 */
#include "app/working_folder.h"

#include <system_error>

namespace app {

namespace {
std::string failure(messages::MessageId id, const std::filesystem::path& folder, const std::error_code& error,
                    catalogue::Language language) {
    return catalogue::text({.id = id, .path = folder.string(), .reason = error.message()}, language);
}
} // namespace

std::optional<std::string> enter_working_folder(const std::filesystem::path& folder, catalogue::Language language) {
    namespace fs = std::filesystem;
    using messages::MessageId;
    std::error_code error;
    const fs::path full = fs::absolute(folder, error);
    if (error) {
        return failure(MessageId::CannotMakeFolder, folder, error, language);
    }
    fs::create_directories(full, error);
    // is_directory resets error, so the last test tells a plain "no", which sets no error, from a
    // failed query, whose own reason is kept.
    if (!error && !fs::is_directory(full, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return failure(MessageId::CannotMakeFolder, full, error, language);
    }
    fs::current_path(full, error);
    if (error) {
        return failure(MessageId::CannotEnterFolder, full, error, language);
    }
    return std::nullopt;
}

} // namespace app
