#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"

namespace kelvara {

enum class InflectScreen { None, Noun, Verb };

struct InflectDecision {
    InflectScreen opens = InflectScreen::None;
    Messages messages;
};

// What Inflect does for the selected entry: open the declension or the conjugation screen, or
// explain in a message why the word is not inflected. For an indeclinable with no BaseWord the
// entry's BaseWord becomes empty text (the results screen keeps that change until the next row is
// selected).
InflectDecision decideInflect(bool wordSelected, DictionaryEntry& selected);

// The answer for an indeclinable entry (class "I"); may set its BaseWord to empty text.
Messages indeclinableMessages(DictionaryEntry& selected);

} // namespace kelvara
