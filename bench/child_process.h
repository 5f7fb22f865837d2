// Runs another program of the measurement (the start-up probe, the minimal window program, this benchmark in its
// first-scan mode) and reads the figures it prints, one "name value" line each.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    long long started_ns = 0; // steady clock, just before the program was started
    std::map<std::string, double> figures;
};

// Starts program with args in folder, waits for its end and throws std::runtime_error unless it ended with 0.
ChildRun run_child(const std::string& program, const std::vector<std::string>& args,
                   const std::filesystem::path& folder);

// The figure a run printed; throws when it printed none of that name.
double figure(const ChildRun& run, const std::string& name);

} // namespace bench
