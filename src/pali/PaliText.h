#pragma once

#include <QString>

namespace kelvara {

// Each of the ten Pali letters replaced by its plain letter (ā → a, ṇ → n); everything else,
// capitals included, is kept.
QString stripAccents(const QString& text);

// Each of the ten Pali letters replaced by its two-character typing code (ā → aa, ṅ → "n).
QString accentsToCodes(const QString& text);

// Stored (CSX+) text as it is shown: the ten letters become their Unicode Pali letters.
QString toDisplay(const QString& csx);

// Text as a user sees or types it back to stored form: normalised to NFC (a letter and its
// combining mark become one letter), then the ten Unicode Pali letters (and ṁ, read as ṃ) become
// their CSX+ letters. Other characters are kept.
QString fromDisplay(const QString& shown);

// A word as a reader pastes it (from a PDF, a web page, a text) in stored form: composed (NFC),
// lower case, ṁ read as ṃ, and the spaces, punctuation and digits around it dropped ("Tathāgatassa,"
// → tathāgatassa). Marks inside the word, such as the apostrophe of a joint, are kept.
QString formFromPasted(const QString& shown);

// One shown character mapped back to its stored character (see fromDisplay).
QChar fromDisplay(QChar shown);

} // namespace kelvara
