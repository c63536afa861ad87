#pragma once

#include "dpd/DpdEntry.h"
#include "dpd/DpdImport.h"
#include <QVariantList>

#include <QStringList>
#include <QVector>

namespace kelvara::dpd {

// The import's quality report, one line each: entries per group, how many nouns and participles
// show a declension and how many verbs a paradigm, the references and the headless forms, the
// irregular rows made, how many entries the templates inflect, and the patterns neither the
// templates nor our tables cover, most frequent first. `tables` hold every role and ending set,
// those made from the templates included.
QStringList qualityReport(const QVector<Entry>& entries, const DpdTables& tables,
                          const QVector<QVariantList>& irregularNouns,
                          const QVector<QVariantList>& irregularVerbs, int headless, int fromTemplates);

} // namespace kelvara::dpd
