/*
 * Lays out a letter's subject, body and placeholder legend from top to bottom, with y as the
 * running position, and fills the two boxes from the template kept for the given kind. Edits live
 * only in the boxes until save() hands them to keep_letter_template. Restoring the default changes
 * the boxes alone, so closing afterwards leaves the settings as they were.
 */
#include "windows/letter_editor.h"

#include "windows/appearance.h"
#include "windows/controls.h"
#include "windows/language.h"
#include "windows/letter_settings.h"
#include "windows/object_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace windows {

namespace {

namespace names = object_names::letter_editor;

constexpr int kMargin = 12;
constexpr int kWidth = 480;
// The width between the two side margins: 480 - 2 * 12 = 456.
constexpr int kInner = kWidth - 2 * kMargin;
constexpr int kRow = 22;
constexpr int kBodyHeight = 200;
constexpr int kButtonWidth = 130;

// {name} stands for a different person in each kind, and {key} is listed for the client's letter
// alone, so the two legends can't be merged. A free function has no tr of its own;
// LetterEditor::tr puts the texts in the class's translation context.
QString placeholder_legend(mail::LetterKind kind) {
    if (kind == mail::LetterKind::Client) {
        //: The placeholders of the letter that sends a client the key; keep the words in braces as they are.
        return LetterEditor::tr("Подставляется: {name} — имя клиента, {level} — уровень ключа, {key} — имя файла "
                                "ключа, {my_name} — ваше имя");
    }
    //: The placeholders of the letter that orders the next level; keep the words in braces as they are.
    return LetterEditor::tr(
        "Подставляется: {name} — имя куратора из файла заказа, {level} — заказываемый уровень, {my_name} — ваше имя");
}

} // namespace

QString LetterEditor::caption(mail::LetterKind kind) {
    //: The template of the letter that sends a client the key, and of the one that orders the next level.
    return kind == mail::LetterKind::Client ? tr("Письмо клиенту") : tr("Письмо о заказе");
}

LetterEditor::LetterEditor(mail::LetterKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setObjectName(kind == mail::LetterKind::Client ? names::kClientWindow : names::kOrderWindow);
    apply_background(this);
    int y = 10;
    auto* subject_caption = make_label(this, nullptr, tr("&Тема:"), QRect(kMargin, y, kInner, kRow));
    y += kRow;
    subject_ = new QLineEdit(this);
    subject_->setObjectName(names::kSubject);
    subject_->setGeometry(kMargin, y, kInner, kRow + 2);
    subject_->setAccessibleName(tr("Тема"));
    // The "&" in a caption works as a shortcut only through its buddy: Alt with the marked letter
    // moves the focus to the box.
    subject_caption->setBuddy(subject_);
    y += kRow + 10;
    auto* body_caption = make_label(this, nullptr, tr("Т&екст письма:"), QRect(kMargin, y, kInner, kRow));
    y += kRow;
    body_ = new QPlainTextEdit(this);
    body_->setObjectName(names::kBody);
    body_->setGeometry(kMargin, y, kInner, kBodyHeight);
    body_->setAccessibleName(tr("Текст письма"));
    // Tab leaves the body instead of typing a tab character, so the keyboard can reach the
    // buttons.
    body_->setTabChangesFocus(true);
    body_caption->setBuddy(body_);
    y += kBodyHeight + 6;
    const QString legend = placeholder_legend(kind);
    // The legend's height depends on its language and font, so it is measured, wrapped at the
    // label's own width. The 1000 is just room to grow downwards; a different width here would cut
    // the text or leave a gap.
    const int legend_height =
        QFontMetrics(default_font()).boundingRect(QRect(0, 0, kInner, 1000), Qt::TextWordWrap, legend).height() + 4;
    auto* placeholders = make_label(this, names::kPlaceholders, legend, QRect(kMargin, y, kInner, legend_height),
                                    Qt::AlignLeft | Qt::AlignTop);
    placeholders->setWordWrap(true);
    QPalette grey = placeholders->palette();
    grey.setColor(QPalette::WindowText, QColor(90, 110, 100));
    placeholders->setPalette(grey);
    y += legend_height + 10;
    auto* save = make_button(this, names::kSave, tr("Сохранить"), QRect(kMargin, y, kButtonWidth, 26));
    //: Puts the language's own subject and body back in the boxes.
    auto* standard =
        make_button(this, names::kDefault, tr("По умолчанию"), QRect(kMargin + kButtonWidth + 8, y, kButtonWidth, 26));
    auto* close =
        make_button(this, names::kClose, tr("Закрыть"), QRect(kWidth - kMargin - kButtonWidth, y, kButtonWidth, 26));
    connect(save, &QPushButton::clicked, this, &LetterEditor::save);
    connect(standard, &QPushButton::clicked, this, &LetterEditor::show_default);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    set_tab_chain({subject_, body_, save, standard, close});

    const mail::LetterTemplate words = letter_template(kind);
    subject_->setText(QString::fromStdString(words.subject));
    body_->setPlainText(QString::fromStdString(words.body));
    // Comes last because the height is known only now: with a legend h pixels high, y is 302 + h,
    // and the 26 of the buttons and 12 of margin make the window 340 + h.
    make_tool_window(this, caption(kind), QSize(kWidth, y + 26 + 12));
}

void LetterEditor::save() {
    keep_letter_template(kind_, {subject_->text().toStdString(), body_->toPlainText().toStdString()});
    close();
}

void LetterEditor::show_default() {
    // The language is asked for at the click, and kept texts are bypassed; nothing is stored until
    // save().
    const mail::LetterTemplate words = mail::default_template(kind_, program_language());
    subject_->setText(QString::fromStdString(words.subject));
    body_->setPlainText(QString::fromStdString(words.body));
}

} // namespace windows
