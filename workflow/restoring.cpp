#include "workflow/restoring.h"

#include "records/file_names.h"
#include "records/file_replacement.h"
#include "records/hash.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace workflow {

using records::best_effort;
using records::EntryKind;
using records::FileError;
using records::Folder;

namespace {

// The record's list: "new <temporary name> <target> <size> <hash>" and "old <aside name> <path>", a line each;
// program paths hold no space, and the names beside them are the program's own. The hash (records/hash.h) tells a
// new file from the old one of the same size wherever either stands.
constexpr const char* kFilesField = "files";

struct Staged {
    std::string target;    // the program's form
    std::string temporary; // beside it, in its folder
    std::uint64_t size = 0;
    std::string hash; // 16 hex digits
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
        text += "new " + file.temporary + " " + file.target + " " + std::to_string(file.size) + " " + file.hash + "\n";
    }
    for (const Aside& file : plan.asides) {
        text += "old " + file.aside + " " + file.path + "\n";
    }
    return text;
}

std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t space = std::min(line.find(' '), line.size());
        words.push_back(line.substr(0, space));
        line.remove_prefix(std::min(space + 1, line.size()));
    }
    return words;
}

std::optional<Staged> staged_of(const std::vector<std::string_view>& words) {
    std::uint64_t size = 0;
    const auto [at, error] = std::from_chars(words[3].data(), words[3].data() + words[3].size(), size);
    if (error != std::errc() || at != words[3].data() + words[3].size() || words[4].size() != 16 ||
        words[4].find_first_not_of("0123456789abcdef") != std::string_view::npos) {
        return std::nullopt;
    }
    return Staged{std::string(words[2]), std::string(words[1]), size, std::string(words[4])};
}

// What a record lists, or nothing when a line is not one of ours (a temporary name not the program's own, a path
// that is not a program file) or when it lists no new file, which a restore always brings: such a record is not
// acted on.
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
        const std::vector<std::string_view> words = words_of(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        if (words.size() < 3 || !records::own_name(words[1]) || words[1].find_first_of("\\/") != std::string::npos ||
            !records::is_program_file(words[2])) {
            return std::nullopt;
        }
        if (words[0] == "new" && words.size() == 5) {
            auto staged = staged_of(words);
            if (!staged) {
                return std::nullopt;
            }
            plan.staged.push_back(std::move(*staged));
        } else if (words[0] == "old" && words.size() == 3) {
            plan.asides.push_back({std::string(words[2]), std::string(words[1])});
        } else {
            return std::nullopt;
        }
    }
    if (plan.staged.empty()) {
        return std::nullopt;
    }
    return plan;
}

std::string hash_of(std::string_view bytes) {
    return records::hex_digits(records::fnv1a_64(bytes));
}

bool is_file(const Folder& folder, const std::string& path) {
    return records::entry_kind(folder, path) == EntryKind::File;
}

// An ordinary file at that path holding exactly the new file.
bool holds(const Folder& folder, const std::string& path, const Staged& file) {
    if (!is_file(folder, path)) {
        return false;
    }
    const auto bytes = records::read_bounded(folder, path, file.size);
    return bytes && bytes->size() == file.size && hash_of(*bytes) == file.hash;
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
        if (holds(folder_, beside(file.target, file.temporary), file)) {
            return Where::Staged;
        }
        return holds(folder_, file.target, file) ? Where::Placed : Where::Gone;
    }

    bool finishable() const {
        return std::none_of(plan_.staged.begin(), plan_.staged.end(),
                            [&](const Staged& file) { return where(file) == Where::Gone; });
    }

    // Every old file aside (but where its new one is already in place), every new one in place, made to last, and
    // the old ones removed: the safety backup made before the record was written holds them.
    void finish() {
        std::set<std::string> placed;
        for (const Staged& file : plan_.staged) {
            if (where(file) == Where::Placed) {
                placed.insert(file.target);
            }
        }
        for (const Aside& file : plan_.asides) {
            const std::string aside = beside(file.path, file.aside);
            if (!placed.count(file.path) && !is_file(folder_, aside) && is_file(folder_, file.path)) {
                rename(file.path, aside);
            }
        }
        sync_changed();
        for (const Staged& file : plan_.staged) {
            const std::string temporary = beside(file.target, file.temporary);
            if (holds(folder_, temporary, file)) {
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

    bool acted() const { return acted_; }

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

    const Folder& folder_;
    const Plan& plan_;
    std::set<std::string>& changed_;
    bool acted_ = false;
};

// Nothing is renamed over or away from an entry that is not an ordinary file: a link stays the member's.
void refuse_what_is_no_file(const Folder& folder, const std::vector<std::string>& old_files,
                            const std::vector<NewProgramFile>& wanted) {
    std::vector<std::string> touched = old_files;
    for (const NewProgramFile& file : wanted) {
        touched.push_back(file.path);
    }
    for (const std::string& path : touched) {
        if (const auto kind = records::entry_kind(folder, path); kind && *kind != EntryKind::File) {
            throw FileError::refused(path, records::FileAction::Write,
                                     *kind == EntryKind::Link ? records::Obstacle::Link : records::Obstacle::NotAFile);
        }
    }
}

// Steps 1 and 2: the new files staged and the record written, each made to last; on a failure, nothing of them
// is left. Returns the record's path.
std::string stage(const Folder& folder, const std::vector<std::string>& old_files,
                  const std::vector<NewProgramFile>& wanted, Plan& plan) {
    std::vector<std::string> made_folders;
    std::string intent;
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
        refuse_what_is_no_file(folder, old_files, wanted);
        for (const NewProgramFile& file : wanted) {
            records::File staged = records::File::create_temporary(folder, records::folder_of(file.path), ".tmp");
            const std::string path = staged.path();
            plan.staged.push_back(
                {file.path, path.substr(path.find_last_of('\\') + 1), file.bytes->size(), hash_of(*file.bytes)});
            staged.write_at(0, file.bytes->data(), file.bytes->size());
            staged.take_permissions_of(folder, file.path);
            staged.flush();
        }
        for (const std::string& path : old_files) {
            plan.asides.push_back({path, records::unpredictable_own_name(kSetAsideSuffix)});
        }
        sync_all(folder, plan);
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
    return intent;
}

// The undoing of step 3 after a failure, in the reverse order; a step that fails stops it and leaves the record,
// and the next start settles the rest.
void undo_placing(const Folder& folder, const Plan& plan, std::size_t aside, std::size_t placed,
                  const std::string& intent) {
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
}

} // namespace

void replace_program_files(const Folder& folder, const std::vector<std::string>& old_files,
                           const std::vector<NewProgramFile>& wanted) {
    Plan plan;
    const std::string intent = stage(folder, old_files, wanted, plan);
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
        undo_placing(folder, plan, aside, placed, intent);
        throw;
    }
    // 4. Done: the old files go, then the record. A failure leaves the rest, and the record, to the next start,
    // which finds every new file in place and finishes the removal.
    try {
        for (const Aside& file : plan.asides) {
            records::remove_file(folder, beside(file.path, file.aside));
        }
        sync_all(folder, plan);
        records::remove_file(folder, intent);
        records::sync_folder(folder, "");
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
