/*
 * Looks up a letter by its CSX+ character, scanning the ten in order.
 */
#include "pali/PaliLetters.h"

namespace kelvara {

const PaliLetter* letterForCsx(QChar c) {
    for (const PaliLetter& letter : kPaliLetters) {
        if (letter.csx == c) {
            return &letter;
        }
    }
    return nullptr;
}

} // namespace kelvara
