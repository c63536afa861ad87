/*
 * Polls every 5 ms for a newly opened modal widget and acts on it once.
 */
#include "support/ModalDialog.h"

#include <QApplication>
#include <QDateTime>

namespace kelvara::test {

ModalAction::ModalAction(std::function<bool(QWidget&)> action)
    : m_action(std::move(action)), m_before(QApplication::activeModalWidget()),
      m_timer(std::make_unique<QTimer>()) {
    m_deadline = QDateTime::currentMSecsSinceEpoch() + kGiveUpAfterMs;
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { onModal(); });
    m_timer->start(5);
}

void ModalAction::onModal() {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    // The modal widget open at construction is skipped; past the deadline the timer stops with
    // nothing run.
    if (modal.isNull() || modal == m_before) {
        if (QDateTime::currentMSecsSinceEpoch() > m_deadline) {
            m_timer->stop();
        }
        return;
    }
    m_timer->stop();
    m_ran = m_action(*modal);
    // modal turns null if the action deleted the dialog, so close is then skipped.
    if (modal && modal->isVisible()) {
        modal->close();
    }
}

} // namespace kelvara::test
