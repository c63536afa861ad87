#pragma once

#include <QChar>
#include <QLatin1StringView>
#include <array>

namespace kelvara {

// One of the ten Pali letters with a diacritic. In stored text the letter is a single Latin-1
// character (the CSX+ layout); on screen it is drawn as its Unicode letter; the user types it as
// a two-character code (Velthuis).
struct PaliLetter {
    QChar csx;        // the stored character, U+00A0..U+00FF
    QChar unicode;    // the letter as shown on screen
    const char* code; // the two characters that compose it in the search box
    QChar plain;      // the letter without its diacritic
};

// The letters in the order in which the conversions and the composition take them.
inline constexpr std::array<PaliLetter, 10> kPaliLetters{{
    {QChar(0xE0), QChar(0x0101), "aa", QChar(u'a')},  // ā
    {QChar(0xE3), QChar(0x012B), "ii", QChar(u'i')},  // ī
    {QChar(0xE5), QChar(0x016B), "uu", QChar(u'u')},  // ū
    {QChar(0xFC), QChar(0x1E43), ".m", QChar(u'm')},  // ṃ
    {QChar(0xEF), QChar(0x1E45), "\"n", QChar(u'n')}, // ṅ
    {QChar(0xA4), QChar(0x00F1), "~n", QChar(u'n')},  // ñ
    {QChar(0xF1), QChar(0x1E6D), ".t", QChar(u't')},  // ṭ
    {QChar(0xF3), QChar(0x1E0D), ".d", QChar(u'd')},  // ḍ
    {QChar(0xF5), QChar(0x1E47), ".n", QChar(u'n')},  // ṇ
    {QChar(0xEB), QChar(0x1E37), ".l", QChar(u'l')},  // ḷ
}};

// ṁ (m with dot above) is another common spelling of the niggahita; input reads it as ṃ.
inline constexpr QChar kNiggahitaDotAbove{0x1E41};

// The letter stored as `c`, or nullptr when `c` is not one of the ten.
const PaliLetter* letterForCsx(QChar c);

} // namespace kelvara
