#include "windows/appearance.h"

#include <QPalette>
#include <QWidget>

static void load_assets() { Q_INIT_RESOURCE(assets); }

namespace windows {

void load_resources() { load_assets(); }

void register_font_substitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
}

QFont named_font(const QString& family, double points, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont default_font() { return named_font("MS Sans Serif", 8.25); }

void apply_background(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::Button, kBackground);
    palette.setColor(QPalette::Base, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(default_font());
    window->setStyleSheet(
        "QPushButton { background-color: rgb(210, 230, 220); border: 1px solid rgb(120, 140, 130);"
        " border-radius: 3px; padding: 2px 6px; }"
        "QPushButton:hover { border-color: rgb(60, 110, 90); }"
        "QPushButton:pressed { background-color: rgb(185, 210, 198); }"
        "QPushButton:focus { border: 1px solid rgb(40, 90, 70); }"
        "QPushButton:disabled { color: rgb(140, 150, 145); border-color: rgb(170, 185, 177); }");
}

void make_tool_window(QWidget* window, const QString& caption, const QSize& client_size) {
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    window->setFixedSize(client_size);
    apply_background(window);
}

} // namespace windows
