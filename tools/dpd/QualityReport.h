#pragma once

#include "DpdEntry.h"
#include "DpdImport.h"
#include "IrregularForms.h"

#include <QStringList>
#include <QVector>

namespace kelvara::dpd {

// The import's quality report, one line each: entries per group, how many nouns and participles
// show a declension and how many verbs a paradigm, the references and the headless forms, the
// irregular rows made, and the patterns our tables do not cover, most frequent first.
QStringList qualityReport(const QVector<Entry>& entries, const DpdTables& tables,
                          const IrregularForms& irregular, int headless);

} // namespace kelvara::dpd
