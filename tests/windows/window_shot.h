// Pictures of the windows under test: with LADDERWISE_WINDOW_SHOTS set to a folder, a test saves what it shows
// there as PNG, for looking at the windows without a person driving them.
#pragma once

#include <QApplication>
#include <QDir>
#include <QThread>
#include <QWidget>

namespace window_testing {

inline void save_shot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("LADDERWISE_WINDOW_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    window->show();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + ".png"));
}

} // namespace window_testing
