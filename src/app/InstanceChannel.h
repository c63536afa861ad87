#pragma once

#include "app/LaunchRequest.h"

#include <QObject>
#include <QString>

class QLocalServer;

namespace kelvara {

// One windowed program per user: the first one listens on a local socket that only its user may
// open; a program started later hands its request (a word, a file to read) to it and ends.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // The user's socket: KELVARA_INSTANCE when set (the tests give each run its own), else
    // "kelvara.socket" in the user's private runtime folder.
    static QString defaultName();

    explicit InstanceChannel(QString name, QObject* parent = nullptr);

    // Hands `request` to the program listening on the channel, and returns whether it took it
    // within `timeoutMs`; false when no program listens.
    bool handOver(const LaunchRequest& request, int timeoutMs = 3000) const;
    // Listens for requests; a socket left behind by a program that ended without closing it is
    // replaced. Returns false when the channel cannot be opened (the program then runs alone).
    bool listen();

Q_SIGNALS:
    void requestReceived(const kelvara::LaunchRequest& request);

private:
    void onNewConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace kelvara
