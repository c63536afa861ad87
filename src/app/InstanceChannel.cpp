#include "app/InstanceChannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvara {

namespace {

// A request is one short line; a peer that sends more is not a Kelvara.
constexpr qint64 kLongestMessage = qint64{64} * 1024;
const QByteArray kTaken = QByteArrayLiteral("ok\n");
const QString kSocketFile = QStringLiteral("kelvara.socket");
// After an accept failed for want of a descriptor, accepting starts again this much later.
constexpr std::chrono::milliseconds kAcceptRetry{500};

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Why `path` cannot hold the user's socket, or nothing: it must be a folder, not a link, the
// user's own, and closed to everyone else (mode 0700).
QString privateFolderProblem(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return QStringLiteral("The folder %1 cannot be used: %2.").arg(shown(path), systemReason(errno));
    }
    if (S_ISLNK(status.st_mode)) {
        return QStringLiteral("%1 is a link, not a folder of this user's own.").arg(shown(path));
    }
    if (!S_ISDIR(status.st_mode)) {
        return QStringLiteral("%1 is not a folder.").arg(shown(path));
    }
    if (status.st_uid != ::geteuid()) {
        return QStringLiteral("The folder %1 belongs to another user.").arg(shown(path));
    }
    if ((status.st_mode & 0777) != 0700) {
        return QStringLiteral(
                   "The folder %1 is open to other users, or closed to this one (mode %2, not 700).")
            .arg(shown(path))
            .arg(status.st_mode & 0777, 3, 8, QLatin1Char('0'));
    }
    return {};
}

// The user and process at the other end of a connected local socket.
struct Peer {
    uid_t user = 0;
    pid_t process = 0;
};

std::optional<Peer> peerOf(qintptr descriptor) {
    struct ucred credentials {};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        return std::nullopt;
    }
    return Peer{credentials.uid, credentials.pid};
}

bool isOwnUser(const std::optional<Peer>& peer) {
    return peer && peer->user == ::geteuid();
}

std::optional<sockaddr_un> socketAddress(const QByteArray& path) {
    sockaddr_un address{};
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

// What is at the socket's path when it cannot be bound.
enum class Occupant { Nothing, LiveSocket, DeadSocket, Other };

struct Occupied {
    Occupant occupant = Occupant::Nothing;
    QString problem; // for Other
};

// A file or folder of another kind is never removed: it is not this program's, whatever it holds.
QString notASocket(const QString& path, const struct stat& status) {
    return S_ISDIR(status.st_mode) ? QStringLiteral("%1 is a folder, not Kelvara's socket.").arg(shown(path))
                                   : QStringLiteral("%1 is a file, not Kelvara's socket.").arg(shown(path));
}

Occupied occupantOf(const QString& path, const sockaddr_un& address) {
    struct stat status {};
    if (::lstat(address.sun_path, &status) != 0) {
        return errno == ENOENT
                   ? Occupied{}
                   : Occupied{Occupant::Other,
                              QStringLiteral("%1 cannot be used: %2.").arg(shown(path), systemReason(errno))};
    }
    if (!S_ISSOCK(status.st_mode)) {
        return {Occupant::Other, notASocket(path, status)};
    }
    // Only a refused connection shows that no program listens: a busy one still accepts, or its
    // queue of connections is full (EAGAIN).
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return {Occupant::Other, QStringLiteral("No socket can be made: %1.").arg(systemReason(errno))};
    }
    const int result = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    const int error = errno;
    ::close(probe);
    if (result == 0 || error == EAGAIN || error == EINPROGRESS) {
        return {Occupant::LiveSocket, {}};
    }
    if (error == ECONNREFUSED) {
        return {Occupant::DeadSocket, {}};
    }
    if (error == ENOENT) {
        return {};
    }
    return {Occupant::Other, QStringLiteral("%1 cannot be used: %2.").arg(shown(path), systemReason(error))};
}

} // namespace

