// import: registers the contacts of a CSV or vCard file at a level, as one operation that leaves the files of one
// "Создать ключ" after another. A preview of how the file was read (its character set, its columns and what each
// is used for, what is left out) and of what will happen to each contact comes first (and alone with --dry-run),
// a summary of what did after; on a terminal a progress line in between.
#include "workflow/import.h"
#include "cli/command.h"
#include "cli/contact_file.h"
#include "cli/progress_line.h"
#include "cli/terminal.h"
#include "cli/values.h"
#include "cli/words.h"
#include "cli/working_folder.h"

#include <ostream>
#include <string>

namespace cli {
namespace {

using exchange::ColumnUse;
using messages::Message;
using messages::MessageId;
using messages::Outcome;

constexpr OptionSpec kOptions[] = {{"--level", true},      {"--dry-run", false},         {"--columns", true},
                                   {"--no-header", false}, {"--name-from-email", false}, {"--cut-long-names", false}};

// "3 (строка 4) Alice": the contact's place in the file, its line and its name as read.
std::string contact_label(const workflow::ImportContact& contact, std::int64_t number, catalogue::Language language) {
    std::string name;
    for (const char c : contact.texts[0]) {
        name += c == '\r' || c == '\n' ? ' ' : c;
    }
    const std::size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? Words(language)("(без имени)", "(no name)")
                                      : name.substr(first, name.find_last_not_of(' ') + 1 - first);
    return std::to_string(number) + Words(language)(" (строка ", " (line ") + std::to_string(contact.line) + ") " +
           name;
}

// What a column is read as, in words.
std::string use_words(const exchange::CsvColumn& column, const Words& say) {
    switch (column.use) {
    case ColumnUse::Name:
        return say("имя", "name");
    case ColumnUse::FirstName:
        return say("имя (первая часть)", "first name");
    case ColumnUse::MiddleName:
        return say("отчество или второе имя", "middle name");
    case ColumnUse::LastName:
        return say("фамилия", "last name");
    case ColumnUse::Email:
        return "e-mail " + std::to_string(column.rank);
    case ColumnUse::EmailKind:
        return say("вид e-mail ", "kind of e-mail ") + std::to_string(column.rank);
    case ColumnUse::Icq:
        return "ICQ";
    case ColumnUse::Wmid:
        return "WMID";
    case ColumnUse::Other:
        return say("дополнительно", "other");
    case ColumnUse::Ignored:
        break;
    }
    return {};
}

// "2 «Primary Email»": a column by its place and its header.
std::string column_label(const exchange::CsvColumn& column, std::size_t index, const Words& say) {
    std::string label = std::to_string(index + 1);
    if (!column.header.empty()) {
        label += say(" «", " \"") + column.header + say("»", "\"");
    }
    return label;
}

void print_reading(Context& context, const exchange::ImportResult& read) {
    std::ostream& out = context.console.out();
    const Words say(context.console.language());
    for (const Message& note : read.notes) {
        out << context.console.text(note) << '\n';
    }
    if (read.csv) {
        std::string used;
        std::string unused;
        for (std::size_t i = 0; i < read.csv->columns.size(); ++i) {
            const auto& column = read.csv->columns[i];
            std::string& list = column.use == ColumnUse::Ignored ? unused : used;
            list += (list.empty() ? "" : "; ") + column_label(column, i, say);
            if (column.use != ColumnUse::Ignored) {
                list += std::string(" — ") + use_words(column, say);
            }
        }
        out << say("Столбцы: ", "Columns: ") << (used.empty() ? say("ни один", "none") : used) << '\n';
        if (!unused.empty()) {
            out << say("Не используются столбцы: ", "Columns left out: ") << unused << '\n';
        }
        if (read.needs_columns()) {
            out << say("Столбцы файла и первые значения в них:", "The file's columns and their first values:") << '\n';
            for (std::size_t i = 0; i < read.csv->columns.size(); ++i) {
                out << "  " << column_label(read.csv->columns[i], i, say) << ':';
                for (const auto& sample : read.csv->columns[i].samples) {
                    out << ' ' << sample << (&sample == &read.csv->columns[i].samples.back() ? "" : ",");
                }
                out << '\n';
            }
        }
    }
    if (!read.properties_left_out.empty()) {
        out << say("Не используются свойства карточек: ", "Card properties left out: ");
        for (std::size_t i = 0; i < read.properties_left_out.size(); ++i) {
            out << (i == 0 ? "" : ", ") << read.properties_left_out[i].name << " (" << read.properties_left_out[i].cards
                << ')';
        }
        out << '\n';
    }
}

// "; note; note": what a contact loses, has changed or is offered.
std::string notes_of(Context& context, const workflow::PlannedContact& planned) {
    std::string text;
    for (const Message& note : planned.notes) {
        text += "; " + context.console.text(note);
    }
    return text;
}

void print_preview(Context& context, const workflow::ImportPlan& plan,
                   const std::vector<workflow::ImportContact>& contacts) {
    std::ostream& out = context.console.out();
    const catalogue::Language language = context.console.language();
    const Words say(language);
    out << say("Импорт на уровень ", "Import at level ") << plan.level << say(", контактов: ", ", contacts: ")
        << plan.contacts.size() << '\n';
    for (std::size_t i = 0; i < plan.contacts.size(); ++i) {
        const auto& planned = plan.contacts[i];
        out << "  " << contact_label(contacts[i], planned.number, language) << ": ";
        if (planned.registers) {
            out << say("будет зарегистрирован, ключ ", "will be registered, key ") << planned.package;
        } else {
            out << say("отказ: ", "refused: ") << context.console.text(planned.refusal.value_or(Message{}));
        }
        out << notes_of(context, planned) << '\n';
    }
    const std::int64_t registering = plan.registering();
    out << say("Будет зарегистрировано: ", "To be registered: ") << registering << say(", отказано: ", ", refused: ")
        << static_cast<std::int64_t>(plan.contacts.size()) - registering << '\n';
    if (!plan.options.name_from_email && plan.offered(MessageId::NameFromEmailOffer) > 0) {
        out << say("Чтобы взять имена из e-mail у контактов без имени, добавьте --name-from-email",
                   "To name the contacts without a name by their e-mail, add --name-from-email")
            << '\n';
    }
    if (!plan.options.cut_long_names && plan.offered(MessageId::NameCutOffer) > 0) {
        out << say("Чтобы обрезать длинные имена до 20 символов, добавьте --cut-long-names",
                   "To cut the long names to 20 characters, add --cut-long-names")
            << '\n';
    }
}

void print_summary(Context& context, const workflow::ImportPlan& plan, const workflow::ImportReport& report,
                   const std::vector<workflow::ImportContact>& contacts) {
    std::ostream& out = context.console.out();
    const catalogue::Language language = context.console.language();
    const Words say(language);
    const auto list = [&](Outcome::Kind kind, bool with_text) {
        for (std::size_t i = 0; i < report.outcomes.size(); ++i) {
            const Outcome& outcome = report.outcomes[i];
            if (outcome.kind != kind) {
                continue;
            }
            out << "  " << contact_label(contacts[i], plan.contacts[i].number, language);
            if (outcome.message) {
                out << ": " << (with_text ? context.console.text(*outcome.message) : outcome.message->path);
            }
            out << '\n';
        }
    };
    out << say("Зарегистрировано: ", "Registered: ") << report.registered << '\n';
    list(Outcome::Kind::Done, false);
    out << say("Отказано: ", "Refused: ") << report.refused << '\n';
    list(Outcome::Kind::Refused, true);
    const auto untried = static_cast<std::int64_t>(report.outcomes.size()) - report.registered - report.refused;
    if (untried > 0) {
        out << say("Не выполнено: ", "Not done: ") << untried << '\n';
        list(Outcome::Kind::Failed, true);
        list(Outcome::Kind::Nothing, false);
    }
}

int run(Context& context, const Arguments& arguments) {
    Console& console = context.console;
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
    const auto plan = workflow::plan_import(context.folder, start.session->working_level, contacts, options);
    if (plan.failure.kind != Outcome::Kind::Nothing) {
        return console.report(plan.failure);
    }
    print_reading(context, file->read);
    print_preview(context, plan, contacts);
    // Nothing is registered from columns the program only guessed: the member says what they are first.
    if (file->read.needs_columns()) {
        console.tell(Message{.id = MessageId::ImportNeedsColumns, .path = arguments.plain().front()});
        return kRefused;
    }
    const bool all_register = plan.registering() == static_cast<std::int64_t>(plan.contacts.size());
    if (dry_run) {
        return all_register ? kDone : kRefused;
    }
    const Words say(console.language());
    ProgressLine progress(console.err(), say("Импорт: обработано контактов", "Import: contacts done"),
                          standard_error_is_terminal());
    const auto report = workflow::run_import(context.folder, *start.session, plan, [&](std::size_t done) {
        progress.update(done, plan.contacts.size(), say("из", "of"));
        return true;
    });
    progress.finish();
    print_summary(context, plan, report, contacts);
    for (const Message& notice : report.notices) {
        console.tell(notice);
    }
    if (report.failure.kind == Outcome::Kind::Failed) {
        return console.report(report.failure);
    }
    return report.refused > 0 ? kRefused : kDone;
}

} // namespace

extern const Command kImport{
    .name = "import",
    .synopsis = "FILE [--level N] [--dry-run] [--columns USES] [--no-header] [--name-from-email] [--cut-long-names]",
    .summary = "Registers the contacts of a CSV or vCard file, each as \"Создать ключ\" would.",
    .details =
        "  FILE       CSV (',', ';' or tab between fields; the headers of the exports of Thunderbird, Google\n"
        "             Contacts, Outlook in English and in other languages, Apple Contacts, Yahoo and this\n"
        "             program are known) or vCard 2.1, 3.0 or 4.0, in any character set\n"
        "  --level N  the level to register at; the highest held without it\n"
        "  --dry-run  only print how the file was read and what would happen to each contact; nothing is written\n"
        "  --columns USES  what each column of a CSV file is, one word a column, comma-separated: name, email1,\n"
        "             email2, icq, wmid, other, or - to leave it out (also over a header the program knows)\n"
        "  --no-header     the first line of a CSV file is a contact, not a header\n"
        "  --name-from-email  name a contact without a name by its e-mail's part before the @\n"
        "  --cut-long-names   cut a name longer than 20 characters to 20\n"
        "The preview names the file's character set when it had to be decided, the columns used and for what,\n"
        "the columns or card properties left out, and on each contact's line every e-mail or other value that its\n"
        "card has no room for. A file whose columns are not known, or whose column of e-mail addresses goes to no\n"
        "e-mail field, is not imported until --columns says what they are.\n"
        "Each contact is refused as the window refuses it: no name, characters outside the rule (the field and the\n"
        "character are named), a name in the base or earlier in the file (and on which line), a full base, or a\n"
        "name, e-mail, ICQ or WMID longer than its field. A longer Other is cut to its field.\n"
        "The import is one operation: killed or cut off at any point, the next start finishes the contacts whose\n"
        "keys were written and tells how many. On a terminal, standard error shows its progress.",
    .options = kOptions,
    .most_plain = 1,
    .run = run,
};

} // namespace cli
