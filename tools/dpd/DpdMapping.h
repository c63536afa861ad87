#pragma once

#include "DpdEntry.h"
#include "DpdMappings.h"
#include "HeadVerbs.h"
#include "IrregularForms.h"

// The mapping of one entry onto the dictionary's InflectGroup, InflectInfo, FuncStem, Regular and
// head verb. What our tables do not cover stays Indeterm, with the pattern kept for the report.
namespace kelvara::dpd {

// Nouns, adjectives, pronouns and numerals (group N).
void mapNoun(Entry& entry, const Mappings& mappings, IrregularForms& irregular);

// Participles and verbal nouns (group P).
void mapParticiple(Entry& entry, HeadVerbs& heads);

// Finite verb forms (group V).
void mapVerb(Entry& entry, const Mappings& mappings, HeadVerbs& heads, IrregularForms& irregular);

} // namespace kelvara::dpd
