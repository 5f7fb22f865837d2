// What the member is told of a failed backup or restore: the error as a message of the catalogue, so that the
// windows and the command line say it in the same words.
#pragma once

#include "backups/error.h"
#include "messages/message.h"

namespace backups {

messages::Message message_of(const Error& error);

} // namespace backups
