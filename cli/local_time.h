// The local calendar date and time as the program's day numbers (days since 1899-12-30), from the system clock.
#pragma once

namespace cli {

// Today, time of day 0: the "today" of the order command.
double local_today();
// Now, the time of day as the fraction: the time backups are named after.
double local_now();

} // namespace cli
