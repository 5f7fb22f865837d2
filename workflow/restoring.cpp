#include "workflow/restoring.h"

#include "records/file_names.h"
#include "records/file_replacement.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace workflow {

using records::best_effort;
using records::EntryKind;
using records::FileError;
using records::Folder;

namespace {

// The record's list: "new <temporary name> <target> <size>" and "old <aside name> <path>", a line each; program
// paths hold no space, and the names beside them are the program's own.
constexpr const char* kFilesField = "files";

struct Staged {
    std::string target;    // the program's form
    std::string temporary; // beside it, in its folder
    std::uint64_t size = 0;
};

struct Aside {
    std::string path;  // the old file, the program's form
    std::string aside; // the name it is moved to, beside it
};

struct Plan {
    std::vector<Staged> staged;
    std::vector<Aside> asides;
};

std::string beside(const std::string& path, const std::string& name) {
    const std::string folder = records::folder_of(path);
    return folder.empty() ? name : folder + "\\" + name;
}

std::string encode(const Plan& plan) {
    std::string text;
    for (const Staged& file : plan.staged) {
        text += "new " + file.temporary + " " + file.target + " " + std::to_string(file.size) + "\n";
    }
    for (const Aside& file : plan.asides) {
        text += "old " + file.aside + " " + file.path + "\n";
    }
    return text;
}

// What a record lists, or nothing when a line is not one of ours (a temporary name not the program's own, a path
// that is not a program file): such a record is not acted on.
std::optional<Plan> decode(const records::Intent& intent) {
    const std::string* text = intent.find(kFilesField);
    if (!text) {
        return std::nullopt;
    }
    Plan plan;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        std::vector<std::string_view> words;
        for (std::string_view line = rest.substr(0, end); !line.empty();) {
            const std::size_t space = std::min(line.find(' '), line.size());
            words.push_back(line.substr(0, space));
            line.remove_prefix(std::min(space + 1, line.size()));
        }
        rest.remove_prefix(end + 1);
        if (words.size() < 3 || !records::own_name(words[1]) || words[1].find_first_of("\\/") != std::string::npos ||
            !records::is_program_file(words[2])) {
            return std::nullopt;
        }
        if (words[0] == "new" && words.size() == 4) {
            std::uint64_t size = 0;
            const auto [at, error] = std::from_chars(words[3].data(), words[3].data() + words[3].size(), size);
            if (error != std::errc() || at != words[3].data() + words[3].size()) {
                return std::nullopt;
            }
            plan.staged.push_back({std::string(words[2]), std::string(words[1]), size});
        } else if (words[0] == "old" && words.size() == 3) {
            plan.asides.push_back({std::string(words[2]), std::string(words[1])});
        } else {
            return std::nullopt;
        }
    }
    return plan;
}

// An ordinary file of that size at that path.
bool holds(const Folder& folder, const std::string& path, std::uint64_t size) {
    if (records::entry_kind(folder, path) != EntryKind::File) {
        return false;
    }
    return records::File::open(folder, path, records::OpenMode::ReadOnly).size() == size;
}

bool is_file(const Folder& folder, const std::string& path) {
    return records::entry_kind(folder, path) == EntryKind::File;
}

// The folders of the paths, each once, the working folder last (its record names the others' files).
std::vector<std::string> folders_of(const Plan& plan) {
    std::set<std::string> sub;
    for (const Staged& file : plan.staged) {
        sub.insert(records::folder_of(file.target));
    }
    for (const Aside& file : plan.asides) {
        sub.insert(records::folder_of(file.path));
    }
    sub.erase("");
    std::vector<std::string> folders(sub.begin(), sub.end());
    folders.push_back("");
    return folders;
}

void sync_all(const Folder& folder, const Plan& plan) {
    for (const std::string& sub : folders_of(plan)) {
        records::sync_folder(folder, sub);
    }
}

class Settling {
public:
    Settling(const Folder& folder, const Plan& plan, std::set<std::string>& changed)
        : folder_(folder), plan_(plan), changed_(changed) {}

