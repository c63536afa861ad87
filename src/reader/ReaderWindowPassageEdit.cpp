#include "reader/ReaderWindowPassageEdit.h"

#include "pali/PaliText.h"
#include "pali/TypingComposition.h"
#include "widgets/ScreenFonts.h"

#include <QKeyEvent>
#include <array>

namespace kelvara {

namespace {

// The marks' colours, dark enough to read on white.
const QColor kFoundColour(0x00, 0x64, 0x00);
const QColor kSplitColour(0x00, 0x40, 0xc0);
const QColor kUnknownColour(0xc0, 0x00, 0x00);
// The pale tint behind a word in doubt: light enough to leave the mark's colour as it is.
const QColor kDoubtTint(0xff, 0xee, 0xc2);

} // namespace

PassageEdit::PassageEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setFont(paliFont(kPaliSearchPointSize));
    setTabChangesFocus(true);
}

QTextCharFormat PassageEdit::markFormat(WordKind kind, bool doubtful) {
    QTextCharFormat format;
    if (doubtful) {
        format.setBackground(kDoubtTint);
    }
    switch (kind) {
    case WordKind::Form:
        format.setForeground(kFoundColour);
        format.setUnderlineStyle(QTextCharFormat::DotLine);
        format.setUnderlineColor(kFoundColour);
        break;
    case WordKind::Split:
        format.setForeground(kSplitColour);
        format.setUnderlineStyle(QTextCharFormat::DashUnderline);
        format.setUnderlineColor(kSplitColour);
        break;
    case WordKind::Unknown:
        format.setForeground(kUnknownColour);
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        format.setUnderlineColor(kUnknownColour);
        format.setFontWeight(QFont::Bold);
        break;
    }
    return format;
}

void PassageEdit::showMarks(const PassageReading& reading) {
    // By kind, then plain or in doubt.
    std::array<std::array<QTextCharFormat, 2>, 3> formats;
    for (const WordKind kind : {WordKind::Form, WordKind::Split, WordKind::Unknown}) {
        formats[static_cast<size_t>(kind)] = {markFormat(kind), markFormat(kind, true)};
    }
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(reading.words.size());
    for (const PassageWord& word : reading.words) {
        QTextCursor cursor(document());
        cursor.setPosition(static_cast<int>(word.start));
        cursor.setPosition(static_cast<int>(word.start + word.length), QTextCursor::KeepAnchor);
        const FormReading& form = reading.readingOf(word);
        marks.append({cursor, formats[static_cast<size_t>(form.analysis.kind)][form.doubtful() ? 1 : 0]});
    }
    setExtraSelections(marks);
}

void PassageEdit::clearMarks() {
    setExtraSelections({});
}

void PassageEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    QTextCursor cursor = textCursor();
    // A code is two characters of one line typed in turn; a selection is replaced, not composed.
    if (commandKey || typed.size() != 1 || !typed.at(0).isPrint() || cursor.hasSelection() ||
        cursor.atBlockStart() || overwriteMode()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QChar before = document()->characterAt(cursor.position() - 1);
    const KeyComposition composed = composeKey(QString(fromDisplay(before)), fromDisplay(typed.at(0)));
    if (!composed.dropsLast) {
        // The typed character as it is: a passage keeps its capitals.
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    cursor.beginEditBlock();
    cursor.deletePreviousChar();
    cursor.insertText(toDisplay(QString(composed.insert)));
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
}

} // namespace kelvara
