// The character set of 8-bit text that names none, decided by uchardet from the bytes, for the contact readers
// (exchange/charset.h). The only folder that links the library, so that the core builds where it is not to be had.
#pragma once

#include "exchange/charset.h"

namespace charsets {

// A detector that gives uchardet's name for the set ("WINDOWS-1252", "SHIFT_JIS", "KOI8-R"), "" when it cannot
// tell.
exchange::CharsetDetector uchardet_detector();

} // namespace charsets
