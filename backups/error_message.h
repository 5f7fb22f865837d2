// What the member is told of a failed backup or restore, at the edge of backups/ as every core call tells it: an
// Outcome, Refused for what the member can set right (an archive refused, damaged files in it, an entry in the way
// of the file named), Failed for the rest, with the message of the catalogue, so that the windows and the command
// line say it in the same words and end alike.
#pragma once

#include "backups/error.h"
#include "messages/message.h"
#include "messages/outcome.h"

namespace backups {

messages::Message message_of(const Error& error);
messages::Outcome outcome_of(const Error& error);

} // namespace backups
