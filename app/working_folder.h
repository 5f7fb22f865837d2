// Makes the folder given on the command line and makes it the current folder, so that the program works there
// exactly as when it is started in it.
#pragma once

#include "catalogue/catalogue.h"

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Creates the folder with its missing parents and changes into it. On a failure the current folder stays as it
// was and the returned text, for the member in the program's language, names the folder and the system's reason.
std::optional<std::string> enter_working_folder(const std::filesystem::path& folder, catalogue::Language language);

} // namespace app
