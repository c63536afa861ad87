/*
 * Keeps the line edit's shown Unicode text matched to its CSX+ form. Every user edit is turned
 * into CSX+ and back, and the shown text is replaced when the result differs. While composing, a
 * single printable key with no command modifier is passed to composeKey along with the stored
 * text; composeKey may drop the last stored letter before its result is inserted.
 */
#include "widgets/PaliLineEdit.h"

#include "pali/PaliText.h"
#include "pali/TypingComposition.h"

#include <QKeyEvent>

namespace kelvara {

PaliLineEdit::PaliLineEdit(QWidget* parent) : QLineEdit(parent) {
    // textEdited fires only for user edits, not for setText, so the setText inside
    // normaliseShownText does not call it again.
    connect(this, &QLineEdit::textEdited, this, &PaliLineEdit::normaliseShownText);
}

QString PaliLineEdit::csxText() const {
    return fromDisplay(text());
}

void PaliLineEdit::setCsxText(const QString& csx) {
    setText(toDisplay(csx));
}

void PaliLineEdit::normaliseShownText() {
    const QString shown = toDisplay(csxText());
    if (shown != text()) {
        // The caret stays after the same letters, which may now be fewer characters.
        const int caret = static_cast<int>(toDisplay(fromDisplay(text().left(cursorPosition()))).size());
        setText(shown);
        setCursorPosition(caret);
    }
}

void PaliLineEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!m_composing || commandKey || typed.size() != 1 || !typed.at(0).isPrint()) {
        // Backspace, Delete, arrows, Enter, shortcuts: the box's own handling, never composed.
        QLineEdit::keyPressEvent(event);
        return;
    }
    const KeyComposition composed = composeKey(csxText(), fromDisplay(typed.at(0)));
    // The caret goes to the end whatever its place was, so the composed letter takes the dropped
    // letter's place at the end of the text.
    if (composed.dropsLast) {
        QString csx = csxText();
        csx.chop(1);
        setCsxText(csx);
        end(false);
    }
    insert(toDisplay(QString(composed.insert)));
    event->accept();
}

} // namespace kelvara
