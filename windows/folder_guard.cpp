/*
 * Each guard locks one process-wide recursive mutex, created on first use.
 */
#include "windows/folder_guard.h"

namespace windows {

namespace {
std::recursive_mutex& folder_work() {
    static std::recursive_mutex work;
    return work;
}
} // namespace

FolderGuard::FolderGuard() : hold_(folder_work()) {}

} // namespace windows
