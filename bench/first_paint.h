// Waiting until a widget has been drawn: its next paint event has been handled and the window flushed to the
// display, which happens in the same pass of the event loop.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace bench {

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Handles events until the widget's paint event has come and gone; false after timeout_ms without it.
    bool wait(int timeout_ms = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (!painted_ && clock.elapsed() < timeout_ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const bool done = painted_;
        painted_ = false;
        return done;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            painted_ = true;
        }
        return false;
    }

private:
    QWidget* widget_;
    bool painted_ = false;
};

} // namespace bench
