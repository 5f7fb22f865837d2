// Whether standard error is a terminal, for what only a person watching it should see (a progress line).
#pragma once

namespace cli {

bool standard_error_is_terminal();

} // namespace cli
