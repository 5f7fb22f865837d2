/*
 * Checks a folder, carries out the fixes the check proposed and checks again. Repair takes one
 * problem at a time and writes into the report's action list, which it holds by reference, so what
 * was done before a failure stays listed. The fixes that write into files look at them again
 * first, because they may no longer be as the check saw them. A records::FileError ends the whole
 * run, and the remaining fixes are not tried.
 */
#include "health/repair.h"

#include "health/entries.h"
#include "health/names.h"
#include "records/client_base.h"
#include "records/cp1251.h"
#include "records/file_system.h"
#include "records/level_file.h"
#include "workflow/folder_guard.h"
#include "workflow/recovered.h"
#include "workflow/registration.h"

#include <cerrno>
#include <cmath>
#include <system_error>

namespace health {

using messages::Message;
using messages::MessageId;

namespace {

// Level files and bases larger than this are not the program's and are not copied whole.
constexpr std::uint64_t kLongestCopied = 16ull << 20;

std::string read_whole(const records::Folder& folder, std::string_view relative) {
    const records::File file = records::File::open(folder, relative, records::OpenMode::ReadOnly);
    const std::uint64_t size = file.size();
    if (size > kLongestCopied) {
        throw records::FileError(std::string(relative), records::FileAction::Read, EFBIG,
                                 std::system_category().message(EFBIG));
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(file.read_at(0, bytes.data(), bytes.size()));
    return bytes;
}

// A missing entry has no kind and so is not a link.
bool is_link(const records::Folder& folder, std::string_view relative) {
    return records::entry_kind(folder, relative) == EntryKind::Link;
}

// Keeps references to the folder, the confirm function and the action list, so it must not outlive
// them. One RecoveredPlace, made with one time, serves every fix of the run.
class Repair {
public:
    Repair(const records::Folder& folder, double now, const Confirm& confirm, std::vector<Message>& actions)
        : folder_(folder), recovered_(folder, now), confirm_(confirm), actions_(actions) {}

    void fix(const Problem& problem) {
        switch (problem.fix) {
        case Fix::None:
        case Fix::AtStart:
            return;
        case Fix::Move:
            move(problem);
            return;
        case Fix::CutFragment:
            cut_fragment(problem);
            return;
        case Fix::CopyCard:
            copy_card(problem);
            return;
        case Fix::AddRecord:
            add_record(problem);
            return;
        }
    }

private:
    void move(const Problem& problem) {
        const std::string to = recovered_.move_in(problem.file());
        actions_.push_back({.id = MessageId::Moved, .path = problem.file(), .entry = to});
    }

    void cut_fragment(const Problem& problem) {
        // Cutting through a link would shorten the file it points to, so a linked base is only
        // reported.
        if (is_link(folder_, records::kClientBasePath)) {
            actions_.push_back({.id = MessageId::NotChangedLink, .path = records::kClientBasePath});
            return;
        }
        records::File base = records::File::open(folder_, records::kClientBasePath, records::OpenMode::ReadWrite);
        const std::uint64_t length = base.size();
        // Rounded down to whole records: three records and 40 bytes over give the length of three
        // records, and a tail of 40 bytes. A base with nothing over is left as it is, with no
        // action listed.
        const std::uint64_t whole = length - length % records::kClientRecord;
        if (whole == length) {
            return;
        }
        std::string tail(static_cast<std::size_t>(length - whole), '\0');
        tail.resize(base.read_at(whole, tail.data(), tail.size()));
        // Saved before the cut: should this throw, the base still has its tail.
        const std::string saved = recovered_.save_beside("base-tail", ".bin", tail);
        // Cutting a file keeps or loses its end whole; the tail is already safe in recovered either way.
        base.resize(whole);
        base.flush();
        actions_.push_back({.id = MessageId::FragmentCut,
                            .path = problem.file(),
                            .number = static_cast<std::int64_t>(tail.size()),
                            .entry = saved});
    }

    void copy_card(const Problem& problem) {
        const std::string& path = problem.file();
        // Both are looked at, since a linked keys folder would lead the write elsewhere just as a
        // linked file would.
        if (is_link(folder_, records::kKeysFolder) || is_link(folder_, path)) {
            actions_.push_back({.id = MessageId::NotChangedLink, .path = path});
            return;
        }
        // Only the part after the last backslash is judged: keys\key2.lvk gives key2.lvk. A name
        // without one is taken whole, as npos + 1 wraps to 0.
        const auto master_level =
            records::level_file_level(problem.what.entry.substr(problem.what.entry.rfind('\\') + 1));
        const auto level = records::level_file_level(path.substr(path.rfind('\\') + 1));
        if (!master_level || !level) {
            return;
        }
        const auto master = records::LevelFile::open(folder_, *master_level, false);
        if (!master.holds_card(records::kHolderRecord)) {
            return;
        }
        const records::ContactCard card = master.card(records::kHolderRecord);
        // The order matters: the card is already in memory, the whole old file goes to recovered,
        // and only then is the target opened for writing.
        const std::string saved = recovered_.save_copy(path, read_whole(folder_, path));
        actions_.push_back({.id = MessageId::LevelFileSaved, .path = path, .entry = saved});
        auto target = records::LevelFile::open(folder_, *level, true);
        // Just the one record about to be written, to put back if the write or the flush fails.
        // The error is then passed on, and the copy in recovered stays listed.
        const auto before = target.snapshot(records::kHolderRecord, 1);
        try {
            target.write_card(records::kHolderRecord, card);
            target.flush();
        } catch (const records::FileError&) {
            records::best_effort([&] { target.restore(before); });
            throw;
        }
        actions_.push_back({.id = MessageId::CardCopied, .path = path, .entry = problem.what.entry});
    }

    // Reads the package again and asks the member before opening the base. A yes is not yet a
    // record: a name already taken or a full base still ends it, each with its own action.
    void add_record(const Problem& problem) {
        const std::string& path = problem.file();
        const auto package = records::package_of(path.substr(path.rfind('\\') + 1));
        const std::string bytes = read_whole(folder_, path);
        if (!package || bytes.size() != records::kPackageSize) {
            return; // no longer the whole package the check saw
        }
        if (is_link(folder_, records::kClientBasePath)) {
            actions_.push_back({.id = MessageId::NotChangedLink, .path = records::kClientBasePath});
            return;
        }
        // An empty confirm function counts as a no.
        if (!confirm_ || !confirm_(problem)) {
            actions_.push_back({.id = MessageId::RecordDeclined, .path = path});
            return;
        }
        // The holder's card is record 3, counted from 1, so two records are skipped. The size test
        // above guarantees that the bytes are there.
        const auto card =
            records::ContactCard::from_bytes(bytes.data() + (records::kHolderRecord - 1) * records::kLevelRecord);
        auto base = records::ClientBase::open(folder_);
        const records::StoredText name(records::trim_spaces(card.field(records::Field::Name)));
        if (workflow::name_taken(base, name)) {
            actions_.push_back(
                {.id = MessageId::RecordNameTaken, .path = path, .entry = records::cp1251::utf8_text(name)});
            return;
        }
        const auto slot = base.free_slot();
        if (!slot) {
            actions_.push_back({.id = MessageId::RecordBaseFull, .path = path});
            return;
        }
        records::ClientRecord record;
        record.level = static_cast<std::int16_t>(package->level);
        record.store_package_path(path);
        record.card = card;
        base.append(*slot, record);
        actions_.push_back({.id = MessageId::RecordAdded, .path = path, .number = slot->position});
    }

    const records::Folder& folder_;
    workflow::RecoveredPlace recovered_;
    const Confirm& confirm_;
    std::vector<Message>& actions_;
};

} // namespace

RepairReport repair_folder(const records::Folder& folder, double now, const Confirm& confirm) {
    const workflow::FolderWork work; // the check it starts with and the changes it makes are one piece of work
    RepairReport report;
    // The checks get the whole day, 45000.75 becoming 45000, while recovered gets the time as
    // well. A value that is not finite is passed on as it is.
    const double today = std::isfinite(now) ? std::floor(now) : now;
    report.before = check_folder(folder, today);
    if (!report.before.checked()) {
        report.after = report.before;
        return report;
    }
    // Entries out of the way first, then the base, then what writes into files.
    std::vector<Problem> fixes;
    // One pass per kind keeps the check's order within a kind. None and AtStart are not in the
    // list, so a folder with only those counts as having nothing to repair.
    for (const Fix fix : {Fix::Move, Fix::CutFragment, Fix::CopyCard, Fix::AddRecord}) {
        for (const Problem& problem : report.before.problems) {
            if (problem.fix == fix) {
                fixes.push_back(problem);
            }
        }
    }
    if (fixes.empty()) {
        report.actions.push_back({.id = MessageId::NothingToRepair});
    }
    Repair repair(folder, now, confirm, report.actions);
    try {
        for (const Problem& problem : fixes) {
            repair.fix(problem);
        }
    } catch (const records::FileError& error) {
        report.failure = records::outcome_of(error);
    }
    // Run after a failure too, so that the report shows the folder as it was really left.
    report.after = check_folder(folder, today);
    return report;
}

} // namespace health
