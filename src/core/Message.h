#pragma once

#include "core/CommonTexts.h"

#include <QString>
#include <QVector>

namespace kelvara {

// A message box the user must acknowledge: a text, a title and one OK button. An empty title
// means the box shows the program's name.
struct Message {
    // What the message reports. Screens show both kinds alike; the command-line tool ends with a
    // failing exit code when a command answers with a refusal.
    enum class Kind {
        Info,    // a confirmation or an answer
        Refusal, // the action was not done, for a reason the user can put right
    };

    QString text;
    QString title;
    Kind kind = Kind::Info;
    QString details = {}; // shown on request only: the failing statement, the system's own words

    QString shownTitle() const { return title.isEmpty() ? texts::kProgramName : title; }
    bool done() const { return kind == Kind::Info; }
    // Two messages are equal when the user sees the same box.
    bool operator==(const Message& other) const { return text == other.text && title == other.title; }

    static Message refusal(const QString& text, const QString& title) { return {text, title, Kind::Refusal}; }
};

using Messages = QVector<Message>;

// True when every message reports a done action (an empty list included).
inline bool allDone(const Messages& messages) {
    for (const Message& message : messages) {
        if (!message.done()) {
            return false;
        }
    }
    return true;
}

// Where the engine's messages are shown. The program shows them in message boxes; tests record
// them. The sink is owned by whoever installs it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const Message& message) = 0;
};

} // namespace kelvara
