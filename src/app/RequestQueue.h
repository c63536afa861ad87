#pragma once

#include "app/LaunchRequest.h"
#include "core/Message.h"

#include <QObject>
#include <QPointer>
#include <QQueue>

class QMessageBox;

namespace kelvara {

class MainWindow;

// The requests of the command line and of later starts, carried out in the main window one at a
// time, in the order they came; those that come before the window is made wait for it. Before each
// one the Read window keeps its text. A refusal met while carrying one out is told in one notice
// that holds nothing up (a later one replaces its text and the notice counts them), never in a
// modal box of its own, so a flood of requests cannot pile up message boxes.
class RequestQueue : public QObject {
    Q_OBJECT
public:
    explicit RequestQueue(QObject* parent = nullptr);

    void add(const LaunchRequest& request);
    // The window the requests are carried out in; those already waiting are carried out now.
    void setWindow(MainWindow* window);
    // Tells `message` in the notice, over the window.
    void tell(const Message& message);

private:
    void carryOutNext();
    void scheduleNext();

    QQueue<LaunchRequest> m_waiting;
    QPointer<MainWindow> m_window;
    QPointer<QMessageBox> m_notice;
    int m_told = 0;
    bool m_carryingOut = false;
    bool m_scheduled = false;
};

} // namespace kelvara
