/*
 * Lays out a column of controls from a list of sections, moving one running y coordinate down the
 * window. An action becomes a drop-down list, a check box or a button according to which callbacks
 * it has: choose is tested first, then checked, and a button is what remains. Sections without
 * actions take up no space. The callbacks are copied into the signal connections, so the caller's
 * list need not outlive the constructor.
 */
#include "windows/tools_window.h"

#include "windows/appearance.h"
#include "windows/controls.h"
#include "windows/object_names.h"
#include "windows/picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace windows {

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 210;
constexpr int kButtonHeight = 26;
constexpr int kStep = 32; // as the main window's tool buttons: a button and its gap
constexpr int kShortcutWidth = 70;
constexpr int kHeadingHeight = 22;
constexpr int kNoteHeight = 18;
// 12 + 210 + 8 + 70 + 12 = 312. A drop-down row fills the same width with the narrow part first:
// its caption takes 70, then the list runs from 90 to 300.
constexpr int kWidth = kMargin + kButtonWidth + 8 + kShortcutWidth + kMargin;

} // namespace

ToolsWindow::ToolsWindow(const QList<ToolSection>& sections, QWidget* parent) : QWidget(parent) {
    setObjectName(object_names::tools::kWindow);
    QList<QWidget*> chain;
    int y = 8;
    for (const ToolSection& section : sections) {
        if (section.actions.isEmpty()) {
            continue;
        }
        // y stays 8 until a section has been laid out, so a rule stands between sections but not
        // above the first.
        if (y > 8) {
            new Picture(":/pictures/rule_h.svg", QRect(kMargin, y, kWidth - 2 * kMargin, 4), this);
            y += 10;
        }
        auto* heading =
            make_label(this, nullptr, section.heading, QRect(kMargin, y, kWidth - 2 * kMargin, kHeadingHeight));
        heading->setFont(named_font("MS Sans Serif", 9.75, true));
        y += kHeadingHeight + 4;
        for (const ToolAction& action : section.actions) {
            QWidget* control = nullptr;
            const QRect at(kMargin, y, kButtonWidth, kButtonHeight);
            if (action.choose) {
                auto* caption =
                    make_label(this, nullptr, action.caption, QRect(kMargin, y, kShortcutWidth, kButtonHeight));
                auto* list = new QComboBox(this);
                list->setObjectName(action.name);
                list->addItems(action.choices);
                // chosen must be set whenever choose is, since calling an empty std::function
                // throws.
                list->setCurrentIndex(action.chosen());
                list->setGeometry(kMargin + kShortcutWidth + 8, y, kButtonWidth, kButtonHeight);
                list->setAccessibleName(action.caption);
                caption->setBuddy(list);
                // activated reports the member's own pick, so the setCurrentIndex above does not
                // call choose.
                connect(list, &QComboBox::activated, this, [choose = action.choose](int item) { choose(item); });
                control = list;
            } else if (action.checked) {
                auto* box = new QCheckBox(action.caption, this);
                box->setObjectName(action.name);
                box->setGeometry(at);
                box->setChecked(action.checked());
                box->setAccessibleName(action.caption);
                // Connected after setChecked: toggled also fires for changes made in code and
                // would run the action during construction.
                connect(box, &QCheckBox::toggled, this, [this, run = action.run](bool) { run(this); });
                control = box;
            } else {
                auto* button = make_button(this, action.name, action.caption, at);
                connect(button, &QPushButton::clicked, this, [this, run = action.run] { run(this); });
                control = button;
            }
            if (!action.shortcut.isEmpty()) {
                const QString keys = action.shortcut.toString(QKeySequence::NativeText);
                auto* hint = make_label(this, nullptr, keys,
                                        QRect(kMargin + kButtonWidth + 8, y, kShortcutWidth, kButtonHeight));
                QPalette grey = hint->palette();
                grey.setColor(QPalette::WindowText, QColor(90, 110, 100));
                hint->setPalette(grey);
                control->setToolTip(keys);
            }
            chain << control;
            y += kStep;
            if (!action.note.isEmpty()) {
                // y has already moved on by 32, so y - 4 puts the note 28 below the control's top,
                // just under its height of 26.
                auto* note = make_label(this, action.note_name, action.note,
                                        QRect(kMargin, y - 4, kWidth - 2 * kMargin, kNoteHeight));
                note->setWordWrap(true);
                QPalette grey = note->palette();
                grey.setColor(QPalette::WindowText, QColor(90, 110, 100));
                note->setPalette(grey);
                y += kNoteHeight;
            }
        }
        y += 4;
    }
    set_tab_chain(chain);
    make_tool_window(this, tr("Сервис"), QSize(kWidth, y + 4));
}

} // namespace windows
