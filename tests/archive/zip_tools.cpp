/*
 * Puts together shell command lines for python3 and unzip, runs them through one popen helper and
 * turns exit status and output into a string, a bool or an exception. The builders pass paths and
 * names through quoted() before they join a command, because the helper hands its text to the
 * shell unchanged. Standard error is merged into the output, so a failing tool's own words reach
 * the caller where the output is passed on.
 */
#include "tests/archive/zip_tools.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace testing_support {
namespace {

// Inside single quotes the shell takes each character literally except the quote itself, so that
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

std::string script(const char* name) {
    return quoted(std::string(LADDERWISE_ARCHIVE_SCRIPTS) + "/" + name);
}

} // namespace

// Throws only when the pipe cannot be opened. A program that is not installed shows up as a
// nonzero status from the shell, so callers have to look at status.
std::string run_command(const std::string& command, int& status) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string output;
    std::array<char, 4096> buffer;
    // Reads until the output ends before pclose waits for the child; a child blocked on a full
    // pipe could not finish otherwise.
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), n);
    }
    const int raw = ::pclose(pipe);
    // pclose gives a wait status, not an exit code. A command ended by a signal becomes -1, so a
    // comparison with 0 counts it as failed.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

std::string check_with_zipfile(const std::filesystem::path& archive, const std::filesystem::path& folder,
                               const std::vector<std::string>& names) {
    std::string command =
        "python3 " + script("check_with_zipfile.py") + " " + quoted(archive.string()) + " " + quoted(folder.string());
    for (const std::string& name : names) {
        command += ' ';
        command += quoted(name);
    }
    int status = 0;
    std::string output = run_command(command + " 2>&1", status);
    // The script's line end has to go, or the result would be "ok" with a newline and match no
    // caller's "ok".
    while (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return status == 0 ? output : "python3 failed: " + output;
}

bool unzip_test(const std::filesystem::path& archive) {
    int status = 0;
    run_command("unzip -tqq " + quoted(archive.string()) + " 2>&1", status);
    return status == 0;
}

void make_sample_archives(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::string command = "python3 " + script("make_archives.py") + " " + quoted(folder.string());
    for (const std::string& name : names) {
        command += ' ';
        command += quoted(name);
    }
    int status = 0;
    const std::string output = run_command(command + " 2>&1", status);
    if (status != 0) {
        throw std::runtime_error("make_archives.py failed: " + output);
    }
}

std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // For an empty file the insertion sets the stream's fail bit, but str() still gives the empty
    // string, so an empty file is no error here.
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace testing_support
