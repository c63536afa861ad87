#pragma once

#include "dpd/DpdEntry.h"

#include <QVariantList>
#include <QVector>

namespace kelvara::dpd {

// What the package's form index gave: AttestedForm rows (Form, Pali, Defn) in CSX+, one per form
// and entry, and how many of its entry ids named no entry of the package.
struct AttestedForms {
    QVector<QVariantList> rows;
    int unknownIds = 0;
};

// Reads dpd/index.mjs, which maps each word form found in the texts (sandhi-joined forms too) to
// the ids of the entries it is a form of, onto the Pali and Defn those entries were given.
AttestedForms readAttestedForms(const QString& indexFile, const QVector<Entry>& entries);

} // namespace kelvara::dpd
