// Tools ("Сервис"): the small window the main window's "Сервис" button opens, a column of actions in sections.
// The main window says which actions there are (MainForm::tool_sections); a new tool is one more entry there.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace windows {

struct ToolAction {
    QString caption;
    const char* name = nullptr; // the control's object name
    // Shown beside the control; the main window takes the keys, and Qt keeps them working while the tools window
    // (a tool window of it) is active. Empty: none.
    QKeySequence shortcut{};
    // from: the window the member started it in, which the action's dialogs belong to.
    std::function<void(QWidget* from)> run{};
    // A setting rather than a command: shown as a check box that holds checked() and calls run when toggled.
    std::function<bool()> checked{};
    // A setting of a few values: shown as a drop-down list beside its caption that holds the item chosen() and
    // calls choose with the item the member picks (run is not called).
    QStringList choices{};
    std::function<int()> chosen{};
    std::function<void(int)> choose{};
    // A line under the control, such as when a setting takes effect; its object name is note_name.
    QString note{};
    const char* note_name = nullptr;
};

struct ToolSection {
    QString heading;
    QList<ToolAction> actions;
};

class ToolsWindow : public QWidget {
    Q_OBJECT
public:
    ToolsWindow(const QList<ToolSection>& sections, QWidget* parent);
};

} // namespace windows