    // Where a new file is: still staged, in place, or gone (the undoing had begun removing them).
    enum class Where { Staged, Placed, Gone };

    Where where(const Staged& file) const {
        if (holds(folder_, beside(file.target, file.temporary), file.size)) {
            return Where::Staged;
        }
        // In place only once its old file (if it had one) is aside: otherwise what stands there is the old file.
        const auto old = std::find_if(plan_.asides.begin(), plan_.asides.end(),
                                      [&](const Aside& a) { return a.path == file.target; });
        const bool old_aside = old == plan_.asides.end() || is_file(folder_, beside(old->path, old->aside));
        return old_aside && holds(folder_, file.target, file.size) ? Where::Placed : Where::Gone;
    }

    bool finishable() const {
        return std::none_of(plan_.staged.begin(), plan_.staged.end(),
                            [&](const Staged& file) { return where(file) == Where::Gone; });
    }

    void finish() {
        for (const Aside& file : plan_.asides) {
            const std::string aside = beside(file.path, file.aside);
            if (!is_file(folder_, aside) && is_file(folder_, file.path)) {
                rename(file.path, aside);
            }
        }
        for (const Staged& file : plan_.staged) {
            const std::string temporary = beside(file.target, file.temporary);
            if (holds(folder_, temporary, file.size)) {
                rename(temporary, file.target);
            }
        }
        sync_changed();
        for (const Aside& file : plan_.asides) {
            remove_if_file(beside(file.path, file.aside));
        }
    }

    // Every old file there is still aside back in place, and the new files the record lists gone.
    void undo() {
        for (const Staged& file : plan_.staged) {
            const Where now = where(file);
            if (now == Where::Staged) {
                remove_if_file(beside(file.target, file.temporary));
            } else if (now == Where::Placed && !had_old(file.target)) {
                remove_if_file(file.target);
            }
        }
        for (const Aside& file : plan_.asides) {
            const std::string aside = beside(file.path, file.aside);
            if (is_file(folder_, aside)) {
                rename(aside, file.path);
            }
        }
    }

private:
    bool had_old(const std::string& path) const {
        return std::any_of(plan_.asides.begin(), plan_.asides.end(), [&](const Aside& a) { return a.path == path; });
    }

    void rename(const std::string& from, const std::string& to) {
        records::rename_file(folder_, from, to);
        acted_ = true;
        changed_.insert(records::folder_of(to));
    }

    void remove_if_file(const std::string& path) {
        if (is_file(folder_, path)) {
            records::remove_file(folder_, path);
            acted_ = true;
            changed_.insert(records::folder_of(path));
        }
    }

    void sync_changed() {
        for (const std::string& sub : changed_) {
            records::sync_folder(folder_, sub);
        }
    }

public:
    bool acted() const { return acted_; }

private:
    const Folder& folder_;
    const Plan& plan_;
    std::set<std::string>& changed_;
    bool acted_ = false;
};

} // namespace

