#include "pali/PaliOrder.h"

#include <array>

namespace kelvara {

namespace {

constexpr int kAlphabetSize = 41;

// Ranks of the CSX+ letters in alphabetical order: for each character below 256, its rank as a
// letter on its own and its rank when followed by "h" (an aspirate), or -1 where there is none.
struct RankTable {
    std::array<short, 256> single{};
    std::array<short, 256> aspirated{};

    constexpr RankTable() {
        // The alphabet as CSX+ letters; an entry ending in 'h' after a consonant is an aspirate.
        constexpr const char16_t* letters[kAlphabetSize] = {
            u"a",      u"\u00E0",  u"i",      u"\u00E3",  u"u",      u"\u00E5", u"e",  u"o",  u"k",
            u"kh",     u"g",       u"gh",     u"\u00EF",  u"c",      u"ch",     u"j",  u"jh", u"\u00A4",
            u"\u00F1", u"\u00F1h", u"\u00F3", u"\u00F3h", u"\u00F5", u"t",      u"th", u"d",  u"dh",
            u"n",      u"p",       u"ph",     u"b",       u"bh",     u"m",      u"y",  u"r",  u"l",
            u"v",      u"s",       u"h",      u"\u00EB",  u"\u00FC",
        };
        single.fill(-1);
        aspirated.fill(-1);
        for (int rank = 0; rank < kAlphabetSize; ++rank) {
            const char16_t* letter = letters[rank];
            if (letter[1] == u'\0') {
                single[letter[0]] = static_cast<short>(rank);
            } else {
                aspirated[letter[0]] = static_cast<short>(rank);
            }
        }
    }
};

constexpr RankTable kRanks;

// The rank of the letter that starts at `pos`, and how many characters it takes. Characters
// outside the alphabet rank after it, by code.
inline std::pair<int, int> letterAt(QStringView word, qsizetype pos) {
    const char16_t c = word[pos].unicode();
    if (c < 256) {
        if (kRanks.aspirated[c] >= 0 && pos + 1 < word.size() && word[pos + 1] == u'h') {
            return {kRanks.aspirated[c], 2};
        }
        if (kRanks.single[c] >= 0) {
            return {kRanks.single[c], 1};
        }
    }
    return {kAlphabetSize + c, 1};
}

} // namespace

int comparePali(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        // Equal characters that cannot start an aspirate are the same letter: skip them cheaply.
        if (a[i] == b[j] && a[i].unicode() < 256 && kRanks.aspirated[a[i].unicode()] < 0) {
            ++i;
            ++j;
            continue;
        }
        const auto [rankA, lengthA] = letterAt(a, i);
        const auto [rankB, lengthB] = letterAt(b, j);
        if (rankA != rankB) {
            return rankA < rankB ? -1 : 1;
        }
        i += lengthA;
        j += lengthB;
    }
    if (i < a.size()) {
        return 1;
    }
    if (j < b.size()) {
        return -1;
    }
    return 0;
}

} // namespace kelvara
