#pragma once

#include "reader/ReadSession.h"
#include "reader/SelectedWord.h"
#include "storage/DataFiles.h"

#include <QFrame>
#include <QPoint>

namespace kelvara {

class SavedWordList;
class WordPanel;

// The small window a word looked up from another program (a selection, `kelvara WORD`) opens near
// the mouse: the Read window's panel for that one word, with Inflect, Save Word and Check Usage
// through to the full screens. Escape, or a click in another window, closes it.
class WordPopup : public QFrame {
    Q_OBJECT
public:
    // Save Word and the inflection screens add to `savedWords`, which must outlive the popup.
    WordPopup(const DataFiles& files, SavedWordList& savedWords, QWidget* parent);

    // Reads `word` (Unicode) and shows its analysis, the popup's top left corner near `near` and
    // the whole popup on the screen there.
    void showWord(const QString& word, QPoint near);
    // Reads the dictionary's words ahead of the first look-up, on a thread of its own.
    void preload() { m_lookup.preload(); }
    // The word shown, as given.
    QString shownWord() const { return m_word; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Closes the popup unless one of its own screens (Inflect, Check Usage, a message) is active.
    void closeIfLeft();

    WordLookup m_lookup;
    ReadSession m_session;
    WordPanel* m_panel = nullptr;
    QString m_word;
};

} // namespace kelvara
