// A refused contact file's reason in words, for the tests' failure output and their checks of the texts.
#pragma once

#include "catalogue/catalogue.h"
#include "exchange/import_result.h"

#include <string>

namespace exchange_testing {

inline std::string import_text(const exchange::ImportError& error, const std::string& path = "contacts") {
    return catalogue::text(exchange::import_error_message(error, path), catalogue::Language::Russian);
}

} // namespace exchange_testing
