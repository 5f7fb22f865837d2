// When the main window counts as activated: the first time after start-up, and when the member comes back to it from
// another of the program's windows. Closing a message box and returning from another program do not count.
#pragma once

namespace windows {

enum class FocusKind {
    MainWindow,
    ProgramWindow, // a secondary window of the program
    MessageBox,    // a message box or another modal dialog
    Outside,       // no window of the program has the focus: another program has it
    Ignored,       // the splash window, and menus and drop-down lists of any window
};

class ActivationTracker {
public:
    // Until start-up has finished, nothing counts.
    void start_up_finished() { started_ = true; }
    // Returns true when the main window has just become active in the program's sense.
    bool focus_changed(FocusKind now);

private:
    bool started_ = false;
    bool first_ = true;
    FocusKind last_ = FocusKind::Outside; // the program's last active window that counts
};

} // namespace windows
