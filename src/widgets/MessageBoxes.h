#pragma once

#include "core/Message.h"

namespace kelvara {

// Shows each message in a modal box with the message's title and one OK button, owned by the
// active window.
class MessageBoxSink : public MessageSink {
public:
    void show(const Message& message) override;
};

// The one place the screens send their messages. Until something else is installed they go to a
// MessageBoxSink.
void showMessage(const Message& message);
void showMessages(const Messages& messages);

// Makes `sink` receive the messages from now on (nullptr restores the message boxes) and returns the
// sink that received them before. The caller keeps ownership of `sink`.
MessageSink* installMessageSink(MessageSink* sink);

} // namespace kelvara
