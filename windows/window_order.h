// The program's windows in the order the member was last in them. When a window of the program closes, the window
// system gives the focus to a window of its own choice (often the main window, raised over every other); the
// window the member came from is brought back instead, so that closing a tool window never buries it.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace windows {

class WindowOrder : public QObject {
    Q_OBJECT
public:
    explicit WindowOrder(QObject* parent) : QObject(parent) {}

    // The member is now in window (a window of the program, not a message box or a menu).
    void entered(QWidget* window);
    // The window to bring back when closing goes: the last one entered before it that is still shown.
    QWidget* after_closing(const QWidget* closing) const;
    // From now on, when window closes while the member is in it, the window before it comes back.
    void watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> order_; // the most recent last
};

} // namespace windows
