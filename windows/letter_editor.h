// LetterEditor ("Письмо клиенту", "Письмо о заказе"): the subject and body of a letter's template, with the
// placeholders it fills listed under them; "Сохранить" keeps them in the user's settings, "По умолчанию" puts the
// language's own words back in the boxes. Opened from the tools window.
#pragma once

#include "mail/letter.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace windows {

class LetterEditor : public QWidget {
    Q_OBJECT
public:
    LetterEditor(mail::LetterKind kind, QWidget* parent);

    // The caption of the window and of its door in the tools window.
    static QString caption(mail::LetterKind kind);

private:
    void save();
    void show_default();

    mail::LetterKind kind_;
    QLineEdit* subject_ = nullptr;
    QPlainTextEdit* body_ = nullptr;
};

} // namespace windows
