#pragma once

#include "reader/SelectedWord.h"

#include <QObject>

namespace kelvara {

// Watches what the user selects in any program while it is switched on: the X11 primary selection,
// or the clipboard where the platform has no selection. A selection that holds one Pali word, not
// the word of the selection before, is announced once. Kelvara's own selections are left alone.
class SelectionWatcher : public QObject {
    Q_OBJECT
public:
    explicit SelectionWatcher(QObject* parent = nullptr);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The text the platform's selection (or clipboard) holds now.
    static QString currentSelection();

Q_SIGNALS:
    void wordSelected(const QString& word);

private:
    void onSelectionChanged();

    bool m_enabled = false;
    SelectionFilter m_filter;
};

} // namespace kelvara
