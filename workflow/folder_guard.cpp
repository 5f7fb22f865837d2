/*
 * Holds the process-wide folder mutex and a separate guard count per thread.
 */
#include "workflow/folder_guard.h"

namespace workflow {

std::recursive_mutex& folder_guard() {
    static std::recursive_mutex guard;
    return guard;
}

int& folder_work_depth() {
    thread_local int depth = 0;
    return depth;
}

} // namespace workflow
