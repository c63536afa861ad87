#pragma once

#include "core/DictionaryEntry.h"

#include <optional>

namespace kelvara {

// The dictionary entry with this Pali and Defn, read from Dictionary.mdb; nothing when there is none.
std::optional<DictionaryEntry> findDictionaryEntry(const QString& pali, qint16 defn);

} // namespace kelvara
