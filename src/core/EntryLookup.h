#pragma once

#include "core/DictionaryEntry.h"
#include "storage/DataFiles.h"

#include <optional>

namespace kelvara {

// The dictionary entry with this Pali and Defn, read from the Dictionary.mdb of `files`; nothing
// when there is none.
std::optional<DictionaryEntry> findDictionaryEntry(const DataFiles& files, const QString& pali, qint16 defn);

} // namespace kelvara
