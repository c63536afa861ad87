#pragma once

#include "support/FixtureFolder.h"

namespace kelvara::test {

// A small dictionary for the splitter and the reader: a few headwords (ārammaṇa, paccaya, kusala,
// ānanda, ṭhāna, eta, āvuso, assasati, abhivagga and the particles ca, na, iti, api, pi, eva), a
// form index naming their forms, the DPD's sandhi rules as shipped in data/dpd, and Canon counts
// for the forms. Ancillary.mdb holds empty inflection tables, so only the form index knows forms.
void createReaderFixture(const FixtureFolder& folder);

} // namespace kelvara::test
