// Helpers for the tests of the tools, the folder check and the notice line: the user's settings and data in
// folders of the test's own, and answers to the program's questions, recorded.
#pragma once

#include "windows/questions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>

namespace window_testing {

// The user's configuration (the settings) and data (the automatic backups' place) below a fresh folder, so that
// a test never touches the real ones. Made before the first setting is read.
class PrivateUserFolders {
public:
    PrivateUserFolders() {
        qputenv("XDG_CONFIG_HOME", root_.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", root_.filePath("data").toUtf8());
    }
    QString data() const { return root_.filePath("data"); }

private:
    QTemporaryDir root_;
};

// XDG_DATA_HOME, where automatic backups go, set for one test and put back after it.
class DataPlace {
public:
    explicit DataPlace(const QString& place) : kept_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", place.toUtf8());
    }
    DataPlace() : DataPlace(QString()) { qputenv("XDG_DATA_HOME", folder_.path().toUtf8()); }
    ~DataPlace() { qputenv("XDG_DATA_HOME", kept_); }
    DataPlace(const DataPlace&) = delete;
    DataPlace& operator=(const DataPlace&) = delete;
    QString path() const { return folder_.path(); }

private:
    QByteArray kept_;
    QTemporaryDir folder_;
};

// Answers the program's questions from queues filled by the test, and records each question asked.
class Answering {
public:
    Answering() {
        previous_ = windows::set_answers({
            [this](const QString& q) { return take(yes_no, q); },
            [this](const QString& q) { return take(levels, q); },
            [this](const QString& q) { return take(files, q); },
            [this](const QString& q) { return take(folders, q); },
            [this](QWidget* parent) { parents << parent; },
            [this](const QString&, const QString& start) { start_folders << start; },
        });
    }
    ~Answering() { windows::set_answers(std::move(previous_)); }
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

    std::deque<bool> yes_no;
    std::deque<std::optional<int>> levels;
    std::deque<QString> files;
    std::deque<QString> folders;
    QStringList asked;
    QList<QWidget*> parents;   // the window each question was asked over
    QStringList start_folders; // where each file or folder question started

private:
    template <class T> T take(std::deque<T>& answers, const QString& question) {
        asked << question;
        if (answers.empty()) {
            qFatal("an unexpected question: %s", qPrintable(question));
        }
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
    windows::Answers previous_;
};

// Processes events until done() or the time is up.
inline bool wait_until(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(5);
    }
    return done();
}

} // namespace window_testing