ChannelPlace InstanceChannel::defaultPlace() {
    QString overridden = qEnvironmentVariable("KELVARA_INSTANCE");
    if (!overridden.isEmpty()) {
        return {overridden, {}};
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && privateFolderProblem(runtime).isEmpty()) {
        return {QDir(runtime).filePath(kSocketFile), {}};
    }
    // No private runtime folder: one of the program's own, never a shared folder such as /tmp.
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("kelvara-%1").arg(::geteuid()));
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST) {
        return {{}, QStringLiteral("The folder %1 cannot be made: %2.").arg(shown(own), systemReason(errno))};
    }
    if (QString problem = privateFolderProblem(own); !problem.isEmpty()) {
        return {{}, problem};
    }
    return {QDir(own).filePath(kSocketFile), {}};
}

// The name is made absolute once: the working directory changes when the data folder is chosen.
InstanceChannel::InstanceChannel(const QString& name, QObject* parent)
    : QObject(parent), m_name(QDir::cleanPath(QDir::current().absoluteFilePath(name))) {}

InstanceChannel::~InstanceChannel() {
    closeListener();
    // The peers go while the counts they update are still here.
    for (QLocalSocket* peer : findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly)) {
        delete peer;
    }
}

HandOverResult InstanceChannel::offer(const LaunchRequest& request, int timeoutMs) const {
    struct stat status {};
    if (::lstat(QFile::encodeName(m_name).constData(), &status) != 0) {
        return {HandOverAnswer::NoProgram, {}, 0};
    }
    if (!S_ISSOCK(status.st_mode)) {
        return {HandOverAnswer::Blocked, notASocket(m_name, status), 0};
    }
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs)) {
        switch (socket.error()) {
        case QLocalSocket::ConnectionRefusedError:
        case QLocalSocket::ServerNotFoundError:
            return {HandOverAnswer::NoProgram, {}, 0};
        case QLocalSocket::SocketAccessError:
            return {HandOverAnswer::Blocked,
                    QStringLiteral("%1 cannot be opened: %2.").arg(shown(m_name), socket.errorString()), 0};
        default:
            return {HandOverAnswer::Unanswered, socket.errorString(), 0};
        }
    }
    // Nothing goes to a program of another user, whatever put its socket here.
    const std::optional<Peer> peer = peerOf(socket.socketDescriptor());
    if (!isOwnUser(peer)) {
        return {HandOverAnswer::Blocked,
                peer ? QStringLiteral("%1 is held by another user (user id %2).")
                           .arg(shown(m_name))
                           .arg(peer->user)
                     : QStringLiteral("The user holding %1 cannot be known.").arg(shown(m_name)),
                0};
    }
    HandOverResult result{HandOverAnswer::Busy, {}, peer->process};
    socket.write(request.toMessage());
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return {HandOverAnswer::Unanswered, socket.errorString(), peer->process};
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            // Cut off without an answer: it refused the request. Still connected: it is busy, and
            // reads the request when it is free.
            if (socket.state() != QLocalSocket::ConnectedState) {
                result.answer = HandOverAnswer::Unanswered;
                result.reason = QStringLiteral("it ended the connection without taking the request");
            }
            return result;
        }
    }
    if (socket.readLine() == kTaken) {
        result.answer = HandOverAnswer::Taken;
    } else {
        result.answer = HandOverAnswer::Unanswered;
        result.reason = QStringLiteral("its answer was not understood");
    }
    return result;
}

