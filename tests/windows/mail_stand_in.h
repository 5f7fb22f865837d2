// A stand-in mail program for the window tests: an xdg-email on PATH that writes each of its arguments on a line
// of its own into a file and ends with status 0, so that a test sees exactly what a face handed over; or no
// xdg-email on PATH at all.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace window_testing {

class MailStandIn {
public:
    // present: an xdg-email on PATH; else PATH holds no mail program.
    explicit MailStandIn(bool present = true) : kept_path_(qgetenv("PATH")) {
        QDir().mkpath(folder_.filePath("bin"));
        if (present) {
            QFile script(folder_.filePath("bin/xdg-email"));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" +
                         folder_.filePath("record").toUtf8() + "'\nexit 0\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", folder_.filePath("bin").toUtf8() + ":/usr/bin:/bin");
    }
    ~MailStandIn() { qputenv("PATH", kept_path_); }
    MailStandIn(const MailStandIn&) = delete;
    MailStandIn& operator=(const MailStandIn&) = delete;

    // Every argument handed over so far, a line each.
    QString recorded() const {
        QFile record(folder_.filePath("record"));
        return record.open(QIODevice::ReadOnly) ? QString::fromUtf8(record.readAll()) : QString();
    }
    void forget() { QFile::remove(folder_.filePath("record")); }

private:
    QByteArray kept_path_;
    QTemporaryDir folder_;
};

} // namespace window_testing
