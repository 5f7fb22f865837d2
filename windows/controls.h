// Making the windows' plain controls: one call gives a control its object name, text, place and accessible name.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace windows {

// Buttons never act as a window's default button: Enter goes to the focused box.
QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, const QRect& at);
// A caption drawn straight on the window's background; name may be nullptr for a label no tool looks for.
QLabel* make_label(QWidget* parent, const char* name, const QString& text, const QRect& at,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// Tab goes from each widget to the next in the list.
void set_tab_chain(const QList<QWidget*>& chain);

} // namespace windows
