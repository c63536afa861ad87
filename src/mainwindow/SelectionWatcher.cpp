#include "mainwindow/SelectionWatcher.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kelvara {

namespace {

QClipboard::Mode watchedMode() {
    return QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
}

} // namespace

SelectionWatcher::SelectionWatcher(QObject* parent) : QObject(parent) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        connect(clipboard, &QClipboard::selectionChanged, this, &SelectionWatcher::onSelectionChanged);
    } else {
        connect(clipboard, &QClipboard::dataChanged, this, &SelectionWatcher::onSelectionChanged);
    }
}

void SelectionWatcher::setEnabled(bool enabled) {
    m_enabled = enabled;
    // A word selected while the watch was off is not looked up when it comes on, and may be
    // selected again to look it up.
    m_filter = SelectionFilter();
}

QString SelectionWatcher::currentSelection() {
    return QGuiApplication::clipboard()->text(watchedMode());
}

void SelectionWatcher::onSelectionChanged() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool own =
        watchedMode() == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (!m_enabled || own) {
        return;
    }
    const QString word = m_filter.accept(currentSelection());
    if (!word.isEmpty()) {
        Q_EMIT wordSelected(word);
    }
}

} // namespace kelvara
