// Tools ("Сервис"): the small window the main window's "Сервис" button opens, a column of actions in sections.
// The main window says which actions there are (MainForm::tool_sections); a new tool is one more entry there.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace windows {

struct ToolAction {
    QString caption;
    const char* name = nullptr; // the control's object name
    QKeySequence shortcut{};    // also taken by the main window; empty: none
    std::function<void()> run;
    // A setting rather than a command: shown as a check box that holds checked() and calls run when toggled.
    std::function<bool()> checked{};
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
