#pragma once

#include <QVector>

namespace kelvara {

class DataFiles;

class OneLineList;

// Shows beside every form of `lists` how often it occurs in the Canon: the totals of all their forms
// are read with one statement, each list's tooltip gives "form — 3,456 in the Canon" per row, and a
// list none of whose forms the Canon has is drawn grey. Without CanonWord.mdb (or its table) the lists stay
// as they are. Call it again after the lists' forms are set anew.
void showCanonCounts(const DataFiles& files, const QVector<OneLineList*>& lists);

} // namespace kelvara
