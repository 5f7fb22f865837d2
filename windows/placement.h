// Where a new window of the program opens: over the window it was opened from, on that window's screen, and
// wholly on that screen's free area, so that no part of it (its frame included) opens off the screen.
#pragma once

class QWidget;

namespace windows {

// Before the window is shown the first time; near is the window it opens from (its own window is taken).
void place_near(QWidget* window, const QWidget* near);

} // namespace windows
