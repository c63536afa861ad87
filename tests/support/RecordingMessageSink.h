#pragma once

#include "core/Message.h"

namespace kelvara::test {

// Records the messages the screens show instead of opening message boxes; installed for its
// lifetime, and the sink before it comes back afterwards.
class RecordingMessageSink : public MessageSink {
public:
    RecordingMessageSink();
    ~RecordingMessageSink() override;
    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

    void show(const Message& message) override;

    Messages messages;

private:
    MessageSink* m_previous;
};

} // namespace kelvara::test
