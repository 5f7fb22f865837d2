// Running a check written in Python on a file a test wrote: the readers other programs use.
#pragma once

#include "tests/support/temp_folder.h"

#include <cstdio>
#include <string>

namespace exchange_testing {

// A Python string literal holding the UTF-8 text.
inline std::string py(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\\' || c == '\'') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "'";
}

struct PythonRun {
    int status;
    std::string output;
};

// Runs the script with Debian's interpreter (which has Debian's python3-vobject) on the file as argv[1].
inline PythonRun run_python(const testing_support::TempFolder& t, const std::string& script, const std::string& file) {
    t.write("check.py", script);
    const std::string command =
        "/usr/bin/python3 '" + t.native("check.py").string() + "' '" + t.native(file).string() + "' 2>&1";
    PythonRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        run.output = "cannot start python3";
        return run;
    }
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        run.output.append(buffer, n);
    }
    run.status = pclose(pipe);
    return run;
}

} // namespace exchange_testing
