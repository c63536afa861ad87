#pragma once

#include "core/DictionaryEntry.h"

#include <QVector>

namespace kelvara::test {

// A small dictionary in its stored order, for the command-line tests: two entries of one Pali, one
// with the five nullable fields null and an apostrophe in its Meaning, a Pali letter (và), an
// apostrophe in a Pali, and every word class. Source is "test" and Regular "Y" throughout.
const QVector<DictionaryEntry>& smallDictionary();

} // namespace kelvara::test
