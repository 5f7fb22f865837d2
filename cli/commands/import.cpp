// import: registers the contacts of a CSV or vCard file at a level, one "Создать ключ" each. A preview of what
// will happen to each contact comes first (and alone with --dry-run), a summary of what did after.
#include "workflow/import.h"
#include "cli/command.h"
#include "cli/contact_file.h"
#include "cli/values.h"
#include "cli/words.h"
#include "cli/working_folder.h"

#include <ostream>
#include <string>

namespace cli {
namespace {

using messages::Outcome;

constexpr OptionSpec kOptions[] = {{"--level", true}, {"--dry-run", false}};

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
            if (planned.message) {
                out << "; " << context.console.text(*planned.message);
            }
        } else {
            out << say("отказ: ", "refused: ") << context.console.text(planned.message.value_or(messages::Message{}));
        }
        out << '\n';
    }
    const std::int64_t registering = plan.registering();
    out << say("Будет зарегистрировано: ", "To be registered: ") << registering << say(", отказано: ", ", refused: ")
        << static_cast<std::int64_t>(plan.contacts.size()) - registering << '\n';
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
        return console.wrong({.id = messages::MessageId::MissingFileName}, context.usage);
    }
    const auto level = level_option(arguments);
    if (const auto* problem = std::get_if<messages::Message>(&level)) {
        return console.wrong(*problem, context.usage);
    }
    const bool dry_run = arguments.has("--dry-run");
    const auto contacts = read_contact_file(context, arguments.plain().front());
    if (!contacts) {
        return kCouldNotRun;
    }
    // A dry run only reads, like list: no lock, no folder made.
    workflow::OpeningPlan opening = plan_for(context, dry_run ? Use::Read : Use::Write);
    opening.make_folders = !dry_run;
    auto start = start_session(context, opening, std::get<std::optional<int>>(level));
    if (!start.session) {
        return start.status;
    }
    const auto plan = workflow::plan_import(context.folder, start.session->working_level, *contacts);
    if (plan.failure.kind != Outcome::Kind::Nothing) {
        return console.report(plan.failure);
    }
    print_preview(context, plan, *contacts);
    const bool all_register = plan.registering() == static_cast<std::int64_t>(plan.contacts.size());
    if (dry_run) {
        return all_register ? kDone : kRefused;
    }
    const auto report = workflow::run_import(context.folder, *start.session, plan);
    print_summary(context, plan, report, *contacts);
    for (const messages::Message& notice : report.notices) {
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
    .synopsis = "FILE [--level N] [--dry-run]",
    .summary = "Registers the contacts of a CSV or vCard file, each as \"Создать ключ\" would.",
    .details = "  FILE       CSV (a header naming the columns: Name or First Name and Last Name, E-mail, ICQ,\n"
               "             WMID, Other or Notes; ',' or ';' between fields) or vCard 2.1, 3.0 or 4.0\n"
               "  --level N  the level to register at; the highest held without it\n"
               "  --dry-run  only print what would happen to each contact; nothing is written\n"
               "Each contact is refused as the window refuses it: no name, characters outside the rule, a name\n"
               "in the base or registered earlier from the file, a full base, or a name, e-mail, ICQ or WMID\n"
               "longer than its field. A longer Other is cut to its field. First a preview of every contact,\n"
               "then a summary of what was registered and what was refused, and why.",
    .options = kOptions,
    .most_plain = 1,
    .run = run,
};

} // namespace cli
