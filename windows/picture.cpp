/*
 * Draws an SVG resource over a widget: the constructor loads it once, and each paint renders it
 * anew at the current size, so it stays sharp.
 */
#include "windows/picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace windows {

Picture::Picture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)) {
    // Width and height scale separately, which lets a picture fill a rectangle of other
    // proportions.
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    setAttribute(Qt::WA_TranslucentBackground);
}

Picture::Picture(const QString& resource, const QRect& geometry, QWidget* parent) : Picture(resource, parent) {
    setGeometry(geometry);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, QRectF(rect()));
}

void add_rules(QWidget* window, const QRect& vertical, const QRect& horizontal) {
    // The window owns both pictures as their parent.
    new Picture(":/pictures/rule_v.svg", vertical, window);
    new Picture(":/pictures/rule_h.svg", horizontal, window);
}

} // namespace windows
