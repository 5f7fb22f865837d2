/*
 * Turns the kind of fix a problem carries into a catalogue message; only CopyCard passes on the
 * problem's entry, and None, like a value outside the enum, ends in FixNone.
 */
#include "health/problem.h"

namespace health {

messages::Message fix_message(const Problem& problem) {
    using messages::MessageId;
    switch (problem.fix) {
    case Fix::None:
        break;
    case Fix::Move:
        return {.id = MessageId::FixMove};
    case Fix::CutFragment:
        return {.id = MessageId::FixCutFragment};
    case Fix::CopyCard:
        return {.id = MessageId::FixCopyCard, .entry = problem.what.entry};
    case Fix::AddRecord:
        return {.id = MessageId::FixAddRecord};
    case Fix::AtStart:
        return {.id = MessageId::FixAtStart};
    }
    return {.id = MessageId::FixNone};
}

} // namespace health