void replace_program_files(const Folder& folder, const std::vector<std::string>& old_files,
                           const std::vector<NewProgramFile>& wanted) {
    Plan plan;
    std::vector<std::string> made_folders;
    std::string intent;
    // 1. The new files staged, made to last.
    try {
        for (const char* sub : {"keys", "clients"}) {
            const std::string prefix = std::string(sub) + "\\";
            const bool needed = std::any_of(wanted.begin(), wanted.end(),
                                            [&](const NewProgramFile& file) { return file.path.starts_with(prefix); });
            if (needed && !records::exists_any(folder, sub)) {
                records::make_folder(folder, sub);
                made_folders.push_back(sub);
            }
        }
        // Nothing is renamed over or away from an entry that is not an ordinary file: a link stays the member's.
        std::vector<std::string> touched = old_files;
        for (const NewProgramFile& file : wanted) {
            touched.push_back(file.path);
        }
        for (const std::string& path : touched) {
            if (const auto kind = records::entry_kind(folder, path); kind && *kind != EntryKind::File) {
                throw FileError::refused(path, records::FileAction::Write,
                                         *kind == EntryKind::Link ? records::Obstacle::Link
                                                                  : records::Obstacle::NotAFile);
            }
        }
        for (const NewProgramFile& file : wanted) {
            records::File staged = records::File::create_temporary(folder, records::folder_of(file.path), ".tmp");
            const std::string path = staged.path();
            plan.staged.push_back({file.path, path.substr(path.find_last_of('\\') + 1), file.bytes->size()});
            staged.write_at(0, file.bytes->data(), file.bytes->size());
            staged.take_permissions_of(folder, file.path);
            staged.flush();
        }
        for (const std::string& path : old_files) {
            plan.asides.push_back({path, records::unpredictable_own_name(".old")});
        }
        sync_all(folder, plan);
        // 2. The point from which the next start settles it.
        records::Intent record;
        record.fields[records::kOperationField] = records::kRestoreOperation;
        record.fields[kFilesField] = encode(plan);
        intent = records::write_intent(folder, "", record);
        records::sync_folder(folder, "");
    } catch (const FileError&) {
        for (const Staged& file : plan.staged) {
            best_effort([&] { records::remove_file(folder, beside(file.target, file.temporary)); });
        }
        if (!intent.empty()) {
            best_effort([&] { records::remove_file(folder, intent); });
        }
        for (auto it = made_folders.rbegin(); it != made_folders.rend(); ++it) {
            best_effort([&] { records::remove_folder(folder, *it); });
        }
        throw;
    }
    // 3. The old files aside, then the new ones in place, each step made to last.
    std::size_t aside = 0, placed = 0;
    try {
        for (; aside < plan.asides.size(); ++aside) {
            const Aside& file = plan.asides[aside];
            records::rename_file(folder, file.path, beside(file.path, file.aside));
        }
        sync_all(folder, plan);
        for (; placed < plan.staged.size(); ++placed) {
            const Staged& file = plan.staged[placed];
            records::rename_file(folder, beside(file.target, file.temporary), file.target);
        }
        sync_all(folder, plan);
    } catch (const FileError&) {
        // Undone in the reverse order; a step that fails leaves the record, and the next start settles the rest.
        try {
            for (std::size_t i = placed; i-- > 0;) {
                const Staged& file = plan.staged[i];
                records::rename_file(folder, file.target, beside(file.target, file.temporary));
            }
            for (std::size_t i = aside; i-- > 0;) {
                const Aside& file = plan.asides[i];
                records::rename_file(folder, beside(file.path, file.aside), file.path);
            }
            sync_all(folder, plan);
            for (const Staged& file : plan.staged) {
                records::remove_file(folder, beside(file.target, file.temporary));
            }
            records::remove_file(folder, intent);
            sync_all(folder, plan);
        } catch (const FileError&) {
        }
        throw;
    }
    // 4. Done: the record goes first, so that what is left aside is only a leftover of the program's own, which the
    // next start removes if this run does not. A record that cannot be removed leaves the finishing to the next
    // start, which then finds every new file in place.
    try {
        records::remove_file(folder, intent);
        records::sync_folder(folder, "");
        for (const Aside& file : plan.asides) {
            records::remove_file(folder, beside(file.path, file.aside));
        }
        sync_all(folder, plan);
    } catch (const FileError&) {
    }
}

Settled settle_replacement(const Folder& folder, const records::Intent& intent, std::set<std::string>& changed) {
    const auto plan = decode(intent);
    if (!plan) {
        return Settled::Nothing;
    }
    Settling settling(folder, *plan, changed);
    const bool forward = settling.finishable();
    if (forward) {
        settling.finish();
    } else {
        settling.undo();
    }
    if (!settling.acted()) {
        return Settled::Nothing;
    }
    return forward ? Settled::Finished : Settled::Undone;
}

} // namespace workflow
