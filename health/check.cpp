/*
 * Runs the checks of a client folder one after another and sums up their report in a single
 * message. One survey of the folder's entries is taken first and shared by the checks, which
 * append to the same problem list. The order matters: level files are read before the order files
 * are checked with them, and the client base before the packages, which need its facts. A stop
 * request or a file error can end the run early, and the problems found until then stay in the
 * report.
 */
#include "health/check.h"

#include "health/check_parts.h"
#include "records/file_system.h"
#include "records/level_file.h"
#include "workflow/folder_guard.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace health {

namespace parts {

// Names are compared exactly, so callers pass the listing form. The pointer leads into root and
// holds only while that list is unchanged.
const Entry* Survey::find_root(std::string_view name) const {
    const auto it = std::find_if(root.begin(), root.end(), [&](const Entry& e) { return e.name == name; });
    return it == root.end() ? nullptr : &*it;
}

Survey survey(const records::Folder& folder) {
    Survey found;
    found.root = survey_entries(folder, ".");
    // The tuples carry pointers, so the loop fills the survey's own members.
    for (auto [name, kind, entries] : {std::tuple{records::kKeysFolder, &found.keys_kind, &found.keys},
                                       std::tuple{records::kClientsFolder, &found.clients_kind, &found.clients}}) {
        if (const Entry* entry = found.find_root(records::listing_form(name))) {
            *kind = entry->kind;
            if (entry->kind == EntryKind::Folder || entry->kind == EntryKind::Link) {
                *entries = survey_entries(folder, name);
            }
        }
    }
    return found;
}

} // namespace parts

namespace {

// The folder itself must be there: a missing one would list as empty and pass as clean.
void require_folder(const records::Folder& folder) {
    records::fault::check(".", records::FileAction::Lookup);
    std::error_code error;
    const auto status = std::filesystem::status(folder.root(), error);
    // An existing path of another type raises no error by itself, so it is given one here and the
    // single throw below covers every case.
    if (!error && status.type() != std::filesystem::file_type::directory) {
        error = std::make_error_code(status.type() == std::filesystem::file_type::not_found
                                         ? std::errc::no_such_file_or_directory
                                         : std::errc::not_a_directory);
    }
    if (error) {
        const std::u8string path = folder.root().u8string();
        throw records::FileError(std::string(path.begin(), path.end()), records::FileAction::Lookup, error.value(),
                                 error.message());
    }
}

} // namespace

CheckReport check_folder(const records::Folder& folder, double today, const std::stop_token& stop) {
    const workflow::FolderWork work; // a check never reports the middle of a change made in this process
    CheckReport report;
    auto& problems = report.problems;
    try {
        require_folder(folder);
        const parts::Survey survey = parts::survey(folder);
        parts::check_pending(folder, survey, problems);
        parts::check_entries(survey, problems);
        const auto levels = parts::read_level_files(folder, survey);
        parts::check_level_files(levels, today, problems);
        parts::check_order_files(folder, survey, levels, problems);
        if (stop.stop_requested()) {
            report.stopped = true;
            return report;
        }
        const parts::BaseFacts base = parts::check_client_base(folder, survey, stop, problems);
        parts::check_packages(folder, survey, base, stop, problems);
        report.stopped = stop.stop_requested();
    } catch (const records::FileError& error) {
        // Only file errors become part of the report; other exceptions reach the caller.
        report.failure = records::outcome_of(error);
    }
    return report;
}

messages::Message summary(const CheckReport& report) {
    // A failure goes first, since a run cut short by one may have an empty list and would read as
    // CheckClean.
    if (report.failure.message) {
        return *report.failure.message;
    }
    return {.id = report.problems.empty() ? messages::MessageId::CheckClean : messages::MessageId::CheckFound,
            .number = static_cast<std::int64_t>(report.problems.size())};
}

} // namespace health
