/*
 * Owns the process's one folder mutex, created at the first call.
 */
#include "workflow/folder_guard.h"

namespace workflow {

std::mutex& folder_guard() {
    static std::mutex guard;
    return guard;
}

} // namespace workflow
