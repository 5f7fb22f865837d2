// Working folders at the formats' limits, made once per benchmark run in the temporary folder.
#pragma once

#include "samples/scratch_folder.h"

namespace bench {

// levels: level files 1..levels; clients: records in base.lvk; packages: packages per held level. Cached by shape,
// so every benchmark of a run shares the same files.
const samples::ScratchFolder& workspace(int levels, long long clients, int packages);

} // namespace bench
