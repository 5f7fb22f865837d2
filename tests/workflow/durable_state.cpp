/*
 * Replays recorded file-layer steps on an in-memory tree that holds each file's bytes and each
 * folder's names twice, as current and as durable, and then writes out the durable version alone.
 * Opens, writes, renames and removals change only the current version; a flush copies one file's
 * bytes to the durable version, and a folder sync copies one folder's names. Nodes sit in one
 * vector and refer to each other by index, so an open file stays the same node while its name
 * changes. The starting folder has to be laid before the first step is applied.
 */
#include "tests/workflow/durable_state.h"

#include <set>
#include <stdexcept>

namespace crash_testing {

using records::journal::Step;
using records::journal::StepKind;

namespace {

// Splits at either separator and drops empty parts, so "keys\key1.lvk" and "keys/key1.lvk/" both
// give "keys" and "key1.lvk". An empty path gives no parts, which find takes as the root.
std::vector<std::string> parts_of(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : path) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) {
                parts.push_back(part);
            }
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) {
        parts.push_back(part);
    }
    return parts;
}

// Files and folders as the program sees them (the current state) and as the disk holds them (the durable state).
class Disk {
public:
    // Node 0 is the root folder, where each lookup and the final writing start.
    Disk() { nodes_.push_back({true}); }

    void lay(const std::map<std::string, std::string>& before) {
        for (const auto& [path, bytes] : before) {
            const auto parts = parts_of(path);
            int at = 0;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const bool last = i + 1 == parts.size();
                const auto found = nodes_[static_cast<std::size_t>(at)].entries.find(parts[i]);
                if (found != nodes_[static_cast<std::size_t>(at)].entries.end()) {
                    at = found->second;
                    continue;
                }
                // A missing part before the last one becomes a folder, so "keys/key1.lvk" can be
                // laid without an entry for "keys".
                const bool folder = !last || bytes == "<dir>";
                const int node = add({folder, last && !folder ? bytes : ""}); // may move the nodes: looked up again
                nodes_[static_cast<std::size_t>(at)].entries.emplace(parts[i], node);
                at = node;
            }
        }
        // The start counts as wholly on the disk, so both versions begin equal.
        for (auto& node : nodes_) {
            node.durable_bytes = node.bytes;
            node.durable_entries = node.entries;
        }
    }

    void apply(const Step& step) {
        switch (step.kind) {
        case StepKind::Open: {
            // A known name opens the node it has, bytes kept. A new file gets only a current name,
            // so it is lost in a cut until its folder is synced, even when it was flushed.
            int node = find(step.path);
            if (node < 0) {
                node = add({false});
                link(step.path, node);
            }
            open_[step.file] = node;
            break;
        }
        case StepKind::Write: {
            std::string& bytes = file(step.file).bytes;
            // A write past the end fills the gap with zeros: 4 bytes at offset 10 of a 6-byte file
            // make 14 bytes, of which 6 to 9 are zero.
            if (bytes.size() < step.offset + step.bytes.size()) {
                bytes.resize(step.offset + step.bytes.size(), '\0');
            }
            bytes.replace(step.offset, step.bytes.size(), step.bytes);
            break;
        }
        case StepKind::Resize:
            file(step.file).bytes.resize(step.offset, '\0');
            break;
        case StepKind::Flush:
            file(step.file).durable_bytes = file(step.file).bytes;
            break;
        case StepKind::Rename: {
            // The node is looked up before its name goes. Both name changes are current only, so
            // after a cut the old name still leads to it until the folder is synced; a move
            // between folders needs both synced.
            const int node = find(step.path);
            unlink(step.path);
            link(step.to, node);
            break;
        }
        case StepKind::Remove:
        case StepKind::RemoveFolder:
            unlink(step.path);
            break;
        case StepKind::MakeFolder:
            link(step.path, add({true}));
            break;
        case StepKind::SyncFolder: {
            // Copies this folder's own names, not those in its subfolders nor any file's bytes. A
            // folder that is not found gives -1, which at() turns into an exception.
            Node& folder = nodes_.at(static_cast<std::size_t>(find(step.path)));
            folder.durable_entries = folder.entries;
            break;
        }
        }
    }

    void write_durable(const testing_support::TempFolder& into) const { write(0, "", into); }

private:
    // Entries map a name to an index in nodes_. Nodes are never erased, so an index kept in
    // durable_entries or open_ stays valid after the current name is gone.
    struct Node {
        bool folder = false;
        std::string bytes{};
        std::map<std::string, int> entries{};
        std::string durable_bytes{};
        std::map<std::string, int> durable_entries{};
    };

    int add(Node node) {
        nodes_.push_back(std::move(node));
        return static_cast<int>(nodes_.size() - 1);
    }

    int find(const std::string& path) const {
        int at = 0;
        for (const auto& part : parts_of(path)) {
            const auto& entries = nodes_[static_cast<std::size_t>(at)].entries;
            const auto found = entries.find(part);
            if (found == entries.end()) {
                return -1;
            }
            at = found->second;
        }
        return at;
    }

    // Puts the last part into name and returns the folder that holds it. The path needs at least
    // one part, and its folder must already exist in the current state.
    Node& parent_of(const std::string& path, std::string& name) {
        auto parts = parts_of(path);
        name = parts.back();
        parts.pop_back();
        std::string parent;
        for (const auto& part : parts) {
            parent += part + "\\";
        }
        const int at = find(parent);
        if (at < 0) {
            throw std::logic_error("no folder for " + path);
        }
        return nodes_[static_cast<std::size_t>(at)];
    }

    void link(const std::string& path, int node) {
        std::string name;
        parent_of(path, name).entries[name] = node;
    }

    void unlink(const std::string& path) {
        std::string name;
        parent_of(path, name).entries.erase(name);
    }

    Node& file(std::uint64_t serial) { return nodes_.at(static_cast<std::size_t>(open_.at(serial))); }

    // Follows durable names only, so a folder whose own name is not durable hides everything below
    // it. A file with a durable name that was never flushed comes out with its durable bytes,
    // empty for a new file.
    void write(int at, const std::string& prefix, const testing_support::TempFolder& into) const {
        for (const auto& [name, node] : nodes_[static_cast<std::size_t>(at)].durable_entries) {
            const Node& child = nodes_[static_cast<std::size_t>(node)];
            const std::string path = prefix + name;
            if (child.folder) {
                into.make_dirs(path);
                write(node, path + "/", into);
            } else {
                into.write(path, child.durable_bytes);
            }
        }
    }

    std::vector<Node> nodes_;
    std::map<std::uint64_t, int> open_;
};

} // namespace

void rebuild(const std::map<std::string, std::string>& before, const std::vector<Step>& steps, std::size_t count,
             const std::filesystem::path& root, const testing_support::TempFolder& into) {
    Disk disk;
    disk.lay(before);
    // Serials of the files opened under root. Writes, resizes and flushes are matched by serial
    // instead of by root, so this set decides whether they belong to the folder.
    std::set<std::uint64_t> ours;
    // The count runs over the whole list: a step skipped for another root still uses up one. A
    // count beyond the end replays everything.
    for (std::size_t i = 0; i < count && i < steps.size(); ++i) {
        const Step& step = steps[i];
        const bool by_name =
            step.kind != StepKind::Write && step.kind != StepKind::Resize && step.kind != StepKind::Flush;
        if (by_name && step.root != root) {
            continue;
        }
        if (step.kind == StepKind::Open) {
            ours.insert(step.file);
        } else if (!by_name && ours.count(step.file) == 0) {
            continue;
        }
        disk.apply(step);
    }
    disk.write_durable(into);
}

} // namespace crash_testing
