// A picture from the program's resources, stretched over the widget's whole rectangle.
#pragma once

#include <QWidget>

class QSvgRenderer;

namespace windows {

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& resource, QWidget* parent = nullptr);
    Picture(const QString& resource, const QRect& geometry, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
};

// The program's rules that part a tool window's controls from its notes or its lower edge.
void add_rules(QWidget* window, const QRect& vertical, const QRect& horizontal);

} // namespace windows
