#pragma once

#include "core/Message.h"

#include <QString>
#include <optional>

namespace kelvara {

// The grammar code of a verb form or participle (InflectInfo, VerbInflectInfo): voice, tense (or
// participle type) and class, each possibly empty. The class is everything after the second full
// stop and is compared only as a whole.
struct GrammarCode {
    QString voice;
    QString tense;
    QString classCode;
    bool operator==(const GrammarCode&) const = default;
};

GrammarCode parseInflectInfo(const QString& text);

// The column of a voice code (0..4), compared exactly; -1 otherwise. "indeterm" is quiet; any other
// unknown code appends its "Data problem" message to `messages`.
qint16 voiceIndex(const QString& voice, Messages& messages);

// The row of a tense code (0..5), compared in lower case; -1 otherwise. An empty code is quiet; any
// other unknown code appends its message, naming the code as written.
qint16 tenseIndex(const QString& tense, Messages& messages);

// The row of a participle type code (0..4), compared exactly; nothing (with a message) otherwise.
std::optional<int> participleTypeIndex(const QString& type, Messages& messages);

// The display names of a code's voice and tense: each name is changed only when its code is in
// the table (the voice exactly; the tense in lower case, as tenseIndex reads it). No messages.
void grammarNames(const GrammarCode& code, QString& voiceName, QString& tenseName);

} // namespace kelvara
