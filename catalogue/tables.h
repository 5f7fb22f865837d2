// The tables of the languages beside Russian, one file each; catalogue.cpp holds the Russian one and fills them in.
#pragma once

#include "messages/message.h"

#include <string_view>

namespace catalogue::tables {

std::string_view english(messages::MessageId id);

} // namespace catalogue::tables
