// Every message of the program goes through here: a modal box captioned "Ladderwise" with one OK button.
// Tests install a handler of their own to read and answer the messages.
#pragma once

#include "messages/outcome.h"

#include <QString>
#include <functional>

class QWidget;

namespace windows {

inline constexpr const char* kCaption = "Ladderwise";

using MessageHandler = std::function<void(QWidget* parent, const QString& text)>;

// A message of the core in the words of the program's language.
QString message_text(const messages::Message& message);
// Returns when the member has closed the box.
void show_message(QWidget* parent, const QString& text);
// A message of the core, in the words of the program's language.
void show_message(QWidget* parent, const messages::Message& message);
// Shows the outcome's message, when it has one.
void report(QWidget* parent, const messages::Outcome& outcome);
// Replaces the handler; returns the one it replaced. An empty handler restores the message box.
MessageHandler set_message_handler(MessageHandler handler);

} // namespace windows
