// CardBoxes: a contact card's six rows in a window, a caption and a box per field (Other two lines high), with the
// card's texts in and out in their stored windows-1251 form. The main window's client entry and own card and the own
// contacts editor are each one of these.
#pragma once

#include "records/contact_card.h"

#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

class QObject;
class QWidget;

namespace windows {

// What the rows say and where they stand.
struct CardRows {
    std::array<QString, 6> captions;          // in field order, translated; also the boxes' accessible names
    std::array<const char*, 6> caption_names; // the captions' object names, nullptr where a caption has none
    std::array<const char*, 6> box_names;     // the boxes' object names
    QRect first_caption;                      // the first row's caption; each next row stands row_step lower
    QRect first_box;                          // the first row's box, one line high
    int row_step = 0;
    int multi_line_height = 0; // the Other box
};

// Editable boxes hold at most their field's width; read-only ones show any stored text, from its start.
enum class CardAccess { Editable, ReadOnly };

class CardBoxes {
public:
    CardBoxes() = default; // holds no boxes until a made one is assigned
    CardBoxes(QWidget* window, const CardRows& rows, CardAccess access);

    // What the boxes hold, as stored: windows-1251, line breaks CR LF, unrepresentable characters "?".
    records::CardTexts texts() const;
    void set_texts(const records::CardTexts& stored);
    void set_text(records::Field field, const records::StoredText& stored);

    QWidget* box(records::Field field) const;
    // The boxes in field order, for the window's Tab order.
    QList<QWidget*> tab_chain() const;
    // Enter in a one-line box runs action.
    void on_enter(QObject* context, const std::function<void()>& action) const;

private:
    std::array<QWidget*, 6> boxes_{};
    CardAccess access_ = CardAccess::Editable;
};

} // namespace windows
