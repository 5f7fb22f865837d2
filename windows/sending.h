// Sending from a window: the key to its client, the order to the uplines. The letter is made in the core and
// handed to the member's mail program; where the letter cannot be made (no e-mail address) or no mail program
// takes it, the member is offered the file instead (SendOffer), over the window sent from.
#pragma once

#include "messages/outcome.h"
#include "records/folder.h"
#include "tools/client_queries.h"

#include <QString>

class QWidget;

namespace windows {

// Done when the mail program has the letter (the message says so, for the caller's status line or notice);
// otherwise the member has been told or offered the file.
messages::Outcome send_key(QWidget* from, const records::Folder& folder, const tools::ClientDetails& client,
                           const QString& my_name);
messages::Outcome send_order(QWidget* from, const records::Folder& folder, int level_to_order, const QString& my_name);

} // namespace windows
