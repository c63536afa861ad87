#pragma once

#include <QVariantList>
#include <QVector>

namespace kelvara {

// The tables the inflected-form lookup derives from the form index (AttestedForm rows: Form, Pali,
// Defn) when a dictionary has one.

// HeadwordCount rows (Pali, Count): for each headword the index names, the Canon occurrences of all
// the forms it gives for it (CanonWord rows: PaliWord and the seven collections' counts; a word
// written with a capital counts for its lower-case form). Ranks the headwords a form may belong to
// by how often a reader meets the word, not just one spelling of it.
QVector<QVariantList> headwordCounts(const QVector<QVariantList>& attestedForms,
                                     const QVector<QVariantList>& canonWords);

// PlainForm rows (Plain, Form): each form of the index once, under its spelling without accents,
// for the lookup that ignores them.
QVector<QVariantList> plainForms(const QVector<QVariantList>& attestedForms);

} // namespace kelvara
