#pragma once

#include "reader/PassageReading.h"

#include <QPlainTextEdit>
#include <QTextCharFormat>

namespace kelvara {

// The Read window's text area. It holds the passage in Unicode as written (capitals kept); a
// typing code is composed as in the search box ("aa" becomes ā as the second a is typed), with the
// character before the caret as the code's first half. The words of an analysed text are marked by
// kind as extra selections, which leave the text and its undo history alone.
class PassageEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PassageEdit(QWidget* parent = nullptr);

    // The mark of a word of each kind: a colour and a second cue (an underline style, and bold for
    // an unknown word), so that the kinds are told apart without seeing colours. A word whose
    // first entry has a second reading nearly as likely is tinted besides.
    static QTextCharFormat markFormat(WordKind kind, bool doubtful = false);

    // Marks every word of `reading`, which must be a reading of the text as it stands; the words in
    // doubt once the reading has their entries.
    void showMarks(const PassageReading& reading);
    void clearMarks();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kelvara
