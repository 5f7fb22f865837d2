/*
 * Builds a caption and an edit widget for each of the six card fields and moves text between those
 * widgets and the stored form. The constructor creates the widgets as children of the given
 * window, which owns them; the object keeps plain pointers, so a copy of it refers to the same
 * boxes. The access mode given at construction decides the length limits, the colour and where the
 * cursor lands after a text is set. Boxes are filed in the order of records::kCardFields but
 * looked up by the numeric value of a field, so the two orders must agree.
 */
#include "windows/card_boxes.h"

#include "windows/appearance.h"
#include "windows/controls.h"
#include "windows/limited_text_edit.h"
#include "windows/text_bridge.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace windows {

namespace {

// 1,048,576, passed in place of the field's width when the multi-line box is read-only, so that
// the width does not limit a longer stored text.
constexpr int kUnlimited = 1 << 20;

QWidget* make_box(QWidget* window, records::Field field, const QRect& at, CardAccess access) {
    const bool editable = access == CardAccess::Editable;
    const int width = static_cast<int>(records::field_width(field));
    if (field == records::Field::Other) {
        auto* edit = new LimitedTextEdit(editable ? width : kUnlimited, window);
        edit->setReadOnly(!editable);
        edit->setGeometry(at);
        return edit;
    }
    auto* line = new QLineEdit(window);
    // setMaxLength cuts off anything longer, so a read-only line takes 32767, QLineEdit's own
    // default, instead of the field's width.
    line->setMaxLength(editable ? width : 32767);
    line->setReadOnly(!editable);
    line->setGeometry(at);
    return line;
}

} // namespace

CardBoxes::CardBoxes(QWidget* window, const CardRows& rows, CardAccess access) : access_(access) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // The first row stands exactly at the given rectangles; with a row_step of 24 the fourth
        // (i = 3) stands 72 lower.
        const int down = static_cast<int>(i) * rows.row_step;
        auto* caption = make_label(window, rows.caption_names[i], rows.captions[i],
                                   rows.first_caption.translated(0, down), Qt::AlignRight | Qt::AlignVCenter);
        const auto field = records::kCardFields[i];
        QRect at = rows.first_box.translated(0, down);
        if (field == records::Field::Other) {
            at.setHeight(rows.multi_line_height);
        }
        QWidget* box = make_box(window, field, at, access);
        box->setObjectName(rows.box_names[i]);
        box->setAccessibleName(rows.captions[i]);
        caption->setBuddy(box);
        if (access == CardAccess::ReadOnly) {
            QPalette p = box->palette();
            p.setColor(QPalette::Base, kBackground.lighter(106));
            box->setPalette(p);
        }
        boxes_[i] = box;
    }
}

records::CardTexts CardBoxes::texts() const {
    records::CardTexts stored;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const QWidget* box = boxes_[i];
        // make_box creates only two kinds of widget, so a null result here means the multi-line
        // one. Its raw text separates paragraphs with U+2029, not '\n', and to_stored receives it
        // that way.
        const auto* line = qobject_cast<const QLineEdit*>(box);
        // The document's raw text, not toPlainText(), which turns a no-break space into a plain one and would let
        // it pass the character rule; the rule must see exactly what was typed.
        stored[i] = to_stored(line ? line->text() : qobject_cast<const QPlainTextEdit*>(box)->document()->toRawText());
    }
    return stored;
}

void CardBoxes::set_texts(const records::CardTexts& stored) {
    for (std::size_t i = 0; i < stored.size(); ++i) {
        set_text(records::kCardFields[i], stored[i]);
    }
}

void CardBoxes::set_text(records::Field field, const records::StoredText& stored) {
    const QString text = from_stored(stored);
    QWidget* target = box(field);
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        // Typing goes on after what an editable box holds; a read-only one shows the start of a long text.
        line->setText(text);
        if (access_ == CardAccess::ReadOnly) {
            line->setCursorPosition(0);
        }
    } else {
        qobject_cast<QPlainTextEdit*>(target)->setPlainText(text);
    }
}

QWidget* CardBoxes::box(records::Field field) const {
    return boxes_[static_cast<std::size_t>(field)];
}

QList<QWidget*> CardBoxes::tab_chain() const {
    return QList<QWidget*>(boxes_.begin(), boxes_.end());
}

// The multi-line box is passed over, so Enter there still breaks the line. The connections end
// with context, and a second call adds a second set, running action twice.
void CardBoxes::on_enter(QObject* context, const std::function<void()>& action) const {
    for (QWidget* box : boxes_) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            QObject::connect(line, &QLineEdit::returnPressed, context, action);
        }
    }
}

} // namespace windows
