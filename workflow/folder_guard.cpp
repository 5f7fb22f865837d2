#include "workflow/folder_guard.h"

namespace workflow {

std::recursive_mutex& folder_guard() {
    static std::recursive_mutex guard;
    return guard;
}

} // namespace workflow
