#pragma once

#include <QString>
#include <QVector>

namespace kelvara {

// A message box the user must acknowledge: a text, a title and one OK button. An empty title
// means the box shows the program's name.
struct Message {
    QString text;
    QString title;

    QString shownTitle() const { return title.isEmpty() ? QStringLiteral("Kelvara") : title; }
    bool operator==(const Message&) const = default;
};

using Messages = QVector<Message>;

// Where the engine's messages are shown. The program shows them in message boxes; tests record
// them. The sink is owned by whoever installs it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const Message& message) = 0;
};

} // namespace kelvara
