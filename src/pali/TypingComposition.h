#pragma once

#include <QString>

namespace kelvara {

// What the search box does with one typed character, decided before the box inserts it.
struct KeyComposition {
    // The character the box inserts: the typed one (ASCII lower-cased) or a composed Pali letter.
    QChar insert;
    // True when a code was completed: the box first drops the last character of its whole text
    // and moves the caret to the end, then inserts `insert` there.
    bool dropsLast = false;
};

// Decides what typing `typed` into a box holding `boxText` does. The code is formed by the last
// character of the whole text and the typed one, wherever the caret stands.
KeyComposition composeKey(const QString& boxText, QChar typed);

// A single-line text box reduced to its text, caret and selection, as the composition sees it.
struct TextBoxState {
    QString text;
    int caret = 0;
    int selectionStart = -1; // -1: no selection
    int selectionLength = 0;
};

// Applies one typed character to the box: composition first, then the box's own handling of it
// (insertion replacing the selection; Backspace deletes; other control characters insert nothing).
TextBoxState typeKey(TextBoxState box, QChar typed);

// The text of an empty box after `keys` are typed one by one with the caret at the end.
QString composeKeys(const QString& keys);

} // namespace kelvara
