// The main window's notice line: one line at the foot of the lower band that tells the member, without a modal
// box, of one thing at a time that wants a look (a check's finding, a failed backup, how to add a level file) or
// the next step of the work just done (send the key just written, write to the uplines, when the next order is
// possible, a level file that arrived), and opens what it concerns when clicked, or on Enter or Space once Tab has
// reached it.
#pragma once

#include <QLabel>
#include <QMap>

namespace windows {

// In the order they come first when several are waiting.
enum class Notice {
    LevelArrived, // a level file that appeared in keys: taken, or why not (before NoLevel, which it answers)
    NoLevel,
    OrderWait,  // from when the next order goes through (a click puts it away), and on that day that it does
    KeyReady,   // the key just written: its letter to the client
    OrderReady, // the order file just written: the letter to the uplines
    CheckFound,
    BackupFailed,
};

class NoticeLine : public QLabel {
    Q_OBJECT
public:
    NoticeLine(const char* name, const QRect& at, QWidget* parent);

    void post(Notice notice, const QString& text);
    void withdraw(Notice notice);
    // The notice shown, if any.
    std::optional<Notice> shown() const;

signals:
    void opened(Notice notice);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void show_first();
    void open();

    QMap<Notice, QString> waiting_;
};

} // namespace windows
