#pragma once

#include "core/Message.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace kelvara {

// Shows each message in a modal box with the message's title and one OK button, owned by the
// active window.
class MessageBoxSink : public MessageSink {
public:
    void show(const Message& message) override;
};

// The box MessageBoxSink shows for `message`, not yet shown. It is at least as wide as its title
// needs, since the window manager cuts a title wider than the box ("W…ed" for "Word added").
std::unique_ptr<QMessageBox> makeMessageBox(const Message& message, QWidget* parent);

// The width a window needs for the window manager to show `title` whole: the title's text, a
// margin for a bold title font, and the title bar's icon and buttons.
int widthForTitle(const QString& title);

// The one place the screens send their messages. Until something else is installed they go to a
// MessageBoxSink.
void showMessage(const Message& message);
void showMessages(const Messages& messages);

// Makes `sink` receive the messages from now on (nullptr restores the message boxes) and returns the
// sink that received them before. The caller keeps ownership of `sink`.
MessageSink* installMessageSink(MessageSink* sink);

} // namespace kelvara
