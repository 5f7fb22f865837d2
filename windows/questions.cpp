/*
 * Puts a question to the member in a modal dialog, or takes the reply from a function installed in
 * its place. The ask functions share one order: asked_over hears of the parent window, the file
 * and folder questions then tell starts_in where they begin, and an installed answer returns
 * before any dialog is built. They read one shared Answers object, which set_answers swaps.
 */
#include "windows/questions.h"

#include "windows/level_caption.h"
#include "windows/message_box.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace windows {

namespace {
// Built at the first call, so it is ready even for a caller that runs during static
// initialisation.
Answers& answers() {
    static Answers current;
    return current;
}
} // namespace

bool ask_yes_no(QWidget* parent, const QString& question) {
    if (answers().asked_over) {
        answers().asked_over(parent);
    }
    if (answers().yes_no) {
        return answers().yes_no(question);
    }
    QMessageBox box(QMessageBox::Question, kCaption, question, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QCoreApplication::translate("windows::Questions", "Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("windows::Questions", "Нет"), QMessageBox::NoRole);
    // "Нет" is both the default and the escape button, so Enter, Esc and closing the box give
    // false.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<int> ask_level(QWidget* parent, const QString& question) {
    if (answers().asked_over) {
        answers().asked_over(parent);
    }
    if (answers().level) {
        return answers().level(question);
    }
    QStringList levels;
    for (int n = 1; n <= 7; ++n) {
        levels << level_caption(n);
    }
    bool chosen = false;
    const QString level = QInputDialog::getItem(parent, kCaption, question, levels, 0, false, &chosen);
    if (!chosen) {
        return std::nullopt;
    }
    // The list starts at level 1, so index 0 means level 1 and index 2 means level 3. This needs
    // the seven captions to differ, as indexOf finds the first match.
    return static_cast<int>(levels.indexOf(level)) + 1;
}

QString ask_open_file(QWidget* parent, const QString& caption, const QString& start_folder, const QString& filter) {
    if (answers().asked_over) {
        answers().asked_over(parent);
    }
    if (answers().starts_in) {
        answers().starts_in(caption, start_folder);
    }
    if (answers().open_file) {
        return answers().open_file(caption);
    }
    return QFileDialog::getOpenFileName(parent, caption, start_folder, filter);
}

QString ask_folder(QWidget* parent, const QString& caption, const QString& start_folder) {
    if (answers().asked_over) {
        answers().asked_over(parent);
    }
    if (answers().starts_in) {
        answers().starts_in(caption, start_folder);
    }
    if (answers().folder) {
        return answers().folder(caption);
    }
    return QFileDialog::getExistingDirectory(parent, caption, start_folder);
}

Answers set_answers(Answers next) {
    Answers previous = std::move(answers());
    answers() = std::move(next);
    return previous;
}

} // namespace windows
