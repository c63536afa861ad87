// The voice the DPD import reads from an entry's meaning.
#include "dpd/Voice.h"

#include <gtest/gtest.h>

using namespace kelvara;

namespace {

// Only the meaning is set, so the voice functions are tested on the meaning text alone and every
// other field keeps its default.
dpd::Entry withMeaning(const char* meaning) {
    dpd::Entry entry;
    entry.meaning = QString::fromUtf8(meaning);
    return entry;
}

// Meanings of motion, arising and birth are expected as 0 even when a leading parenthesis comes
// first, as in "(of scriptures) come down (in)". Each failure prints its meaning.
TEST(DpdVoice, PastParticiplesOfMotionAndBecomingAreActive) {
    const struct {
        const char* meaning;
        int voice; // 0 active, 1 passive
    } cases[] = {
        {"gone (to); went (for)", 0},    {"come (from); arrived (from)", 0},
        {"arisen; appeared", 0},         {"born (in)", 0},
        {"done; did; completed", 1},     {"said; told; spoken", 1},
        {"made (of); built (of)", 1},    {"eaten", 1},
        {"related to; referring to", 1}, {"(of scriptures) come down (in)", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dpd::pastParticipleVoice(withMeaning(c.meaning)), c.voice) << c.meaning;
    }
}

// A leading "is" or "are" alone does not make a meaning passive: "is reborn", "there is not" and
// "is not able" are expected as 0. Meanings of causing or having something done are expected as 3.
TEST(DpdVoice, FiniteFormsArePassiveOrCausativeByTheirMeaning) {
    const struct {
        const char* meaning;
        int voice; // 0 active, 1 passive, 3 causative
    } cases[] = {
        {"is said to be; is called", 1},
        {"is done (by); is practised (by)", 1},
        {"are seen", 1},
        {"is reborn (in)", 0},
        {"there is not; is not", 0},
        {"is not able", 0},
        {"causes to make; has made", 3},
        {"caused to do; caused to make", 3},
        {"had (something) built (for)", 3},
        {"has faith", 0},
        {"goes; walks", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dpd::finiteVoice(withMeaning(c.meaning)), c.voice) << c.meaning;
    }
}

} // namespace
