// The program's look: its background colour, the named fonts and their substitutes, and twips.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace windows {

inline const QColor kBackground(210, 230, 220);

// 15 twips to a logical pixel.
constexpr int twips(int t) {
    return (t + 7) / 15;
}
inline QRect twips_rect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

// The compiled-in pictures and icon, the fonts' stand-ins and the buttons' look for the whole program; call once after
// the application object exists, before the first window.
void apply_program_look();

// A font the windows name, or a metric-compatible installed stand-in where the named family is missing.
QFont named_font(const QString& family, double points, bool bold = false, bool italic = false);
// "MS Sans Serif" 8.25 pt, the windows' default text.
QFont default_font();

// Background on the window and on every button it holds (their look comes from apply_program_look).
void apply_background(QWidget* window);
// A window of the program other than the main window: a fixed tool window without a taskbar entry.
void make_tool_window(QWidget* window, const QString& caption, const QSize& client_size);

} // namespace windows
