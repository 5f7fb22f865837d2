// Numbers for the JSON the commands print: integers as they are, other numbers in the shortest form that reads
// back to the same double.
#pragma once

#include <string>

namespace cli {

std::string json_number(double value);

} // namespace cli
