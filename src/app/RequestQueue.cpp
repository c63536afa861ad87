/*
 * Carries out queued launch requests in the main window one at a time and shows refusals in a
 * single non-modal notice. add and setWindow both call scheduleNext, which posts carryOutNext on a
 * zero timer only when nothing is posted or running, a window exists and a request waits.
 * carryOutNext takes one request, sends the messages raised meanwhile to the notice through
 * NoticeSink, and on leaving restores the previous sink and schedules the next.
 */
#include "app/RequestQueue.h"

#include "mainwindow/MainWindow.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

namespace kelvara {

namespace {

// Sends the messages of a request to the queue's notice.
class NoticeSink : public MessageSink {
public:
    explicit NoticeSink(RequestQueue& queue) : m_queue(queue) {}
    void show(const Message& message) override { m_queue.tell(message); }

private:
    RequestQueue& m_queue;
};

// Does what the command line asked of the running window.
void carryOut(MainWindow& window, const LaunchRequest& request) {
    // Start brings the window back from minimised or maximised, raises it and gives it focus.
    switch (request.kind) {
    case LaunchRequest::Kind::Word:
        window.lookUpWord(request.value);
        break;
    case LaunchRequest::Kind::ReadFile:
        window.readTextFile(request.value);
        break;
    case LaunchRequest::Kind::Selection:
        window.lookUpSelection();
        break;
    case LaunchRequest::Kind::Start:
        window.showNormal();
        window.raise();
        window.activateWindow();
        break;
    }
}

} // namespace

RequestQueue::RequestQueue(QObject* parent) : QObject(parent) {}

void RequestQueue::add(const LaunchRequest& request) {
    m_waiting.enqueue(request);
    scheduleNext();
}

void RequestQueue::setWindow(MainWindow* window) {
    m_window = window;
    scheduleNext();
}

void RequestQueue::scheduleNext() {
    // From the event loop, so that the window is drawn and the channel served between requests.
    if (!m_scheduled && !m_carryingOut && !m_window.isNull() && !m_waiting.isEmpty()) {
        m_scheduled = true;
        QTimer::singleShot(0, this, &RequestQueue::carryOutNext);
    }
}

void RequestQueue::carryOutNext() {
    m_scheduled = false;
    // Things may have changed since the timer was posted: the window may have been destroyed,
    // which nulls the QPointer.
    if (m_carryingOut || m_window.isNull() || m_waiting.isEmpty()) {
        return;
    }
    m_carryingOut = true;
    const LaunchRequest request = m_waiting.dequeue();
    NoticeSink sink(*this);
    MessageSink* const previous = installMessageSink(&sink);
    // The guard runs however the body is left, an exception included, so the previous sink is
    // always put back and the queue moves on.
    const auto restore = qScopeGuard([this, previous] {
        installMessageSink(previous);
        m_carryingOut = false;
        scheduleNext();
    });
    MainWindow& window = *m_window;
    runGuarded([&] {
        window.keepReaderText();
        carryOut(window, request);
    });
}

void RequestQueue::tell(const Message& message) {
    // m_told counts messages since the notice opened; once the notice is closed it deletes itself,
    // the QPointer nulls, and the count restarts at 1. Example: three refusals with the notice
    // open show the third text with "(The last of 3 notices since this one opened.)".
    ++m_told;
    if (m_notice.isNull()) {
        m_told = 1;
        m_notice = makeMessageBox(message, m_window).release();
        m_notice->setObjectName(QStringLiteral("frmNotice"));
        m_notice->setAttribute(Qt::WA_DeleteOnClose);
        m_notice->setWindowModality(Qt::NonModal);
    }
    m_notice->setWindowTitle(message.shownTitle());
    m_notice->setText(m_told == 1 ? message.text
                                  : QStringLiteral("%1\n\n(The last of %2 notices since this one opened.)")
                                        .arg(message.text)
                                        .arg(m_told));
    m_notice->show();
}

} // namespace kelvara
