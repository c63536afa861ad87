#pragma once

#include "app/LaunchRequest.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <sys/types.h>

class QSocketNotifier;

namespace kelvara {

// Where the user's channel is, or why there can be none.
struct ChannelPlace {
    QString name;    // the socket's path; empty when there is no private folder for it
    QString problem; // why there is none, in a sentence
};

// What became of a request offered to the program on the channel.
enum class HandOverAnswer {
    Taken,      // it took the request
    Busy,       // it is there and has the request in its socket, but did not answer in time
    Unanswered, // it is there but could not be reached in time: nothing was handed over
    NoProgram,  // nothing listens: no socket, or one left behind by a program that ended
    Blocked,    // the path holds no socket, or another user listens on it: nothing was sent
};

struct HandOverResult {
    HandOverAnswer answer = HandOverAnswer::NoProgram;
    QString reason;     // for Unanswered and Blocked
    qint64 process = 0; // the listening program, once connected
};

// One windowed program per user: the first one listens on a local socket in a folder only its user
// may enter; a program started later hands its request (a word, a file to read) to it and ends.
// Each end makes sure the other is a program of the same user before it reads or sends anything.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // A peer that has not sent its request within this time is cut off.
    static constexpr std::chrono::milliseconds kPeerTimeout{5000};
    // At most this many peers are served at once; the others wait to be accepted.
    static constexpr int kMostPeers = 16;

    // The user's socket: KELVARA_INSTANCE when set (the tests give each run its own), else
    // "kelvara.socket" in the user's runtime folder when it is private (XDG_RUNTIME_DIR), else in
    // kelvara-<uid> of the temporary folder, made with mode 0700. A folder that is a link, another
    // user's or open to others is never used: then there is no channel, and the place says why.
    static ChannelPlace defaultPlace();

    explicit InstanceChannel(const QString& name, QObject* parent = nullptr);
    ~InstanceChannel() override;
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    // Offers `request` to the program listening on the channel, waiting at most `timeoutMs` for it
    // to be reached and again for its answer.
    HandOverResult offer(const LaunchRequest& request, int timeoutMs = 3000) const;
    // Whether the program listening on the channel took `request`.
    bool handOver(const LaunchRequest& request, int timeoutMs = 3000) const {
        return offer(request, timeoutMs).answer == HandOverAnswer::Taken;
    }

    // Listens for requests. A socket is replaced only when connecting to it is refused (its program
    // ended without removing it). Returns false when another program listens there
    // (anotherListens()) or the channel cannot be opened (problem() says why).
    bool listen();
    bool anotherListens() const { return m_anotherListens; }
    QString problem() const { return m_problem; }

Q_SIGNALS:
    void requestReceived(const kelvara::LaunchRequest& request);

private:
    void acceptPeers();
    void servePeer(int descriptor);
    void peerGone();
    void closeListener();

    QString m_name;
    int m_listener = -1;
    QSocketNotifier* m_acceptable = nullptr;
    // The socket file this channel made, removed when it closes if it is still that one.
    dev_t m_device = 0;
    ino_t m_inode = 0;
    int m_peers = 0;
    bool m_anotherListens = false;
    QString m_problem;
};

} // namespace kelvara
