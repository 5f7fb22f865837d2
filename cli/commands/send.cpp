// send: the key of a client to the client, through the member's mail program, as "Send key…" of the client
// search sends it; with --print, the mailto: address and the key's full path for a script instead.
#include "cli/command.h"
#include "cli/user_settings.h"
#include "cli/working_folder.h"

#include "mail/client_letter.h"
#include "mail/mail_program.h"
#include "records/client_base.h"
#include "records/contact_card.h"
#include "records/cp1251.h"
#include "tools/client_search.h"

#include <ostream>

namespace cli {
namespace {

using messages::MessageId;
using messages::Outcome;

constexpr OptionSpec kOptions[] = {{"--client", true}, {"--print", false}};

int run(Context& context, const Arguments& arguments) {
    Console& console = context.console;
    const auto name = arguments.value("--client");
    if (!name) {
        return console.wrong({.id = MessageId::MissingOption, .reason = "--client"}, context.usage);
    }
    // A read: no lock, nothing written, as list and export.
    const auto start = start_session(context, plan_for(context, Use::Read), std::nullopt);
    if (!start.session) {
        return start.status;
    }
    const auto read = tools::read_client_index(context.folder);
    if (read.failure.kind != Outcome::Kind::Nothing) {
        return console.report(read.failure);
    }
    if (read.value.too_long) {
        console.tell({.id = MessageId::BaseTooLong, .number = records::kMaxClients});
    }
    const std::optional<tools::ClientDetails> client = mail::find_client(read.value.index, *name);
    if (!client) {
        return console.report(Outcome::refused({.id = MessageId::ClientNotFound, .entry = *name}));
    }
    const std::string my_name = records::cp1251::utf8_text(start.session->own_card.shown(records::Field::Name));
    const auto made = mail::client_letter(context.folder, *client,
                                          letter_template(mail::LetterKind::Client, console.language()), my_name);
    const auto offer = [&] {
        // What the member sends by hand: the key's full path, on standard output for a script.
        console.out() << mail::shown_path(made.value.letter.attachment) << '\n';
    };
    if (made.failure.kind != Outcome::Kind::Nothing) {
        const int status = console.report(made.failure);
        if (!made.value.letter.attachment.empty()) {
            offer();
        }
        return status;
    }
    if (arguments.has("--print")) {
        console.out() << mail::mailto_address(made.value.letter) << '\n';
        offer();
        return kDone;
    }
    const Outcome handed = mail::hand_over(made.value.letter);
    const int status = console.report(handed);
    if (!handed.succeeded()) {
        offer();
    }
    return status;
}

} // namespace

extern const Command kSend{
    .name = "send",
    .synopsis = catalogue::Phrase::SendSynopsis,
    .summary = catalogue::Phrase::SendSummary,
    .details = catalogue::Phrase::SendDetails,
    .options = kOptions,
    .run = run,
};

} // namespace cli
