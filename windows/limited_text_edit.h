// A multi-line box that holds at most a field's width, a line break counting as two characters (CR LF).
#pragma once

#include <QPlainTextEdit>

namespace windows {

class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    LimitedTextEdit(int max_length, QWidget* parent = nullptr);

private:
    void enforce(int position, int removed, int added);
    int max_length_;
    bool enforcing_ = false;
};

} // namespace windows
