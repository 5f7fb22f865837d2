// Working folders at the formats' limits, made once per benchmark run in the temporary folder.
#pragma once

#include "records/file_system.h"

#include <filesystem>
#include <memory>

namespace bench {

class Workspace {
public:
    // levels: level files 1..levels; clients: records in base.lvk; packages: packages per held level.
    Workspace(int levels, long long clients, int packages);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    const records::Folder& folder() const { return folder_; }

private:
    records::Folder folder_;
};

// Cached by shape, so every benchmark of a run shares the same files.
const Workspace& workspace(int levels, long long clients, int packages);

} // namespace bench
