#include "reader/WordPopup.h"

#include "reader/ReaderWindowWordPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace kelvara {

namespace {

constexpr QSize kPopupSize(780, 360);
// The popup opens this far right of and below the mouse, so the pointer stays on the selected word.
constexpr QPoint kOffsetFromMouse(12, 16);

// True when `window` is `ancestor` or one of its windows' windows (a screen opened from it).
bool isWithin(const QWidget* window, const QWidget* ancestor) {
    for (const QWidget* widget = window; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

WordPopup::WordPopup(const DataFiles& files, SavedWordList& savedWords, QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_lookup(files),
      m_session(files) {
    setObjectName(QStringLiteral("frmLookUp"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    m_panel = new WordPanel(m_session, savedWords, this);
    layout->addWidget(m_panel);
    resize(kPopupSize);
}

void WordPopup::showWord(const QString& word, QPoint near) {
    m_word = word;
    {
        // The first word reads the dictionary's words (a second or so on the full data).
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        m_session.setReading(m_lookup.read(word));
    }
    m_session.showWordAt(0);
    m_panel->refresh();

    QRect frame(near + kOffsetFromMouse, size());
    const QScreen* screen = QGuiApplication::screenAt(near);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        // Beyond the right or bottom edge the popup opens on the other side of the mouse.
        if (frame.right() > area.right()) {
            frame.moveRight(near.x() - kOffsetFromMouse.x());
        }
        if (frame.bottom() > area.bottom()) {
            frame.moveBottom(near.y() - kOffsetFromMouse.y());
        }
        frame.moveLeft(
            std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
        frame.moveTop(
            std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
    }
    move(frame.topLeft());
    show();
    raise();
    activateWindow();
}

void WordPopup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool WordPopup::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        // The window that became active is known only once the activation is done.
        QTimer::singleShot(0, this, &WordPopup::closeIfLeft);
    }
    return QFrame::event(event);
}

void WordPopup::closeIfLeft() {
    const QWidget* active = QApplication::activeWindow();
    if (isVisible() && !isWithin(active, this) && QApplication::activeModalWidget() == nullptr) {
        hide();
    }
}

} // namespace kelvara
