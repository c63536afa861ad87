#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace kelvara {

// The texts of the last searches, the newest first, kept in the user's settings between runs; the
// search box offers them as completions. A text searched again moves to the front instead of
// standing twice.
class SearchHistory {
public:
    static constexpr qsizetype kKept = 50;

    // The history kept in `settings`, which must outlive it.
    explicit SearchHistory(QSettings& settings);

    const QStringList& texts() const { return m_texts; }
    // Puts `text` (as the box shows it) first and writes the history back.
    void add(const QString& text);

private:
    QSettings& m_settings;
    QStringList m_texts;
};

} // namespace kelvara
