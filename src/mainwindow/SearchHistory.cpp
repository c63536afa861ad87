/*
 * Keeps the last searches newest first, read from the settings once on construction and written
 * back whole after each non-empty add, never more than kKept.
 */
#include "mainwindow/SearchHistory.h"

namespace kelvara {

namespace {

const QString kHistoryKey = QStringLiteral("search/history");

} // namespace

SearchHistory::SearchHistory(QSettings& settings)
    : m_settings(settings), m_texts(settings.value(kHistoryKey).toStringList()) {
    m_texts.removeAll(QString());
    m_texts.removeDuplicates();
    if (m_texts.size() > kKept) {
        m_texts.resize(kKept);
    }
}

void SearchHistory::add(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // Removing the old copy before prepending moves a repeated text to the front.
    m_texts.removeAll(text);
    m_texts.prepend(text);
    if (m_texts.size() > kKept) {
        m_texts.resize(kKept);
    }
    m_settings.setValue(kHistoryKey, m_texts);
}

} // namespace kelvara
