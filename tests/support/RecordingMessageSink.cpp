/*
 * Installs itself as the message sink on construction, collects each shown message, and puts the
 * previous sink back on destruction.
 */
#include "support/RecordingMessageSink.h"

#include "widgets/MessageBoxes.h"

namespace kelvara::test {

RecordingMessageSink::RecordingMessageSink() : m_previous(installMessageSink(this)) {}

RecordingMessageSink::~RecordingMessageSink() {
    installMessageSink(m_previous);
}

void RecordingMessageSink::show(const Message& message) {
    messages.append(message);
}

} // namespace kelvara::test
