#include "app/InstanceChannel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

namespace kelvara {

namespace {

// A request is one short line; a peer that sends more is not a Kelvara.
constexpr qint64 kLongestMessage = qint64{64} * 1024;
const QByteArray kTaken = QByteArrayLiteral("ok\n");

} // namespace

QString InstanceChannel::defaultName() {
    QString overridden = qEnvironmentVariable("KELVARA_INSTANCE");
    if (!overridden.isEmpty()) {
        return overridden;
    }
    // The runtime folder is the user's own (mode 0700), so no other user can put a socket there.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(QStringLiteral("kelvara.socket"));
}

InstanceChannel::InstanceChannel(QString name, QObject* parent) : QObject(parent), m_name(std::move(name)) {}

bool InstanceChannel::handOver(const LaunchRequest& request, int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(request.toMessage());
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            return false;
        }
    }
    return socket.readLine() == kTaken;
}

bool InstanceChannel::listen() {
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // No program answered on it (handOver came first), so the socket is a stale one.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name)) {
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::onNewConnection);
    return true;
}

void InstanceChannel::onNewConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLongestMessage) {
                    socket->abort();
                }
                return;
            }
            const std::optional<LaunchRequest> request =
                LaunchRequest::fromMessage(socket->readLine(kLongestMessage));
            if (!request) {
                socket->abort();
                return;
            }
            socket->write(kTaken);
            socket->flush();
            socket->disconnectFromServer();
            Q_EMIT requestReceived(*request);
        });
    }
}

} // namespace kelvara
