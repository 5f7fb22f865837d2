#include "windows/splash_window.h"

#include "windows/appearance.h"
#include "windows/picture.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QThread>

namespace windows {

namespace {
constexpr QSize kSize(440, 270);

QLabel* splash_label(QWidget* parent, const QString& name, const QString& text, const QFont& font, const QRect& at,
                     Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setGeometry(at);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
    return label;
}
} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmSplash");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSize);
    setFocusPolicy(Qt::StrongFocus);

    frame_ = new QFrame(this);
    frame_->setObjectName("Frame1");
    frame_->setFrameShape(QFrame::Box);
    frame_->setLineWidth(3);
    frame_->setGeometry(rect());
    frame_->setStyleSheet("#Frame1 { background: rgb(30, 70, 58); border: 3px solid rgb(30, 70, 58); }");
    frame_->installEventFilter(this);

    // The picture and the labels lie over the frame: a click on them is theirs and does nothing.
    auto* picture = new Picture(":/pictures/splash.svg", rect().adjusted(4, 4, -4, -4), frame_);
    picture->setObjectName("imgLogo");
    const QList<QWidget*> covering = {
        picture,
        splash_label(frame_, "lblProductName", "Ladderwise", named_font("Tahoma", 21.75, true, true),
                     QRect(150, 70, 270, 48), Qt::AlignLeft | Qt::AlignVCenter),
        splash_label(frame_, "lblVersion", version_caption(), named_font("Arial", 12, true), QRect(200, 120, 220, 26),
                     Qt::AlignRight | Qt::AlignVCenter),
        splash_label(frame_, "lblCompany", "Stepwell", named_font("Arial", 8.25), QRect(150, 236, 270, 18),
                     Qt::AlignLeft | Qt::AlignVCenter),
    };
    for (QWidget* w : covering) {
        w->installEventFilter(this);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

QString SplashWindow::version_caption() {
    return QString("Version %1.%2.%3")
        .arg(LADDERWISE_VERSION_MAJOR)
        .arg(LADDERWISE_VERSION_MINOR)
        .arg(LADDERWISE_VERSION_PATCH);
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool types = !event->text().isEmpty() || key == Qt::Key_Return || key == Qt::Key_Enter ||
                       key == Qt::Key_Escape || key == Qt::Key_Backspace;
    if (types) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == frame_) {
            close();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void show_splash(int wait_ms) {
    QPointer<SplashWindow> splash = new SplashWindow;
    splash->show();
    splash->activateWindow();
    QApplication::processEvents();
    QThread::msleep(static_cast<unsigned long>(wait_ms));
    if (splash) {
        splash->close();
    }
}

} // namespace windows
