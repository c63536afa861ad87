#pragma once

#include "core/Message.h"

#include <QString>

#include <optional>

namespace kelvara {

// What Check Usage on a declension or conjugation screen asks for: the form the usage screen is to
// count, or, with no form selected, no word and the refusal to show.
struct UsageRequest {
    std::optional<QString> word;
    Messages messages;
};

} // namespace kelvara
