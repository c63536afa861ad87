#pragma once

#include "support/FixtureFolder.h"

#include <QStringList>

namespace kelvara::test {

// Dictionary.mdb for the search by meaning, in `folder`: entries whose meanings hold "teaching" in
// the first sense at the start (three, with Canon counts 50, 10 and none, and one more without a
// count stored before the last), later in the first sense, and in a later sense (one with the
// largest count); "teach" only once beside "teacher" and "teaches"; Nibbāna and sīla written with
// Pali letters. Only vāceti is a verb. With `index`, the index of the meanings' words is made
// (as the builder makes it), and the HeadwordCount table in any case.
void createMeaningDictionary(const FixtureFolder& folder, bool index = true);

// Every entry of that dictionary as "pali defn" (Unicode), in stored order.
QStringList meaningDictionaryEntries();

} // namespace kelvara::test
