#pragma once

#include "dpd/DpdEntry.h"

// The voice of a DPD verb form or past participle, which DPD's part of speech does not give: it is
// read from the English meaning, the way a reader of the entry tells it.
namespace kelvara::dpd {

// Past participles: 1 (passive) unless the first sense is an intransitive state or motion ("gone",
// "arisen", "come"), which is active (0).
int pastParticipleVoice(const Entry& entry);

// Finite forms: 1 (passive) for "is said", "are done"; 3 (causative) for "causes to …",
// "has (something) made"; 0 (active) otherwise.
int finiteVoice(const Entry& entry);

} // namespace kelvara::dpd