bool InstanceChannel::listen() {
    if (m_listener >= 0) {
        return true;
    }
    m_anotherListens = false;
    m_problem.clear();
    const QByteArray path = QFile::encodeName(m_name);
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address) {
        m_problem = QStringLiteral("%1 is too long a name for a socket.").arg(shown(m_name));
        return false;
    }
    // Twice at most: once more after a socket left behind was removed, or vanished meanwhile.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (listener < 0) {
            m_problem = QStringLiteral("No socket can be made: %1.").arg(systemReason(errno));
            return false;
        }
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0) {
            // Only the user may connect; nothing can connect before listen(), so no other user gets
            // in between. The folder is the user's own anyway, and each peer is checked.
            struct stat status {};
            if (::chmod(address->sun_path, 0600) != 0 || ::lstat(address->sun_path, &status) != 0 ||
                ::listen(listener, SOMAXCONN) != 0) {
                m_problem = QStringLiteral("%1 cannot be used: %2.").arg(shown(m_name), systemReason(errno));
                ::unlink(address->sun_path);
                ::close(listener);
                return false;
            }
            m_listener = listener;
            m_device = status.st_dev;
            m_inode = status.st_ino;
            m_acceptable = new QSocketNotifier(listener, QSocketNotifier::Read, this);
            connect(m_acceptable, &QSocketNotifier::activated, this, &InstanceChannel::acceptPeers);
            return true;
        }
        const int error = errno;
        ::close(listener);
        if (error != EADDRINUSE) {
            m_problem = QStringLiteral("%1 cannot be made: %2.").arg(shown(m_name), systemReason(error));
            return false;
        }
        const Occupied occupied = occupantOf(m_name, *address);
        switch (occupied.occupant) {
        case Occupant::LiveSocket:
            m_anotherListens = true;
            return false;
        case Occupant::DeadSocket:
            ::unlink(address->sun_path);
            break;
        case Occupant::Other:
            m_problem = occupied.problem;
            return false;
        case Occupant::Nothing:
            break;
        }
    }
    m_problem = QStringLiteral("%1 keeps being taken.").arg(shown(m_name));
    return false;
}

void InstanceChannel::closeListener() {
    if (m_listener < 0) {
        return;
    }
    delete m_acceptable;
    m_acceptable = nullptr;
    ::close(m_listener);
    m_listener = -1;
    // Another program's socket at the same path (made after this one's was removed) stays.
    struct stat status {};
    const QByteArray path = QFile::encodeName(m_name);
    if (::lstat(path.constData(), &status) == 0 && status.st_dev == m_device && status.st_ino == m_inode) {
        ::unlink(path.constData());
    }
}

void InstanceChannel::acceptPeers() {
    while (m_peers < kMostPeers) {
        const int peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer >= 0) {
            servePeer(peer);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            // No descriptor or memory for the peer now (EMFILE, ENFILE, ENOBUFS): the socket stays
            // open, the peer waits in its queue, and accepting starts again shortly.
            m_acceptable->setEnabled(false);
            QTimer::singleShot(kAcceptRetry, this, [this] {
                if (m_acceptable != nullptr) {
                    m_acceptable->setEnabled(m_peers < kMostPeers);
                }
            });
        }
        return;
    }
    // The rest wait in the socket's queue until a peer is done.
    m_acceptable->setEnabled(false);
}

void InstanceChannel::servePeer(int descriptor) {
    // Another user's program is not served, whatever the socket's mode let through.
    if (!isOwnUser(peerOf(descriptor))) {
        ::close(descriptor);
        return;
    }
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(descriptor);
        delete socket;
        return;
    }
    ++m_peers;
    connect(socket, &QObject::destroyed, this, &InstanceChannel::peerGone);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A peer that holds its connection without sending a request is cut off.
    QTimer::singleShot(kPeerTimeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    const auto readRequest = [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kLongestMessage) {
                socket->abort();
                socket->deleteLater();
            }
            return;
        }
        const std::optional<LaunchRequest> request =
            LaunchRequest::fromMessage(socket->readLine(kLongestMessage));
        if (!request) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        socket->write(kTaken);
        socket->flush();
        socket->disconnectFromServer();
        Q_EMIT requestReceived(*request);
    };
    connect(socket, &QLocalSocket::readyRead, this, readRequest);
}

void InstanceChannel::peerGone() {
    --m_peers;
    if (m_acceptable != nullptr && m_peers < kMostPeers) {
        m_acceptable->setEnabled(true);
    }
}

} // namespace kelvara
