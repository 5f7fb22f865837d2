#include "windows/appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMap>
#include <QPalette>
#include <QStringList>
#include <QWidget>

static void load_assets() {
    Q_INIT_RESOURCE(assets);
}

namespace windows {

namespace {
// Metric-compatible stand-ins, in order of preference, for the families the windows name.
const QMap<QString, QStringList>& substitutes() {
    static const QMap<QString, QStringList> table = {
        {"MS Sans Serif", {"Microsoft Sans Serif", "Arial", "Liberation Sans", "DejaVu Sans"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
        {"Tahoma", {"DejaVu Sans", "Liberation Sans"}},
    };
    return table;
}

// The family itself where it is installed, otherwise the first installed stand-in. Asked of the font database
// directly: the system's own matching would otherwise pick an arbitrary face for a missing family.
QString installed_family(const QString& family) {
    static QMap<QString, QString> resolved;
    if (const auto it = resolved.constFind(family); it != resolved.constEnd()) {
        return *it;
    }
    const QStringList installed = QFontDatabase::families();
    QString choice = family;
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        for (const QString& candidate : substitutes().value(family)) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                choice = candidate;
                break;
            }
        }
    }
    resolved.insert(family, choice);
    return choice;
}

// Maps the families the windows name to metric-compatible installed ones where the named ones are missing.
void register_font_substitutes() {
    for (auto it = substitutes().constBegin(); it != substitutes().constEnd(); ++it) {
        QFont::insertSubstitutions(it.key(), it.value());
    }
}

} // namespace

QFont default_font() {
    return named_font("MS Sans Serif", 8.25);
}

void apply_program_look() {
    load_assets();
    register_font_substitutes();
    QApplication::setFont(default_font());
    // Set once for the whole program: a sheet set on a child window would give its widgets the system's font.
    qApp->setStyleSheet("QPushButton { background-color: rgb(210, 230, 220); border: 1px solid rgb(120, 140, 130);"
                        " border-radius: 3px; padding: 2px 6px; }"
                        "QPushButton:hover { border-color: rgb(60, 110, 90); }"
                        "QPushButton:pressed { background-color: rgb(185, 210, 198); }"
                        "QPushButton:focus { border: 1px solid rgb(40, 90, 70); }"
                        "QPushButton:disabled { color: rgb(140, 150, 145); border-color: rgb(170, 185, 177); }");
}

QFont named_font(const QString& family, double points, bool bold, bool italic) {
    QFont font(installed_family(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void apply_background(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::Button, kBackground);
    palette.setColor(QPalette::Base, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(default_font());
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
