/*
 * Remembers the last window that counted and compares it with each new focus change; message boxes
 * and foreign windows leave that memory untouched.
 */
#include "windows/activation.h"

namespace windows {

bool ActivationTracker::focus_changed(FocusKind now) {
    switch (now) {
    case FocusKind::MessageBox:
    case FocusKind::Outside:
    case FocusKind::Ignored:
        return false;
    case FocusKind::ProgramWindow:
        last_ = now;
        return false;
    case FocusKind::MainWindow:
        break;
    }
    // first_ stays set, so the first activation is still due later.
    if (!started_) {
        return false;
    }
    const bool activate = first_ || last_ == FocusKind::ProgramWindow;
    first_ = false;
    last_ = FocusKind::MainWindow;
    return activate;
}

} // namespace windows
