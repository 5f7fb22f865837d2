/*
 * Starts the built command line program as a separate process and collects its exit status and
 * output, so tests see what a script would. Standard input, output and error are files in a
 * temporary folder, written before the start and read after the process ends. The other helpers
 * prefix the working folder to the arguments, look up the catalogue's wording for comparison, and
 * lay out a folder to work in.
 */
#include "tests/cli/cli_runner.h"

#include "catalogue/catalogue.h"
#include "samples/sample_files.h"

#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace cli_testing {

CliRun run_cli(const std::vector<std::string>& args, const Options& options) {
    const testing_support::TempFolder io("cli-io");
    io.write("in", options.input);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // The language comes from the test alone, whatever the machine's locale: Russian unless it says.
        bool replaced = name == "LADDERWISE_LANG" || name == "LC_ALL" || name == "LC_MESSAGES" || name == "LANG";
        // An inherited variable that the test also sets is dropped here and added once below, so
        // the child never gets two entries for one name, such as two HOME lines.
        for (const auto& [key, value] : options.env) {
            replaced = replaced || key == name;
        }
        if (!replaced) {
            env.push_back(entry);
        }
    }
    for (const auto& [key, value] : options.env) {
        env.push_back(key + "=" + value);
    }
    std::vector<char*> argv{const_cast<char*>(LADDERWISE_CLI)};
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    // Pointers are taken only once env is complete: a later push_back could move the strings and
    // leave them dangling.
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // With files rather than pipes, the child cannot block on a full pipe while the test waits for
    // it to end.
    const std::string in = io.native("in").string(), out = io.native("out").string(), err = io.native("err").string();
    posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    CliRun run;
    const int spawned = posix_spawn(&pid, LADDERWISE_CLI, &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number itself. On failure the test is marked failed and status
    // stays -1.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << LADDERWISE_CLI << ": " << std::strerror(spawned);
        return run;
    }
    int status = 0;
    // A signal can interrupt the wait; it is then taken up again, or the output would be read too
    // early.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = io.read("out");
    run.err = io.read("err");
    return run;
}

CliRun run_in(const testing_support::TempFolder& folder, std::vector<std::string> args, const Options& options) {
    // The option goes before the subcommand: {"backup"} becomes -C, the folder, backup.
    args.insert(args.begin(), {"-C", folder.folder().root().string()});
    return run_cli(args, options);
}

std::string words(const messages::Message& message) {
    return words(message, catalogue::Language::Russian);
}

std::string words(const messages::Message& message, catalogue::Language language) {
    return catalogue::text(message, language);
}

std::string words(catalogue::Phrase phrase, const messages::Message& arguments, catalogue::Language language) {
    return catalogue::text(phrase, arguments, language);
}

void lay_member_folder(const testing_support::TempFolder& folder, int levels) {
    for (int level = 1; level <= levels; ++level) {
        folder.write("keys/key" + std::to_string(level) + ".lvk",
                     testing_support::level_file_bytes(testing_support::sample_chain("m")));
    }
    samples::make_working_folders(folder.folder());
}

} // namespace cli_testing
