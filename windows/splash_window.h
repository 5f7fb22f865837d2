// frmSplash: the start-up picture with the program's name, version and maker.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace windows {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
    static QString version_caption();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* frame_;
};

// Start-up steps 1 to 4: show the splash, let it be drawn once, wait without processing events, close it.
void show_splash(int wait_ms);

} // namespace windows
