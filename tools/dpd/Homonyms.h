#pragma once

#include "dpd/DpdEntry.h"

#include <QVector>

namespace kelvara::dpd {

// DPD gives one entry per sense, so a form can come several times under one head verb (gata five
// times under gacchati). The paradigm screen lists every entry of the head, so each form stays in
// its list once (a participle once among the voices of its type): the entry the screen reads first
// (the lowest Defn) keeps the head, and every later entry with the same form in the same list
// heads its own paradigm. Returns how many moved.
int separateHomonyms(QVector<Entry>& entries);

} // namespace kelvara::dpd
