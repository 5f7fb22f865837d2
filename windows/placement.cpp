#include "windows/placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace windows {

namespace {
// The frame the window system adds around a window not yet shown, where it cannot be asked: a title bar and a
// thin border, about what the common window managers draw.
constexpr int kTitle = 32;
constexpr int kBorder = 4;
} // namespace

void place_near(QWidget* window, const QWidget* near) {
    const QWidget* from = near ? near->window() : nullptr;
    QScreen* screen = from && from->screen() ? from->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    if (from && from != window) {
        window->setScreen(screen);
    }
    const QRect room = screen->availableGeometry();
    QSize size = window->size();
    if (!window->testAttribute(Qt::WA_Resized)) {
        size = window->sizeHint().expandedTo(window->minimumSize());
    }
    const QSize fits(room.width() - 2 * kBorder, room.height() - kTitle - kBorder);
    if (size.width() > fits.width() || size.height() > fits.height()) {
        // Too large for this screen: made to fit, as far as what it holds allows (its layout's least size); a
        // window of a fixed size keeps a fixed size, the one that fits.
        const QSize least = window->layout() ? window->layout()->minimumSize() : window->minimumSizeHint();
        size = size.boundedTo(fits).expandedTo(least.isValid() ? least : QSize(0, 0));
        if (window->minimumSize() == window->maximumSize()) {
            window->setFixedSize(size);
        } else {
            window->resize(size.expandedTo(window->minimumSize()));
        }
    }
    const QSize framed(size.width() + 2 * kBorder, size.height() + kTitle + kBorder);
    QPoint centre = from && from != window ? from->frameGeometry().center() : room.center();
    QRect at(QPoint(0, 0), framed);
    at.moveCenter(centre);
    // Wholly inside the free area; a window larger than it keeps its top left corner there.
    at.moveLeft(std::max(room.left(), std::min(at.left(), room.right() + 1 - framed.width())));
    at.moveTop(std::max(room.top(), std::min(at.top(), room.bottom() + 1 - framed.height())));
    window->move(at.topLeft());
}

} // namespace windows
