// The questions the program puts to the member beside its messages: yes or no, which level, which file, which
// folder. Each is a modal dialog captioned "Ladderwise"; tests install answers of their own, as they do for
// messages (message_box.h).
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace windows {

struct Answers {
    std::function<bool(const QString& question)> yes_no;
    std::function<std::optional<int>(const QString& question)> level; // 1..7, nothing for "cancel"
    std::function<QString(const QString& caption)> open_file;         // empty for "cancel"
    std::function<QString(const QString& caption)> folder;            // empty for "cancel"
    // Told of the window each question is asked over, before it is answered.
    std::function<void(QWidget* parent)> asked_over;
    // Told which folder a file or folder question starts in, before it is answered.
    std::function<void(const QString& caption, const QString& start_folder)> starts_in = {};
};

bool ask_yes_no(QWidget* parent, const QString& question);
std::optional<int> ask_level(QWidget* parent, const QString& question);
// filter as Qt's file dialogs take it ("Файлы уровня (*.lvk)").
QString ask_open_file(QWidget* parent, const QString& caption, const QString& start_folder, const QString& filter);
QString ask_folder(QWidget* parent, const QString& caption, const QString& start_folder);

// Replaces the answers; returns the ones replaced. Answers left empty are asked of the member.
Answers set_answers(Answers answers);

} // namespace windows
