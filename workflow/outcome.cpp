/*
 * Turns a file system error into a Failed outcome with its description.
 */
#include "workflow/outcome.h"

namespace workflow {

Outcome Outcome::failed(const records::FileError& error) {
    return {Kind::Failed, records::describe(error)};
}

} // namespace workflow
