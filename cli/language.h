// The command line's language: LADDERWISE_LANG, else the locale of messages (LC_ALL, LC_MESSAGES, LANG, the first
// one set), else Russian; the windows' choice in the tools window is theirs alone.
#pragma once

#include "catalogue/catalogue.h"

namespace cli {

catalogue::Language environment_language();

} // namespace cli
