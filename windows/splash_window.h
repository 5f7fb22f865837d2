// frmSplash: the start-up picture with the program's name, version and maker.
#pragma once

#include <QWidget>

class QFrame;

namespace windows {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_frame();
    void build_captions();
    QFrame* frame_ = nullptr;
};

// The first part of start-up: shows the splash, lets it be drawn once, waits without processing events, closes it.
void show_splash(int wait_ms);

} // namespace windows
