#pragma once

#include "core/Message.h"

#include <QString>

namespace kelvara {

// No Pali word, compounds included, comes near this many letters. A longer word to look up or
// count is refused before any statement runs: the database would refuse its pattern, or scan for
// seconds, and blame the file.
inline constexpr qsizetype kMaxWordLength = 200;

namespace texts {
inline const QString kWordTooLongText =
    QStringLiteral("That is longer than any Pali word. Type a word of at most %1 letters.")
        .arg(kMaxWordLength);
inline const QString kWordTooLongTitle = QStringLiteral("Word too long");
} // namespace texts

// English for the search by meaning may be longer than a Pali word (a phrase, a pasted sentence),
// but an entry's meaning must hold every word of it, so a longer text finds nothing.
inline constexpr qsizetype kMaxMeaningSearchLength = 1000;

namespace texts {
inline const QString kMeaningTooLongText =
    QStringLiteral("That is too long for a search by meaning. Type at most %1 letters of English.")
        .arg(kMaxMeaningSearchLength);
inline const QString kMeaningTooLongTitle = QStringLiteral("Text too long");
} // namespace texts

// The refusal `text` then `title` of a text longer than `limit`; nothing for any other text.
inline Messages lengthRefusal(const QString& text, qsizetype limit, const QString& refusal,
                              const QString& title) {
    if (text.size() <= limit) {
        return {};
    }
    return {Message::refusal(refusal, title)};
}

// The refusal of a word longer than kMaxWordLength; nothing for any other word.
inline Messages wordLengthRefusal(const QString& word) {
    return lengthRefusal(word, kMaxWordLength, texts::kWordTooLongText, texts::kWordTooLongTitle);
}

// The refusal of English for the search by meaning longer than kMaxMeaningSearchLength.
inline Messages meaningLengthRefusal(const QString& text) {
    return lengthRefusal(text, kMaxMeaningSearchLength, texts::kMeaningTooLongText,
                         texts::kMeaningTooLongTitle);
}

} // namespace kelvara
