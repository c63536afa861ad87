#pragma once

#include "support/FixtureFolder.h"

namespace kelvara::test {

// A small dictionary for the splitter and the reader: a few headwords (ārammaṇa, paccaya, kusala,
// ānanda, ṭhāna, eta, āvuso, assasati, abhivagga and the particles ca, na, iti, api, pi, eva), a
// form index naming their forms, the DPD's sandhi rules as shipped in data/dpd, and Canon counts
// for the forms. Ancillary.mdb holds empty inflection tables, so only the form index knows forms.
void createReaderFixture(const FixtureFolder& folder);

// Whether a fixture holds the estimate of how its forms' occurrences are shared among their
// readings (tables FormShare and EntryShare of Dictionary.mdb).
enum class ReadingShares { Absent, Present };

// The reader fixture with three forms of several readings, each in the form index and the Canon:
// te, ta 1 "that" (share 60) or tumha 1 "you" (40.04), a second reading nearly as likely; no, no 1
// "not" (90) and seldom amha 1 "us" (20.25); sati, the noun sati 1 "mindfulness" (50) and sati 3
// "memory" (40) or the participle sati 2 "when there is" (47.96), one headword in two classes. With
// ReadingShares::Present the shares are in FormShare, the entries' own (twice these) in EntryShare.
void createDoubtFixture(const FixtureFolder& folder, ReadingShares shares);

} // namespace kelvara::test
