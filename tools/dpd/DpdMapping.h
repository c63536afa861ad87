#pragma once

#include "dpd/DpdEntry.h"
#include "dpd/DpdMappings.h"
#include "dpd/HeadVerbs.h"
#include "dpd/IrregularForms.h"
#include "dpd/TemplateTables.h"

// The mapping of one entry onto the dictionary's InflectGroup, InflectInfo, FuncStem, Regular and
// head verb. A pattern with a DPD template is declined by it; what neither the templates nor our
// tables cover stays Indeterm, with the pattern kept for the report.
namespace kelvara::dpd {

// Nouns, adjectives, pronouns and numerals (group N).
void mapNoun(Entry& entry, const Mappings& mappings, IrregularForms& irregular, TemplateTables& templates);

// Participles and verbal nouns (group P).
void mapParticiple(Entry& entry, HeadVerbs& heads, TemplateTables& templates);

// Finite verb forms (group V).
void mapVerb(Entry& entry, const Mappings& mappings, HeadVerbs& heads, IrregularForms& irregular,
             TemplateTables& templates);

} // namespace kelvara::dpd
