/*
 * Shows a frameless start-up window that a typed key or a click on its bare frame closes. The
 * frame fills the window and carries the picture and labels as children; the window filters the
 * events of them all, which is how it tells a click on the frame from one on a child. Closing also
 * deletes the window, so show_splash() holds it through a guarded pointer.
 */
#include "windows/splash_window.h"

#include "windows/appearance.h"
#include "windows/controls.h"
#include "windows/object_names.h"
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

namespace names = object_names::splash;

constexpr QSize kSize(440, 270);

QString version_caption() {
    return SplashWindow::tr("Version %1.%2.%3")
        .arg(LADDERWISE_VERSION_MAJOR)
        .arg(LADDERWISE_VERSION_MINOR)
        .arg(LADDERWISE_VERSION_PATCH);
}

QLabel* splash_label(QWidget* parent, const char* name, const QString& text, const QFont& font, const QRect& at,
                     Qt::Alignment alignment) {
    auto* label = make_label(parent, name, text, at, alignment);
    label->setFont(font);
    // The transparent background lets the picture beneath show through the text.
    label->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
    return label;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(names::kWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSize);
    setFocusPolicy(Qt::StrongFocus);
    build_frame();
    build_captions();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // With 1920x1040 available the centres are (959, 519) and (219, 134), so the window goes
        // to (740, 385).
        move(screen->availableGeometry().center() - rect().center());
    }
}

// A click on the frame closes the splash.
void SplashWindow::build_frame() {
    frame_ = new QFrame(this);
    frame_->setObjectName(names::kFrame);
    frame_->setFrameShape(QFrame::Box);
    frame_->setLineWidth(3);
    frame_->setGeometry(rect());
    // The selector goes by object name, which must therefore be set; a bare rule would also reach
    // the labels inside the frame.
    frame_->setStyleSheet(
        QString("#%1 { background: rgb(30, 70, 58); border: 3px solid rgb(30, 70, 58); }").arg(names::kFrame));
    frame_->installEventFilter(this);
}

// The picture and the labels lie over the frame: a click on them is theirs and does nothing.
void SplashWindow::build_captions() {
    // Four pixels in from each edge, so the 3-pixel border stays visible. The labels are created
    // later and so stack above the picture.
    auto* picture = new Picture(":/pictures/splash.svg", rect().adjusted(4, 4, -4, -4), frame_);
    picture->setObjectName(names::kPicture);
    const QList<QWidget*> covering = {
        picture,
        splash_label(frame_, names::kProductName, "Ladderwise", named_font("Tahoma", 21.75, true, true),
                     QRect(150, 70, 270, 48), Qt::AlignLeft | Qt::AlignVCenter),
        splash_label(frame_, names::kVersion, version_caption(), named_font("Arial", 12, true),
                     QRect(200, 120, 220, 26), Qt::AlignRight | Qt::AlignVCenter),
        splash_label(frame_, names::kCompany, "Stepwell", named_font("Arial", 8.25), QRect(150, 236, 270, 18),
                     Qt::AlignLeft | Qt::AlignVCenter),
    };
    for (QWidget* w : covering) {
        w->installEventFilter(this);
    }
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Shift, the arrows and other keys without text do not close the splash; the named keys count
    // whether or not they carry text.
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
        // Swallowing the press keeps it from travelling from a label up to the frame, where it
        // would close the splash.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void show_splash(int wait_ms) {
    // Becomes null if the splash is deleted before the wait is over.
    QPointer<SplashWindow> splash = new SplashWindow;
    splash->show();
    splash->activateWindow();
    QApplication::processEvents();
    // The GUI thread sleeps here, so clicks and keys wait in the queue. A negative wait_ms would
    // turn into a huge unsigned one.
    QThread::msleep(static_cast<unsigned long>(wait_ms));
    if (splash) {
        splash->close();
    }
}

} // namespace windows
