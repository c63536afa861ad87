#include "pali/TypingComposition.h"

#include "pali/PaliLetters.h"

namespace kelvara {

KeyComposition composeKey(const QString& boxText, QChar typed) {
    // ASCII letters arrive in lower case; codes of 128 and above are taken as they are.
    if (typed.unicode() < 128) {
        typed = QChar(QChar::toLower(typed.unicode()));
    }
    const QString joined = boxText + typed;
    const QString window = joined.size() < 2 ? QStringLiteral(" ") + joined : joined.right(2);
    for (const PaliLetter& letter : kPaliLetters) {
        if (window == QLatin1StringView(letter.code)) {
            return {letter.csx, true};
        }
    }
    return {typed, false};
}

TextBoxState typeKey(TextBoxState box, QChar typed) {
    const KeyComposition composed = composeKey(box.text, typed);
    if (composed.dropsLast) {
        box.text.chop(1);
        box.caret = static_cast<int>(box.text.size());
        box.selectionStart = -1;
        box.selectionLength = 0;
    }
    const bool hadSelection = box.selectionStart >= 0 && box.selectionLength > 0;
    if (hadSelection) {
        box.text.remove(box.selectionStart, box.selectionLength);
        box.caret = box.selectionStart;
    }
    box.selectionStart = -1;
    box.selectionLength = 0;
    if (composed.insert == QChar(u'\b')) {
        // Backspace never composes; the box deletes the selection or the character before the caret.
        if (!hadSelection && box.caret > 0) {
            box.text.remove(--box.caret, 1);
        }
        return box;
    }
    if (composed.insert.unicode() < 32 || composed.insert.unicode() == 127) {
        return box; // other control characters insert nothing in a single-line box
    }
    box.text.insert(box.caret, composed.insert);
    box.caret += 1;
    return box;
}

QString composeKeys(const QString& keys) {
    TextBoxState box;
    for (QChar key : keys) {
        box = typeKey(box, key);
    }
    return box.text;
}

} // namespace kelvara
