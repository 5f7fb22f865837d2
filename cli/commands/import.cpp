// import: registers the contacts of a CSV or vCard file at a level, as one operation that leaves the files of one
// "Create key" after another. A preview of how the file was read (its character set, its columns and what each
// is used for, what is left out) and of what will happen to each contact comes first (and alone with --dry-run),
// a summary of what did after; on a terminal a progress line in between.
#include "workflow/import.h"
#include "cli/command.h"
#include "cli/contact_file.h"
#include "cli/progress_line.h"
#include "cli/terminal.h"
#include "cli/values.h"
#include "cli/working_folder.h"
#include "records/contact_card.h"

#include <ostream>
#include <string>

namespace cli {
namespace {

using catalogue::Phrase;
using exchange::ColumnUse;
using messages::Message;
using messages::MessageId;
using messages::Outcome;

constexpr OptionSpec kOptions[] = {{"--level", true},      {"--dry-run", false},         {"--columns", true},
                                   {"--no-header", false}, {"--name-from-email", false}, {"--cut-long-names", false}};

// "3 (line 4) Alice": the contact's place in the file, its line and its name as read.
std::string contact_label(const Console& console, const workflow::ImportContact& contact, std::int64_t number) {
    // Line breaks within the name become spaces, so that each contact keeps to one line of the
    // preview and the summary; a "\r\n" leaves two spaces.
    std::string name;
    for (const char c : contact.texts[0]) {
        name += c == '\r' || c == '\n' ? ' ' : c;
    }
    // Cuts the spaces at both ends: "  Ann " has its first letter at 2 and its last at 4, so 3
    // characters are taken from 2, "Ann". An empty name, or one of spaces alone, gives npos and is
    // shown by the NoName words instead.
    const std::size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? console.words(Phrase::NoName)
                                      : name.substr(first, name.find_last_not_of(' ') + 1 - first);
    return console.words(Phrase::ContactPlace, {.number = number, .entry = std::to_string(contact.line)}) + ' ' + name;
}

// What a column is read as, in words.
std::string use_words(const Console& console, const exchange::CsvColumn& column) {
    // Ignored ends at the empty text below, which print_reading does not print, as it asks for the
    // words of used columns only.
    switch (column.use) {
    case ColumnUse::Name:
        return console.words(Phrase::UseName);
    case ColumnUse::FirstName:
        return console.words(Phrase::UseFirstName);
    case ColumnUse::MiddleName:
        return console.words(Phrase::UseMiddleName);
    case ColumnUse::LastName:
        return console.words(Phrase::UseLastName);
    case ColumnUse::Email:
        return console.words(Phrase::UseEmail, column.rank);
    case ColumnUse::EmailKind:
        return console.words(Phrase::UseEmailKind, column.rank);
    case ColumnUse::Icq:
        return console.words(Phrase::UseIcq);
    case ColumnUse::Wmid:
        return console.words(Phrase::UseWmid);
    case ColumnUse::Other:
        return console.words(Phrase::UseOther);
    case ColumnUse::Ignored:
        break;
    }
    return {};
}

// 2 "Primary Email": a column by its place and its header.
std::string column_label(const Console& console, const exchange::CsvColumn& column, std::size_t index) {
    const auto number = static_cast<std::int64_t>(index + 1);
    // Places count from 1; a column with no header text is named by its place alone.
    return column.header.empty() ? std::to_string(number)
                                 : console.words(Phrase::ColumnWithHeader, {.number = number, .entry = column.header});
}

// Tells how the file was read: the reader's notes, then the columns if read.csv is set, then the
// properties left out if there are any. It runs before print_preview, and also when the columns
// must still be named, because its samples are what the member can name them from.
void print_reading(Context& context, const exchange::ImportResult& read) {
    const Console& console = context.console;
    std::ostream& out = context.console.out();
    for (const Message& note : read.notes) {
        out << console.text(note) << '\n';
    }
    if (read.csv) {
        std::string used;
        std::string unused;
        for (std::size_t i = 0; i < read.csv->columns.size(); ++i) {
            const auto& column = read.csv->columns[i];
            // One pass fills both lists in the file's order: the reference picks the list, and
            // only used columns get their use behind the dash. With columns 1 and 3 used and 2
            // ignored, used holds 1 and 3 with their uses, unused holds 2 alone.
            std::string& list = column.use == ColumnUse::Ignored ? unused : used;
            list += (list.empty() ? "" : "; ") + column_label(console, column, i);
            if (column.use != ColumnUse::Ignored) {
                list += std::string(" — ") + use_words(console, column);
            }
        }
        out << console.words(Phrase::ColumnsUsed, {.entry = used.empty() ? console.words(Phrase::NoColumnUsed) : used})
            << '\n';
        if (!unused.empty()) {
            out << console.words(Phrase::ColumnsLeftOut, {.entry = unused}) << '\n';
        }
        if (read.needs_columns()) {
            out << console.words(Phrase::ColumnSamples) << '\n';
            for (std::size_t i = 0; i < read.csv->columns.size(); ++i) {
                out << "  " << column_label(console, read.csv->columns[i], i) << ':';
                for (const auto& sample : read.csv->columns[i].samples) {
                    // Compares addresses, not texts: only the last element goes without a comma,
                    // even when an earlier sample reads the same. Samples "a", "b", "a" print as
                    // "a, b, a".
                    out << ' ' << sample << (&sample == &read.csv->columns[i].samples.back() ? "" : ",");
                }
                out << '\n';
            }
        }
    }
    if (!read.properties_left_out.empty()) {
        std::string properties;
        for (std::size_t i = 0; i < read.properties_left_out.size(); ++i) {
            properties += (i == 0 ? "" : ", ") + read.properties_left_out[i].name + " (" +
                          std::to_string(read.properties_left_out[i].cards) + ')';
        }
        out << console.words(Phrase::PropertiesLeftOut, {.entry = properties}) << '\n';
    }
}

// "; note; note": what a contact loses, has changed or is offered.
std::string notes_of(Context& context, const workflow::PlannedContact& planned) {
    std::string text;
    for (const Message& note : planned.notes) {
        // Each note brings its own "; " in front, so the result can follow the rest of the
        // contact's line directly, and a contact without notes adds nothing.
        text += "; " + context.console.text(note);
    }
    return text;
}

// contacts must be the list the plan was made from, in the same order: the label comes from
// contacts[i], the verdict from plan.contacts[i]. An index out of step would show one contact's
// name beside another's result.
void print_preview(Context& context, const workflow::ImportPlan& plan,
                   const std::vector<workflow::ImportContact>& contacts) {
    const Console& console = context.console;
    std::ostream& out = context.console.out();
    out << console.words(Phrase::ImportHeading, {.number = plan.level, .entry = std::to_string(plan.contacts.size())})
        << '\n';
    for (std::size_t i = 0; i < plan.contacts.size(); ++i) {
        const auto& planned = plan.contacts[i];
        out << "  " << contact_label(console, contacts[i], planned.number) << ": ";
        if (planned.registers) {
            out << console.words(Phrase::WillRegister, {.path = planned.package});
        } else {
            out << console.words(Phrase::ContactRefused, {.reason = console.text(planned.refusal.value_or(Message{}))});
        }
        out << notes_of(context, planned) << '\n';
    }
    const std::int64_t registering = plan.registering();
    // The second total is whatever will not register: with 10 contacts of which 7 register it is
    // 3.
    out << console.words(Phrase::PreviewTotals,
                         {.number = registering,
                          .entry = std::to_string(static_cast<std::int64_t>(plan.contacts.size()) - registering)})
        << '\n';
    if (!plan.options.name_from_email && plan.offered(MessageId::NameFromEmailOffer) > 0) {
        out << console.words(Phrase::OfferNameFromEmail) << '\n';
    }
    if (!plan.options.cut_long_names && plan.offered(MessageId::NameCutOffer) > 0) {
        out << console.words(Phrase::OfferCutNames,
                             static_cast<std::int64_t>(records::field_width(records::Field::Name)))
            << '\n';
    }
}

// Groups the contacts by what became of them, one pass of list over the outcomes for each kind,
// keeping their order within a group. outcomes, plan.contacts and contacts share one index, so all
// three must keep the same order, and outcomes must be no longer than the others.
void print_summary(Context& context, const workflow::ImportPlan& plan, const workflow::ImportReport& report,
                   const std::vector<workflow::ImportContact>& contacts) {
    const Console& console = context.console;
    std::ostream& out = context.console.out();
    const auto list = [&](Outcome::Kind kind, bool with_text) {
        for (std::size_t i = 0; i < report.outcomes.size(); ++i) {
            const Outcome& outcome = report.outcomes[i];
            if (outcome.kind != kind) {
                continue;
            }
            out << "  " << contact_label(console, contacts[i], plan.contacts[i].number);
            if (outcome.message) {
                // Without with_text only the message's path is shown, as for a registered contact;
                // refused and failed ones get the whole message.
                out << ": " << (with_text ? console.text(*outcome.message) : outcome.message->path);
            }
            out << '\n';
        }
    };
    out << console.words(Phrase::RegisteredCount, report.registered) << '\n';
    list(Outcome::Kind::Done, false);
    out << console.words(Phrase::RefusedCount, report.refused) << '\n';
    list(Outcome::Kind::Refused, true);
    // What was neither registered nor refused: 10 outcomes with 6 registered and 1 refused leave
    // 3. The failed ones are listed first, with their message, then those of the kind Nothing.
    const auto untried = static_cast<std::int64_t>(report.outcomes.size()) - report.registered - report.refused;
    if (untried > 0) {
        out << console.words(Phrase::NotDoneCount, untried) << '\n';
        list(Outcome::Kind::Failed, true);
        list(Outcome::Kind::Nothing, false);
    }
}

int run(Context& context, const Arguments& arguments) {
    Console& console = context.console;
    // most_plain sets the upper limit of one file name; that there is one at all is checked here,
    // before front() is used on the list.
    if (arguments.plain().empty()) {
        return console.wrong({.id = MessageId::MissingFileName}, context.usage);
    }
    const auto level = level_option(arguments);
    const auto columns = columns_option(arguments);
    for (const auto* problem : {std::get_if<Message>(&level), std::get_if<Message>(&columns)}) {
        if (problem) {
            return console.wrong(*problem, context.usage);
        }
    }
    const bool dry_run = arguments.has("--dry-run");
    exchange::ReadOptions reading;
    reading.columns = std::get<std::optional<std::vector<exchange::ColumnChoice>>>(columns);
    if (arguments.has("--no-header")) {
        reading.header = false;
    }
    const auto file = read_contact_file(context, arguments.plain().front(), reading);
    if (!file) {
        return kCouldNotRun;
    }
    const auto contacts = exchange::import_contacts(file->read.contacts);
    // A dry run only reads, like list: no lock, no folder made; and so does a run that will not write, since the
    // member has to say what the file's columns are first.
    const bool only_preview = dry_run || file->read.needs_columns();
    workflow::OpeningPlan opening = plan_for(context, only_preview ? Use::Read : Use::Write);
    opening.make_folders = !only_preview;
    auto start = start_session(context, opening, std::get<std::optional<int>>(level));
    if (!start.session) {
        return start.status;
    }
    const workflow::ImportOptions options{.name_from_email = arguments.has("--name-from-email"),
                                          .cut_long_names = arguments.has("--cut-long-names")};
    // The level comes from the session and not from --level, which may not have been given.
    const auto plan = workflow::plan_import(context.folder, start.session->working_level, contacts, options);
    if (plan.failure.kind != Outcome::Kind::Nothing) {
        return console.report(plan.failure);
    }
    print_reading(context, file->read);
    print_preview(context, plan, contacts);
    // Nothing is registered from columns the program only guessed: the member says what they are first.
    if (file->read.needs_columns()) {
        // This return comes before the dry run's, so a dry run whose columns still have to be
        // named ends with kRefused even if each planned contact would register.
        console.tell(Message{.id = MessageId::ImportNeedsColumns, .path = arguments.plain().front()});
        return kRefused;
    }
    // A dry run answers by its status whether the whole file would go in: 9 of 10 registering
    // gives kRefused, 10 of 10 gives kDone.
    const bool all_register = plan.registering() == static_cast<std::int64_t>(plan.contacts.size());
    if (dry_run) {
        return all_register ? kDone : kRefused;
    }
    // Progress goes to standard error, so that redirected standard output holds the preview and
    // the summary without it.
    ProgressLine progress(
        console.err(),
        [&console](std::size_t done, std::size_t total) {
            return console.words(Phrase::ImportProgress,
                                 {.number = static_cast<std::int64_t>(done), .entry = std::to_string(total)});
        },
        standard_error_is_terminal());
    const auto report = workflow::run_import(context.folder, *start.session, plan, [&](std::size_t done) {
        progress.update(done, plan.contacts.size());
        return true;
    });
    progress.finish();
    // Printed even when the import failed, so that the member sees which contacts were registered
    // before that; the failure itself is told last and decides the status.
    print_summary(context, plan, report, contacts);
    for (const Message& notice : report.notices) {
        console.tell(notice);
    }
    if (report.failure.went_wrong()) {
        return console.report(report.failure);
    }
    // One refused contact is enough for kRefused, even if the others were registered.
    return report.refused > 0 ? kRefused : kDone;
}

} // namespace

extern const Command kImport{
    .name = "import",
    .synopsis = catalogue::Phrase::ImportSynopsis,
    .summary = catalogue::Phrase::ImportSummary,
    .details = catalogue::Phrase::ImportDetails,
    .options = kOptions,
    .most_plain = 1,
    .run = run,
};

} // namespace cli
